/*
 * Maps prompt language indexes to names, codeplug language codes and suitable character sets
 * through one table. Each lookup is a linear search on the index, so an unknown index gives an
 * empty name, code 0 or false.
 */
#include "common/prompt_languages.h"

#include <array>
#include <initializer_list>

namespace kpps {
namespace {

// Character sets (internationalCharSet).
enum CharSet { US, Swiss, German, French, Italian, Spanish, Portuguese, Swedish, Norwegian, Danish, UK };

// index is the internationalPrompt value, not the row position: 18 has no row and Korean is 19.
struct Language {
  int index;
  std::string_view name;
  int code;
  std::initializer_list<int> charSets;
};

const std::array<Language, 19> kLanguages = {{
    {0, "English", 0, {US, UK}},
    {1, "German", 2, {German}},
    {2, "German/Swiss", 19, {Swiss}},
    {3, "French", 3, {French}},
    {4, "Swedish", 6, {Swedish}},
    {5, "Danish", 11, {Danish, Norwegian}},
    {6, "Norwegian", 10, {Danish, Norwegian}},
    {7, "European Portuguese", 7, {Portuguese}},
    {8, "LA & C Portuguese", 16, {Portuguese}},
    {9, "European Spanish", 5, {Spanish}},
    {10, "LA & C Spanish", 15, {Spanish}},
    {11, "Italian", 4, {Italian}},
    {12, "Finnish", 8, {Swedish}},
    {13, "Dutch", 9, {US, UK, Danish, Norwegian}},
    {14, "Malay", 12, {US, UK}},
    {15, "Traditional Chinese", 13, {}},
    {16, "Simplified Chinese", 14, {}},
    {17, "Thai", 18, {}},
    {19, "Korean", 17, {}},
}};

const Language* find(int language) {
  for (const Language& l : kLanguages)
    if (l.index == language) return &l;
  return nullptr;
}

}  // namespace

std::string_view languageName(int language) {
  const Language* l = find(language);
  return l ? l->name : std::string_view();
}

int languageCodeOf(int language) {
  const Language* l = find(language);
  return l ? l->code : 0;
}

int languageOfCode(int code) {
  // Code 1 has no row, so it is mapped to Korean here; code 17 reaches Korean through the table.
  // Any other unknown code falls back to English, unlike languageCodeOf's 0.
  if (code == 1) return kLanguageKorean;
  for (const Language& l : kLanguages)
    if (l.code == code) return l.index;
  return kLanguageEnglish;
}

bool languageSuitsCharSet(int language, int charSet) {
  const Language* l = find(language);
  if (!l) return false;
  // An empty list, as in the Chinese, Thai and Korean rows, makes every set a mismatch.
  for (int s : l->charSets)
    if (s == charSet) return true;
  return false;
}

}  // namespace kpps

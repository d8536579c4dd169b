/*
 * Checks the mapping between prompt characters and their 6-bit codes for each pager type, the
 * national character rows, and the two-way tables between language indices and language codes. The
 * mapping also covers upper-casing, characters outside the set and the fallback values for
 * out-of-range input.
 */
#include <gtest/gtest.h>

#include <string>

#include "codec/prompts/prompt_code_set.h"
#include "common/prompt_languages.h"

namespace kpps {
namespace {

// The 64 characters of the newer code set in code order. Digits take codes 0 to 9 and letters 10
// to 35, so the space lands at code 54.
const std::string kSet = std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#$@[\\]^_`{|}~\x7f") + "?%&/ ><\"'-.*!,";

TEST(PromptCodeSet, EveryCodeRoundTripsForTheNewerTypes) {
  ASSERT_EQ(kSet.size(), 64u);
  for (int code = 0; code < 64; ++code) {
    EXPECT_EQ(promptCharOf(code, 112), kSet[std::size_t(code)]) << code;
    EXPECT_EQ(promptCodeOf(kSet[std::size_t(code)], 112), code) << code;
  }
}

TEST(PromptCodeSet, Type32HasElevenPunctuationCodes) {
  // Codes 0 to 60 survive a round trip on type 32. 61 to 63 hold '*', '!' and ',' in the newer
  // set, which type 32 lacks, so reading those codes falls back to the characters of codes 50 to
  // 52.
  for (int code = 0; code <= 60; ++code) EXPECT_EQ(promptCodeOf(promptCharOf(code, 32), 32), code) << code;
  // 61-63 are never written; they read as "?", "%" and "&".
  EXPECT_EQ(promptCharOf(61, 32), '?');
  EXPECT_EQ(promptCharOf(62, 32), '%');
  EXPECT_EQ(promptCharOf(63, 32), '&');
  // Type 32 has no code for these three characters, so they map to 0, while type 54 gives each of
  // them a real code.
  for (char c : {'*', '!', ','}) {
    EXPECT_EQ(promptCodeOf(c, 32), 0) << c;
    EXPECT_NE(promptCodeOf(c, 54), 0) << c;
  }
}

TEST(PromptCodeSet, UpperCasingAndCharactersOutsideTheSet) {
  EXPECT_EQ(promptCodeOf('a', 54), promptCodeOf('A', 54));
  // Lower case is folded before the lookup: 'z' reads as 'Z', which is code 10 + 25 = 35.
  EXPECT_EQ(promptCodeOf('z', 32), 35);
  // Characters outside the set, including NUL and a byte above 127, all map to code 0.
  for (char c : {':', '(', '=', '+', ';', '\t', '\0', char(0xE9)}) EXPECT_EQ(promptCodeOf(c, 54), 0) << int(c);
  // Codes outside 0 to 63 read as the character of code 0.
  EXPECT_EQ(promptCharOf(64, 54), '0');
  EXPECT_EQ(promptCharOf(-1, 54), '0');
}

// Every row holds 14 entries. Entry 13 is always a space and entry 1 is always 0x24. Set 8 repeats
// set 9, and set 11 repeats set 0.
TEST(NationalCharacterTable, RowsEndInSpaceAndNorwegianEqualsDanish) {
  for (int set = 0; set < kCharSetCount; ++set) {
    EXPECT_EQ(nationalRow(set)[13], 0x20) << set;
    EXPECT_EQ(nationalRow(set)[1], 0x24) << set;
  }
  EXPECT_EQ(nationalRow(8), nationalRow(9));
  const NationalRow german = {0x23, 0x24, 0x40, 0x7F, 0x8E, 0x92, 0x5E, 0x5F, 0x60, 0x99, 0x9D, 0x9F, 0xA0, 0x20};
  EXPECT_EQ(nationalRow(2), german);
  EXPECT_EQ(nationalRow(11), nationalRow(0));
}

TEST(PromptLanguages, CodesAndTheirInverse) {
  // Index 18 is absent from this table: it has no code of its own, and languageCodeOf(18) gives 0.
  const std::pair<int, int> indexToCode[] = {{0, 0},   {1, 2},   {2, 19},  {3, 3},   {4, 6},   {5, 11}, {6, 10},
                                             {7, 7},   {8, 16},  {9, 5},   {10, 15}, {11, 4},  {12, 8}, {13, 9},
                                             {14, 12}, {15, 13}, {16, 14}, {17, 18}, {19, 17}};
  for (auto [index, code] : indexToCode) {
    EXPECT_EQ(languageCodeOf(index), code) << index;
    EXPECT_EQ(languageOfCode(code), index) << code;
  }
  EXPECT_EQ(languageOfCode(1), kLanguageKorean);
  // Codes with no language behind them, such as 20 and 63, read as index 0.
  EXPECT_EQ(languageOfCode(20), 0);
  EXPECT_EQ(languageOfCode(63), 0);
  EXPECT_EQ(languageCodeOf(18), 0);
  EXPECT_EQ(languageCodeOf(-1), 0);
  EXPECT_EQ(languageName(13), "Dutch");
  EXPECT_EQ(languageName(8), "LA & C Portuguese");
  EXPECT_EQ(languageName(18), "");
}

TEST(PromptLanguages, CharacterSetCompatibility) {
  // Names for character-set indices 0 to 10, in the order the cases below use them.
  enum { US, Swiss, German, French, Italian, Spanish, Portuguese, Swedish, Norwegian, Danish, UK };
  struct Case {
    int language;
    int charSet;
    bool suits;
  };
  const Case cases[] = {
      {13, Danish, true},      {1, US, false},          {0, US, true},          {0, UK, true},
      {0, German, false},      {1, German, true},       {2, Swiss, true},       {2, German, false},
      {3, French, true},       {4, Swedish, true},      {12, Swedish, true},    {12, Norwegian, false},
      {5, Norwegian, true},    {6, Danish, true},       {7, Portuguese, true},  {8, Portuguese, true},
      {9, Spanish, true},      {10, Spanish, true},     {11, Italian, true},    {13, US, true},
      {13, Norwegian, true},   {13, German, false},     {14, UK, true},         {14, Danish, false},
      {15, US, false},         {17, US, false},         {19, US, false},        {18, US, false},
  };
  // Each case pairs a language index with a character set. For example, language 0 suits US and UK
  // but not German, and indices 15 to 19 suit none of the sets listed here.
  for (const Case& c : cases)
    EXPECT_EQ(languageSuitsCharSet(c.language, c.charSet), c.suits) << c.language << "/" << c.charSet;
}

}  // namespace
}  // namespace kpps

#pragma once
// The prompt languages: their names, the language code stored in the
// codeplug, and which international character sets suit each of them.
#include <string_view>

#include "common/result_codes.h"

namespace kpps {

// internationalPrompt values with a meaning of their own.
constexpr int kLanguageEnglish = 0;
constexpr int kLanguageGermanSwiss = 2;
constexpr int kLatinLanguageCount = 15;  // indexes 0-14 carry default prompt texts
constexpr int kLanguageTraditionalChinese = 15;
constexpr int kLanguageSimplifiedChinese = 16;
constexpr int kLanguageThai = 17;
constexpr int kLanguageKorean = 19;

// ideoLanguage: the edition of the ideographic and Thai pagers.
constexpr int kIdeoNone = 0;
constexpr int kIdeoTraditionalChinese = 1;
constexpr int kIdeoSimplifiedChinese = 2;
constexpr int kIdeoThai = 3;
constexpr int kIdeoKorean = 4;  // the Korean type 35

// "English" ... "Korean"; empty for an index without a language (18, others).
std::string_view languageName(int language);

// Codeplug language code of a language index; 0 for an index outside the table.
int languageCodeOf(int language);
// Language index of a codeplug code; codes 1 and 17 read as Korean, any
// code outside the table as English.
int languageOfCode(int code);

// Whether the character set suits the language (a mismatch draws message -59).
// The edition languages (15-19) suit no set.
bool languageSuitsCharSet(int language, int charSet);

// Result code of the language/character-set warning.

}  // namespace kpps

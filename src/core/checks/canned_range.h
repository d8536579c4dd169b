#pragma once
// The default canned-message address range of the ideographic pagers. A file
// load sets the range back to "0000" for every other language class; the
// programming checks restore these defaults when a range is invalid.
#include <optional>
#include <string_view>

#include "common/prompt_languages.h"

namespace kpps {

struct CannedRange {
  std::string_view start, end;  // 4 hexadecimal characters each
};

constexpr std::optional<CannedRange> defaultCannedRange(int ideoLanguage) {
  if (ideoLanguage == kIdeoTraditionalChinese) return CannedRange{"3321", "3F7E"};
  if (ideoLanguage == kIdeoSimplifiedChinese) return CannedRange{"7821", "7D47"};
  return std::nullopt;
}

// The range check of the ideographic editions: start and end, each read as
// four hexadecimal characters (any other or missing character counts as 0),
// lie within 3321-3F7E for Traditional Chinese and 7821-7D47 otherwise, and
// the end is not below the start.
bool cannedRangeValid(int ideoLanguage, std::string_view start, std::string_view end);

}  // namespace kpps

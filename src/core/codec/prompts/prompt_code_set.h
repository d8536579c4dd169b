#pragma once
// The 6-bit character codes of packed prompts, and the national character
// rows written into the image for the international character set.
#include <array>
#include <cstdint>

#include "common/bytes.h"

namespace kpps {

// Code of a character for the pager type: upper-cased first; a character
// outside the set gives 0. Type 32 knows only eleven of the punctuation codes.
int promptCodeOf(char c, int pagerType);

// Character of a code 0-63 for the pager type (type 32 shows 61-63 as
// "?", "%" and "&"); a code outside 0-63 gives "0".
char promptCharOf(int code, int pagerType);

// Number of character sets (internationalCharSet 0 US ... 10 UK).
constexpr int kCharSetCount = 11;
using NationalRow = std::array<Byte, 14>;

// The 14-byte row for a character set: the pager's glyph codes for the
// thirteen national-use positions, then 0x20. An index outside 0-10 gives
// the US row.
const NationalRow& nationalRow(int charSet);

}  // namespace kpps

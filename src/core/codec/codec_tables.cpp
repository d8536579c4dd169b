/*
 * Translates stored image values to and from store list indices. Each lookup falls back to a fixed
 * value (0 or tone 1) when its input lies outside the table, so a decoder never stores an index
 * beyond its list.
 */
#include "codec/codec_tables.h"

#include <algorithm>

#include "codeplug/pager_types.h"
#include "codec/prompts/prompt_code_set.h"

namespace kpps {

int alertToneOfNibble(int nibble) { return nibble >= 2 && nibble <= 11 ? nibble : 1; }

// The search starts at index 1, so 0 seconds and any unlisted count give index 0.
int autoDeleteIndexOfSeconds(int seconds) {
  for (std::size_t i = 1; i < kAutoDeleteSeconds.size(); ++i)
    if (kAutoDeleteSeconds[i] == seconds) return int(i);
  return 0;
}

int charSetOfRow(std::span<const Byte> bytes) {
  for (int set = 0; set < kCharSetCount; ++set)
    if (std::ranges::equal(bytes, nationalRow(set))) return set;
  return 0;
}

std::optional<double> ifOffsetOfCode(int code) {
  if (code < 0 || code >= int(kIfOffsetHz.size())) return std::nullopt;
  return kIfOffsetHz[std::size_t(code)];
}

int secondAdjustIndexOfByte(int value) {
  if (value >= 0 && value <= 8) return value;
  // For example, 0xFF gives (15 - 15) + 9 = 9 and 0xF8 gives (15 - 8) + 9 = 16.
  const int index = (15 - value % 16) + 9;
  return value >= 0xF8 && value <= 0xFF ? index : 0;
}

// This is the inverse of the above: index 9 gives (8 - 9) & 0xFF = 0xFF, and index 16 gives 0xF8.
int secondAdjustByteOfIndex(int index) { return index < 9 ? index : (8 - index) & 0xFF; }

int modelCodeOfBits(int bits) { return bits == 1 ? 0 : bits; }

int codeModeOfModelCode(int modelCode) { return modelCode == 3 ? 2 : modelCode == 2 ? 1 : 0; }

int supportSecureOfType(int type, unsigned bits) {
  if (inTypeSet(type, kSecureFromImage)) return int(bits & 3);
  return inTypeSet(type, kAlwaysSecure) ? 1 : 0;
}

}  // namespace kpps

/*
 * Converts between values stored in the image and the list indexes or settings that the store
 * uses: time codes, prompt languages, character-set rows, function letters, IF offsets,
 * second-adjust bytes and model and type bits. Each function is a lookup or a small formula with a
 * fixed fallback for unlisted input, so decoding never fails.
 */
#include "codeplug/codec_tables.h"

#include <algorithm>

namespace kpps {
namespace {

constexpr TimeCode kReminderTime[] = {{15, 1}, {23, 2}, {30, 3}, {38, 4}, {75, 5}, {113, 6}, {225, 7}};
constexpr TimeCode kOutOfRangeTime[] = {{4, 1},  {8, 2},  {15, 3}, {23, 4}, {30, 5},
                                        {38, 6}, {45, 7}, {75, 8}, {113, 9}};
constexpr TimeCode kLockoutTime[] = {{1, 1},  {2, 2},  {4, 3},  {8, 4}, {12, 5},
                                     {15, 6}, {23, 7}, {30, 8}, {38, 9}};
constexpr TimeCode kReadTimeout[] = {{2, 0}, {8, 2}, {38, 3}};
constexpr TimeCode kFastScrollTime[] = {{4, 0},  {8, 1},  {16, 2}, {24, 3},
                                        {48, 5}, {64, 6}, {80, 7}, {240, 8}};
constexpr TimeCode kReminderDuration[] = {{4, 1}, {8, 2}, {12, 3}};

// Codeplug language code -> `internationalPrompt`.
constexpr std::pair<int, int> kLanguageOfCode[] = {
    {0, 0},   {1, 19},  {17, 19}, {2, 1},   {3, 3},   {4, 11},  {5, 9},   {6, 4},  {7, 7},  {8, 12},
    {9, 13},  {10, 6},  {11, 5},  {12, 14}, {13, 15}, {14, 16}, {15, 10}, {16, 8}, {18, 17}, {19, 2}};

constexpr CharSetRow kCharSetRows[kCharSetRowCount] = {
    {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0x20},  // US
    {0x81, 0x24, 0x83, 0x8A, 0x8B, 0x90, 0x94, 0x95, 0x96, 0x99, 0x9D, 0x9F, 0xA3, 0x20},  // Swiss
    {0x23, 0x24, 0x40, 0x7F, 0x8E, 0x92, 0x5E, 0x5F, 0x60, 0x99, 0x9D, 0x9F, 0xA0, 0x20},  // German
    {0x80, 0x24, 0x83, 0x87, 0x8B, 0x84, 0x5E, 0x5F, 0x60, 0x8A, 0x81, 0x95, 0xA1, 0x20},  // French
    {0x23, 0x24, 0x40, 0x87, 0x5C, 0x8A, 0x5E, 0x5F, 0x81, 0x83, 0x9C, 0x95, 0xA2, 0x20},  // Italian
    {0x82, 0x24, 0x40, 0x89, 0x8D, 0x8F, 0x93, 0x5F, 0x97, 0x8B, 0x9B, 0x92, 0x9F, 0x20},  // Spanish
    {0x80, 0x24, 0x40, 0x89, 0x8F, 0x8B, 0x7F, 0x5F, 0x60, 0x99, 0x93, 0x8E, 0x9D, 0x20},  // Portuguese
    {0x80, 0x24, 0x86, 0x7F, 0x8E, 0x91, 0x92, 0x5F, 0x8A, 0x99, 0x9D, 0x9E, 0x9F, 0x20},  // Swedish
    {0x23, 0x24, 0x84, 0x88, 0x8C, 0x91, 0x5E, 0x5F, 0x60, 0x98, 0x9A, 0x9E, 0xA1, 0x20},  // Norwegian
    {0x23, 0x24, 0x84, 0x88, 0x8C, 0x91, 0x5E, 0x5F, 0x60, 0x98, 0x9A, 0x9E, 0xA1, 0x20},  // Danish
    {0x80, 0x24, 0x85, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0x20},  // UK
};

}  // namespace

const TimeCodeMap kReminderTimeMap{kReminderTime, 0, 0};
const TimeCodeMap kOutOfRangeTimeMap{kOutOfRangeTime, 0, 0};
const TimeCodeMap kLockoutTimeMap{kLockoutTime, 0, 0};
const TimeCodeMap kReadTimeoutMap{kReadTimeout, 1, 4};
const TimeCodeMap kFastScrollTimeMap{kFastScrollTime, 4, 32};
const TimeCodeMap kReminderDurationMap{kReminderDuration, 0, 0};

// The first code with that value wins; an unlisted value gives the map's otherIndex.
int indexOfStoredValue(const TimeCodeMap& map, int value) {
  for (const TimeCode& c : map.codes)
    if (c.value == value) return c.index;
  return map.otherIndex;
}

int storedValueOfIndex(const TimeCodeMap& map, int index) {
  for (const TimeCode& c : map.codes)
    if (c.index == index) return c.value;
  return map.otherValue;
}

// Nibbles 2 to 11 are kept as they are; 0, 1 and 12 to 15 read as tone 1.
int alertToneOfNibble(int nibble) { return nibble >= 2 && nibble <= 11 ? nibble : 1; }

// The scan starts at entry 1, so entry 0 is never matched, and unlisted seconds give 0.
int autoDeleteIndexOfSeconds(int seconds) {
  for (std::size_t i = 1; i < kAutoDeleteSeconds.size(); ++i)
    if (kAutoDeleteSeconds[i] == seconds) return int(i);
  return 0;
}

// Codes 1 and 17 both give index 19; an unlisted code gives 0.
int promptLanguageIndexOfCode(int code) {
  for (const auto& [c, index] : kLanguageOfCode)
    if (c == code) return index;
  return 0;
}

int promptLanguageCodeOfIndex(int index) {
  // Without this line the reverse scan would reach {1, 19} before {17, 19}.
  if (index == 19) return 17;  // Korean writes its own code, not 1
  for (const auto& [c, i] : kLanguageOfCode)
    if (i == index) return c;
  return 0;
}

// A set outside the table falls back to row 0.
const CharSetRow& charSetRow(int set) {
  return kCharSetRows[set >= 0 && set < kCharSetRowCount ? set : 0];
}

// The whole span must equal a row, so a span of another length never matches. Rows 8 and 9 are
// equal, so their bytes read as set 8, and no match gives 0.
int charSetOfRow(std::span<const Byte> bytes) {
  for (int set = 0; set < kCharSetRowCount; ++set)
    if (std::equal(bytes.begin(), bytes.end(), kCharSetRows[set].begin(), kCharSetRows[set].end()))
      return set;
  return 0;
}

char functionLetterOfCode(int code) {
  switch (code) {
    case 1: return 'T';
    case 2: return 'N';
    case 3: return 'A';
    case 8: return 'H';
    default: return 'X';
  }
}

int functionCodeOfLetter(char letter) {
  switch (letter) {
    case 'T': return 1;
    case 'N': return 2;
    case 'A': return 3;
    case 'H': return 8;
    default: return 0;
  }
}

// A code outside the table gives no offset, and the caller decides what that means.
std::optional<double> ifOffsetOfCode(int code) {
  if (code < 0 || code >= int(kIfOffsetHz.size())) return std::nullopt;
  return kIfOffsetHz[std::size_t(code)];
}

// Worked: 0 to 8 pass through, 0xFF gives (15 − 15) + 9 = 9 and 0xF8 gives 16. Any other byte
// reads as 0.
int secondAdjustIndexOfByte(int value) {
  if (value >= 0 && value <= 8) return value;
  const int index = (15 - value % 16) + 9;
  return value >= 0xF8 && value <= 0xFF ? index : 0;
}

// This is the inverse: index 9 gives (8 − 9) & 0xFF = 0xFF and 16 gives 0xF8. Index 17 gives 0xF7,
// which reads back as 0.
int secondAdjustByteOfIndex(int index) { return index < 9 ? index : (8 - index) & 0xFF; }

// Bits of 1 read as model code 0; every other value passes through.
int modelCodeOfBits(int bits) { return bits == 1 ? 0 : bits; }

// Model code 3 gives mode 2, 2 gives 1, and any other code gives 0.
int codeModeOfModelCode(int modelCode) { return modelCode == 3 ? 2 : modelCode == 2 ? 1 : 0; }

// Type 179 takes the low two bits, type 177 always gives 1, and any other type gives 0.
int supportSecureOfType(int type, unsigned bits) { return type == 179 ? int(bits & 3) : type == 177 ? 1 : 0; }

}  // namespace kpps

/*
 * Holds the index and value tables behind the ValueMap accessors and the function-letter lookups.
 * Each accessor returns a static map that spans one constexpr array, and valueOf and indexOf scan
 * its pairs linearly in both directions.
 */
#include "codec/value_maps.h"

#include <array>
#include <utility>

namespace kpps {
namespace {

constexpr std::array<ValuePair, 7> kReminder = {{{1, 15}, {2, 23}, {3, 30}, {4, 38}, {5, 75}, {6, 113}, {7, 225}}};
constexpr std::array<ValuePair, 9> kOutOfRange = {
    {{1, 4}, {2, 8}, {3, 15}, {4, 23}, {5, 30}, {6, 38}, {7, 45}, {8, 75}, {9, 113}}};
constexpr std::array<ValuePair, 9> kLockout = {
    {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 12}, {6, 15}, {7, 23}, {8, 30}, {9, 38}}};
constexpr std::array<ValuePair, 3> kReadTimeout = {{{0, 2}, {2, 8}, {3, 38}}};
constexpr std::array<ValuePair, 8> kFastScroll = {
    {{0, 4}, {1, 8}, {2, 16}, {3, 24}, {5, 48}, {6, 64}, {7, 80}, {8, 240}}};
constexpr std::array<ValuePair, 3> kReminderDuration = {{{1, 4}, {2, 8}, {3, 12}}};
constexpr std::array<ValuePair, 6> kMemory32K = {{{0, 3}, {1, 5}, {3, 16}, {4, 21}, {5, 26}, {6, 32}}};
constexpr std::array<ValuePair, 5> kMemory8K = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 8}}};

// The two numbers are otherValue and otherIndex. Where they are nonzero they round-trip:
// readTimeout index 1 stores 4 and 4 reads back as 1, and fastScroll index 4 stores 32.
const ValueMap kReminderMap{kReminder, 0, 0};
const ValueMap kOutOfRangeMap{kOutOfRange, 0, 0};
const ValueMap kLockoutMap{kLockout, 0, 0};
const ValueMap kReadTimeoutMap{kReadTimeout, 4, 1};
const ValueMap kFastScrollMap{kFastScroll, 32, 4};
const ValueMap kReminderDurationMap{kReminderDuration, 0, 0};
const ValueMap kMemory32KMap{kMemory32K, 10, 2};
const ValueMap kMemory8KMap{kMemory8K, 5, 4};

constexpr std::pair<char, int> kFunctionLetters[] = {{'T', 1}, {'N', 2}, {'A', 3}, {'H', 8}};

}  // namespace

// The first pair with that index wins; an unlisted index gives otherValue, so readTimeout index 1
// gives 4.
int ValueMap::valueOf(int index) const {
  for (const ValuePair& p : pairs)
    if (p.index == index) return p.value;
  return otherValue;
}

// The first pair with that value wins, so an unlisted fast scroll value such as 40 reads as index
// 4.
int ValueMap::indexOf(int value) const {
  for (const ValuePair& p : pairs)
    if (p.value == value) return p.index;
  return otherIndex;
}

const ValueMap& reminderTimeMap() { return kReminderMap; }
const ValueMap& outOfRangeTimeMap() { return kOutOfRangeMap; }
const ValueMap& lockoutTimeMap() { return kLockoutMap; }
const ValueMap& readTimeoutMap() { return kReadTimeoutMap; }
const ValueMap& fastScrollTimeMap() { return kFastScrollMap; }
const ValueMap& reminderDurationMap() { return kReminderDurationMap; }
const ValueMap& personalMemoryCode32KMap() { return kMemory32KMap; }
const ValueMap& personalMemoryCode8KMap() { return kMemory8KMap; }

// The letter comparison is case-sensitive, so lowercase letters give 0.
int functionLetterValue(char letter) {
  for (const auto& [l, code] : kFunctionLetters)
    if (l == letter) return code;
  return 0;
}

char functionLetterOfCode(int code) {
  for (const auto& [letter, c] : kFunctionLetters)
    if (c == code) return letter;
  return 'X';
}

}  // namespace kpps

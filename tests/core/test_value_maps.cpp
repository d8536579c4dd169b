/*
 * Tests the value maps that translate between a list index and the value stored for it, in both
 * directions, together with the function-letter codes. Each map has a fallback on both sides: an
 * unlisted index gives a fixed value, and an unlisted value gives a fixed index. The fallbacks are
 * chosen so that writing and reading back again stays stable.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "codec/value_maps.h"

namespace kpps {
namespace {

struct MapCase {
  const char* name;
  // A reference to the map that a factory function returns, checked in place.
  const ValueMap& map;
  std::vector<std::pair<int, int>> pairs;  // index -> stored value
  // valueOf must give otherValue both for this index and for 99; indexOf must give
  // indexOfUnlistedValue for the unlisted value 250.
  int unlistedIndex;                       // an index not listed
  int otherValue;
  int indexOfUnlistedValue;
};

TEST(ValueMaps, ForwardAndReverse) {
  const MapCase cases[] = {
      {"reminder", reminderTimeMap(), {{1, 15}, {2, 23}, {3, 30}, {4, 38}, {5, 75}, {6, 113}, {7, 225}}, 0, 0, 0},
      {"out of range", outOfRangeTimeMap(), {{1, 4}, {2, 8}, {3, 15}, {4, 23}, {5, 30}, {6, 38}, {7, 45}, {8, 75}, {9, 113}}, 0, 0, 0},
      {"lockout", lockoutTimeMap(), {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 12}, {6, 15}, {7, 23}, {8, 30}, {9, 38}}, 0, 0, 0},
      {"read timeout", readTimeoutMap(), {{0, 2}, {2, 8}, {3, 38}}, 1, 4, 1},
      {"reminder duration", reminderDurationMap(), {{1, 4}, {2, 8}, {3, 12}}, 0, 0, 0},
      {"fast scroll", fastScrollTimeMap(), {{0, 4}, {1, 8}, {2, 16}, {3, 24}, {5, 48}, {6, 64}, {7, 80}, {8, 240}}, 4, 32, 4},
      {"memory 32 KB", personalMemoryCode32KMap(), {{0, 3}, {1, 5}, {3, 16}, {4, 21}, {5, 26}, {6, 32}}, 2, 10, 2},
      {"memory 8 KB", personalMemoryCode8KMap(), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 8}}, 4, 5, 4},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [index, value] : c.pairs) {
      EXPECT_EQ(c.map.valueOf(index), value);
      EXPECT_EQ(c.map.indexOf(value), index);
    }
    EXPECT_EQ(c.map.valueOf(c.unlistedIndex), c.otherValue);
    EXPECT_EQ(c.map.valueOf(99), c.otherValue);
    EXPECT_EQ(c.map.indexOf(250), c.indexOfUnlistedValue);
    // The index an unlisted value reads as writes a value that reads back as it.
    EXPECT_EQ(c.map.indexOf(c.map.valueOf(c.indexOfUnlistedValue)), c.indexOfUnlistedValue);
  }
}

TEST(ValueMaps, FunctionLetters) {
  EXPECT_EQ(functionLetterValue('T'), 1);
  EXPECT_EQ(functionLetterValue('N'), 2);
  EXPECT_EQ(functionLetterValue('A'), 3);
  EXPECT_EQ(functionLetterValue('H'), 8);
  EXPECT_EQ(functionLetterValue('X'), 0);
  // Only upper-case letters are recognised; 't' and 'X' both give code 0.
  EXPECT_EQ(functionLetterValue('t'), 0);
  for (char letter : {'T', 'N', 'A', 'H'}) EXPECT_EQ(functionLetterOfCode(functionLetterValue(letter)), letter);
  EXPECT_EQ(functionLetterOfCode(0), 'X');
  // Codes with no letter, including 4, give 'X'.
  EXPECT_EQ(functionLetterOfCode(4), 'X');
}

}  // namespace
}  // namespace kpps

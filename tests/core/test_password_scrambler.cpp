#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>

#include "link/pager_password.h"
#include "common/password_scrambler.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

TEST(PasswordScrambler, TableHas38DistinctPrintableEntries) {
  const std::string_view plain = scramblerAlphabet();
  ASSERT_EQ(plain.size(), 38u);
  EXPECT_EQ(std::set<char>(plain.begin(), plain.end()).size(), 38u);
  for (char c : plain) EXPECT_TRUE(std::isprint(static_cast<unsigned char>(c + 16))) << c;
}

TEST(PasswordScrambler, UnscrambleInvertsScrambleForEveryCharacterAtEveryPosition) {
  for (char c : scramblerAlphabet())
    for (std::size_t position = 0; position < 40; ++position) {
      std::string text(position + 1, 'A');
      text[position] = c;
      const std::string scrambled = scramblePassword(text);
      ASSERT_EQ(scrambled.size(), text.size());
      // Scrambled characters stay inside the table.
      ASSERT_NE(scramblerAlphabet().find(scrambled[position]), std::string_view::npos);
      ASSERT_EQ(unscramblePassword(scrambled), text) << "char " << c << " at " << position;
    }
}

TEST(PasswordScrambler, PaddedPasswordsAndOutsideCharacters) {
  const std::string padded = padWithSpaces("BRINDLE", 10);
  const std::string scrambled = scramblePassword(padded);
  EXPECT_NE(scrambled, padded);
  EXPECT_EQ(scrambled.size(), 10u);
  EXPECT_EQ(unscramblePassword(scrambled), padded);
  // The same character scrambles differently by position.
  EXPECT_NE(scramblePassword("AA")[0], scramblePassword("AA")[1]);
  // Characters outside the table pass through both ways.
  EXPECT_EQ(scramblePassword("a#"), "a#");
  EXPECT_EQ(unscramblePassword("a#"), "a#");
}

// Worked out by hand from the table: the character at position i moves i + 1
// places along it ("A" is entry 18, so "A" at position 0 becomes entry 19,
// "Q"); "S" is the last entry and wraps round to the first, "7".
TEST(PasswordScrambler, KnownAnswers) {
  struct Case {
    const char *plain, *scrambled;
  } cases[] = {
      {"ABC", "QGR"},
      {"S9 ", "7SX"},
      {"1234      ", "D02WB6GK4P"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scramblePassword(c.plain), c.scrambled) << c.plain;
    EXPECT_EQ(unscramblePassword(c.scrambled), c.plain) << c.scrambled;
  }
}

// The bytes that go over the line: upper case, letters, digits and blanks
// only, cut or padded to ten, then scrambled.
TEST(PagerPassword, KnownBytes) {
  using Bytes = std::array<Byte, kPagerPasswordLength>;
  EXPECT_EQ(pagerPasswordBytes("abc1"), (Bytes{0x51, 0x47, 0x52, 0x4E, 0x42, 0x36, 0x47, 0x4B, 0x34, 0x50}));  // QGRNB6GK4P
  EXPECT_EQ(pagerPasswordBytes("a-b!"), (Bytes{0x51, 0x47, 0x58, 0x55, 0x42, 0x36, 0x47, 0x4B, 0x34, 0x50}));  // QGXUB6GK4P
  EXPECT_EQ(pagerPasswordBytes("ABCDEFGHIJKL"),
            (Bytes{0x51, 0x47, 0x52, 0x4A, 0x47, 0x42, 0x2D, 0x39, 0x5A, 0x38}));  // QGRJGB-9Z8
}

}  // namespace
}  // namespace kpps

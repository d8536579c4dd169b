#include <gtest/gtest.h>

#include <cctype>
#include <set>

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

}  // namespace
}  // namespace kpps

/*
 * Tests for the text helpers: capcode and address text conversion, hex digits, padding, trimming,
 * bit reversal, and filler padding that depends on its third argument.
 */
#include <gtest/gtest.h>

#include "common/text_functions.h"

namespace kpps {
namespace {

TEST(TextFunctions, CapcodeRoundTripOverEveryCapcode) {
  // Every capcode from 0 to 2097151, the largest 21-bit value, formatted as seven zero-padded
  // digits, must give a six-character address and convert back to the same digits.
  for (unsigned long capcode = 0; capcode <= 2097151; ++capcode) {
    char text[8];
    std::snprintf(text, sizeof text, "%07lu", capcode);
    const std::string address = addressTextFromCapcode(text);
    ASSERT_EQ(address.size(), 6u);
    ASSERT_EQ(capcodeFromAddressText(address), text) << address;
  }
}

TEST(TextFunctions, HexAndPadding) {
  EXPECT_EQ(hexDigit(11), 'B');
  // 16 is one past the last hex digit and gives '0'; a non-hex letter such as 'g' reads as 0,
  // while lower case 'f' is accepted.
  EXPECT_EQ(hexDigit(16), '0');
  EXPECT_EQ(nibbleOfHexDigit('f'), 15);
  EXPECT_EQ(nibbleOfHexDigit('g'), 0);
  const Byte bytes[] = {0x0A, 0xF3};
  EXPECT_EQ(bytesToHex(bytes), "0AF3");
  EXPECT_EQ(padWithSpaces("AB", 4), "AB  ");
  // Padding never shortens text that is already longer than the width.
  EXPECT_EQ(padWithSpaces("ABCDE", 4), "ABCDE");
  EXPECT_EQ(trimTrailingSpaces(" A  "), " A");
  EXPECT_EQ(trimLeadingSpaces("  A "), "A ");
  EXPECT_EQ(reverseBits(0b0001, 4), 0b1000u);
}

}  // namespace
}  // namespace kpps

namespace kpps {
namespace {

TEST(TextFunctions, PadWithFillerOfTheLanguage) {
  std::string latin = "AB";
  // The return value is the resulting length. With 0 the filler is '!', with 17 it is the byte
  // 0xA0, and text longer than the width stays unchanged at its own length.
  EXPECT_EQ(padWithFiller(latin, 5, 0), 5u);
  EXPECT_EQ(latin, "AB!!!");
  std::string thai = "AB";
  EXPECT_EQ(padWithFiller(thai, 4, 17), 4u);
  EXPECT_EQ(thai, "AB\xA0\xA0");
  std::string longer = "ABCDEF";
  EXPECT_EQ(padWithFiller(longer, 4, 0), 6u);
  EXPECT_EQ(longer, "ABCDEF");
}

}  // namespace
}  // namespace kpps

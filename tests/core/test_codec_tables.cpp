// The tables the decoders and encoders share must be inverses of each other
// where both directions exist.
#include <gtest/gtest.h>

#include "codec/codec_tables.h"
#include "common/password_scrambler.h"
#include "codec/prompts/prompt_code_set.h"

namespace kpps {
namespace {

TEST(CodecTables, SecondAdjustRoundTrips) {
  for (int index = 0; index <= 16; ++index) EXPECT_EQ(secondAdjustIndexOfByte(secondAdjustByteOfIndex(index)), index);
  EXPECT_EQ(secondAdjustByteOfIndex(9), 0xFF);
  EXPECT_EQ(secondAdjustByteOfIndex(10), 0xFE);
}

TEST(CodecTables, CharacterSetOfANationalRow) {
  for (int set = 0; set < kCharSetCount; ++set) EXPECT_EQ(charSetOfRow(nationalRow(set)), set == 9 ? 8 : set);
  const Byte unknown[14] = {};
  EXPECT_EQ(charSetOfRow(unknown), 0);
}

TEST(PasswordScrambler, RoundTripAndPositionDependence) {
  for (const char* text : {"          ", "ABCDEFGHIJ", "0123456789", "PASS WORD-"})
    EXPECT_EQ(unscramblePassword(scramblePassword(text)), text);
  const std::string s = scramblePassword("AAAA");
  EXPECT_NE(s[0], s[1]);  // the same letter scrambles differently by position
  EXPECT_EQ(unscramblePassword("a\x01"), "a\x01");  // outside the table: left alone
}

}  // namespace
}  // namespace kpps

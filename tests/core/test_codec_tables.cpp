// The tables the decoders and encoders share must be inverses of each other
// where both directions exist.
#include <gtest/gtest.h>

#include "codeplug/codec_tables.h"
#include "prompts/password_scrambler.h"

namespace kpps {
namespace {

TEST(CodecTables, TimeCodesReadBackTheIndexTheyWrite) {
  for (const TimeCodeMap* map : {&kReminderTimeMap, &kOutOfRangeTimeMap, &kLockoutTimeMap, &kReadTimeoutMap,
                                 &kFastScrollTimeMap, &kReminderDurationMap}) {
    for (const TimeCode& code : map->codes) EXPECT_EQ(indexOfStoredValue(*map, storedValueOfIndex(*map, code.index)), code.index);
    // The index of an unlisted value writes a value that reads back as it.
    EXPECT_EQ(indexOfStoredValue(*map, storedValueOfIndex(*map, map->otherIndex)), map->otherIndex);
  }
}

TEST(CodecTables, SecondAdjustAndLanguageCodesRoundTrip) {
  for (int index = 0; index <= 16; ++index) EXPECT_EQ(secondAdjustIndexOfByte(secondAdjustByteOfIndex(index)), index);
  EXPECT_EQ(secondAdjustByteOfIndex(9), 0xFF);
  EXPECT_EQ(secondAdjustByteOfIndex(10), 0xFE);
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19})
    EXPECT_EQ(promptLanguageIndexOfCode(promptLanguageCodeOfIndex(index)), index) << index;
  EXPECT_EQ(promptLanguageCodeOfIndex(18), 0);
  EXPECT_EQ(promptLanguageIndexOfCode(1), 19);
}

TEST(CodecTables, CharacterSetRowsAndFunctionLetters) {
  for (int set = 0; set < kCharSetRowCount; ++set) EXPECT_EQ(charSetOfRow(charSetRow(set)), set == 9 ? 8 : set);
  for (char letter : {'T', 'N', 'A', 'H'}) EXPECT_EQ(functionLetterOfCode(functionCodeOfLetter(letter)), letter);
  EXPECT_EQ(functionLetterOfCode(0), 'X');
  EXPECT_EQ(functionCodeOfLetter('X'), 0);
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

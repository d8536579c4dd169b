/*
 * Pins the decoder lookup tables and the timing derivation to fixed values. The FSK tests quote
 * the first and last sixteen entries of both decision tables, then check each entry against a set
 * of allowed values and check that entries i and 255 - i differ only in bit 0. The timing tests
 * compare decoderTimingFor with a case table and check what reloadDecoderTiming writes into a
 * store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "codec/decoder/decoder_tables.h"
#include "codec/decoder/decoder_timing.h"

namespace kpps {
namespace {

// The second row starts at entry 240, so the two quoted rows mirror each other under the
// complement rule: in table 0, entry 15 is 70 and entry 240 is 71.
TEST(FskDecisionTables, QuotedRowsAtBothEnds) {
  struct Case {
    int which;
    std::array<int, 16> first, last;
  };
  const Case cases[] = {
      {0,
       {0, 22, 0, 38, 0, 0, 0, 54, 0, 0, 0, 0, 0, 0, 0, 70},
       {71, 1, 1, 1, 1, 1, 1, 1, 55, 1, 1, 1, 39, 1, 23, 1}},
      {1,
       {0, 22, 0, 38, 0, 22, 54, 54, 0, 22, 0, 38, 0, 70, 70, 70},
       {71, 71, 71, 1, 39, 1, 23, 1, 55, 55, 23, 1, 39, 1, 23, 1}},
  };
  for (const Case& c : cases) {
    const auto table = fskDecisionTable(c.which);
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE(testing::Message() << "table " << c.which << " entry " << i);
      EXPECT_EQ(table[std::size_t(i)], c.first[std::size_t(i)]);
      EXPECT_EQ(table[std::size_t(240 + i)], c.last[std::size_t(i)]);
    }
  }
}

TEST(FskDecisionTables, EntriesAreDecisionsOrEdgeMarksAndComplementary) {
  // Values come in even and odd pairs, so XOR with 1 maps each allowed value onto another allowed
  // one.
  const std::set<int> allowed = {0, 1, 22, 23, 38, 39, 54, 55, 70, 71, 82, 83, 98, 99, 114, 115};
  for (int which : {0, 1}) {
    const auto table = fskDecisionTable(which);
    for (std::size_t i = 0; i < kFskTableSize; ++i) {
      SCOPED_TRACE(testing::Message() << "table " << which << " entry " << i);
      EXPECT_TRUE(allowed.count(table[i]));
      // Example: in table 1, entry 13 is 70, so entry 242 must be 71, the third value of its
      // quoted last row.
      EXPECT_EQ(table[255 - i], table[i] ^ 1);
    }
    // Every edge mark appears in both tables.
    for (int mark : allowed) EXPECT_NE(std::ranges::count(table, Byte(mark)), 0) << mark;
  }
}

TEST(SampleTimingTables, ChoiceSelectsClock) {
  EXPECT_EQ(sampleTimingTable(0)[0], 491);
  EXPECT_EQ(sampleTimingTable(0)[23], 123);
  EXPECT_EQ(sampleTimingTable(1)[0], 983);
  EXPECT_EQ(sampleTimingTable(1)[23], 248);
  // "8.064M/2" runs at half of 8.064 MHz: the 4.032 MHz counts.
  EXPECT_TRUE(std::ranges::equal(sampleTimingTable(2), sampleTimingTable(0)));
  EXPECT_TRUE(std::ranges::equal(sampleTimingTable(3), sampleTimingTable(0)));
}

// In these cases the exit timeout follows the coding format alone (5, 12, 24), while the warmups
// also vary with band and type.
TEST(DecoderTiming, ByCodingFormatBandAndType) {
  struct Case {
    int codingFormat, nwBand, freqBand, pagerType;
    DecoderTiming expected;
  };
  const Case cases[] = {
      {0, 0, 1, 113, {{3, 3, 1, 7}, 5}},
      {0, 1, 4, 113, {{3, 7, 1, 6}, 5}},
      {0, 0, 6, 145, {{4, 13, 1, 1}, 5}},
      {0, 1, 6, 145, {{4, 11, 4, 1}, 5}},
      {1, 0, 0, 145, {{9, 7, 4, 13}, 12}},
      {1, 1, 0, 158, {{9, 19, 4, 13}, 12}},
      {1, 0, 6, 113, {{7, 33, 2, 1}, 12}},
      {1, 1, 6, 177, {{9, 31, 4, 1}, 12}},
      {2, 0, 3, 117, {{14, 14, 4, 30}, 24}},
      {2, 1, 3, 180, {{17, 37, 4, 1}, 24}},
      {2, 0, 6, 152, {{17, 57, 4, 1}, 24}},
      {2, 1, 6, 152, {{17, 57, 4, 1}, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codingFormat << " " << c.nwBand << " " << c.freqBand << " "
                                    << c.pagerType);
    EXPECT_EQ(decoderTimingFor(c.codingFormat, c.nwBand, c.freqBand, c.pagerType), c.expected);
  }
}

// Type and band come from the store; type 145 with band 6 expects the same values as the format 2,
// band 6 rows above.
TEST(DecoderTiming, ReloadSetsProposalAndValuesToWrite) {
  SettingsStore store;
  store.set(Setting::pagerType, 145);
  store.set(Setting::freqBand, 6);
  reloadDecoderTiming(store, 2, 1);
  const int expected[] = {17, 57, 4, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(store.get(nthSetting(Setting::cpbRF_Warmup0_Bitnum, i)), expected[i]);
    EXPECT_EQ(store.get(nthSetting(Setting::proposedWarmup0, i)), expected[i]);
  }
  EXPECT_EQ(store.get(Setting::cpbPsd_Exit_TOUT), 24);
  EXPECT_EQ(store.get(Setting::proposedExitTout), 24);
  // The read-backs are not part of the proposal.
  EXPECT_EQ(store.get(Setting::cpbPsd_Exit_TOUT_Temp), 0);
}

}  // namespace
}  // namespace kpps

/*
 * Tests that decode the synthesiser bytes of an image into a receive frequency, in exact and in
 * rounded form, and that map frequencies onto bands. Each decode test builds an image with
 * ImageBuilder, places the synthesiser example at one offset, loads the offsets, then calls
 * synthFrequency. The decode also leaves the counters, IF, step, reference and correction it used
 * in the settings, which the first test reads back. The last two tests call the channel-grid
 * rounding and the band split directly, with no image.
 */
#include <gtest/gtest.h>

#include "codeplug/band_split.h"
#include "codec/synth_frequency.h"
#include "decode_fixture.h"

namespace kpps {
namespace {

using testing::ImageBuilder;

// Worked example: N 10480 times a comparison frequency of 12.8 MHz / R 1024 = 12500 Hz gives 131
// MHz, and adding the 21.4 MHz IF gives 152.4 MHz; only the exact value depends on the reference
// byte.
TEST(SynthFrequency, WorkedExampleWithBothReferenceBytes) {
  struct Case { int reference; std::int64_t exact; };
  // 0x02: no 100 Hz correction; 0x00: an exact multiple of 100 moves up by 100.
  for (const Case c : {Case{0x02, 152'400'000}, Case{0x00, 152'400'100}}) {
    SCOPED_TRACE(c.reference);
    ImageBuilder b(116);
    testing::putSynthesiserExample(b, 0x319, c.reference);
    ASSERT_TRUE(b.codeplug.offsets.load(116));
    EXPECT_EQ(synthFrequency(b.codeplug, FrequencyMode::Exact), c.exact);
    EXPECT_EQ(b.get(Setting::rxFrequencyHz), c.exact);
    // The rounded mode brings both reference bytes to the same 152.4 MHz, so the 100 Hz correction
    // never reaches the rounded result.
    EXPECT_EQ(synthFrequency(b.codeplug, FrequencyMode::Rounded), 152'400'000);
    EXPECT_EQ(b.get(Setting::synthN), 10480);
    EXPECT_EQ(b.get(Setting::synthR), 1024);
    EXPECT_EQ(b.get(Setting::synthMultiplier), 1);
    EXPECT_EQ(b.get(Setting::synthIfOffsetHz), 21'400'000);
    EXPECT_EQ(b.get(Setting::synthChannelStepHz), 12500);
    EXPECT_EQ(b.get(Setting::synthReferenceHz), 12'800'000);
    EXPECT_EQ(b.get(Setting::synthCorrection), c.reference);
  }
}

TEST(SynthFrequency, ControlByteZeroAndUndefinedIfGiveZero) {
  // 0x00, and control bytes whose IF code in bits 5 to 7 is 5 or 7, all decode as 0 Hz rather than
  // as a frequency.
  for (int control : {0x00, 0xA0, 0xE0}) {
    ImageBuilder b(150);
    testing::putSynthesiserExample(b, 0x719, 0x02);
    b.put(0x71f, {control});
    ASSERT_TRUE(b.codeplug.offsets.load(150));
    EXPECT_EQ(synthFrequency(b.codeplug, FrequencyMode::Rounded), 0) << control;
  }
}

TEST(SynthFrequency, LowInjectionSideSubtractsTheIf) {
  ImageBuilder b(116);
  testing::putSynthesiserExample(b, 0x319, 0x02);
  // Setting this byte to 2 selects the low injection side; the same image without it decodes as
  // 152.4 MHz.
  b.put(0x099, {2});
  ASSERT_TRUE(b.codeplug.offsets.load(116));
  // N x comparison = 131 MHz; the low side takes the IF off instead of adding it.
  EXPECT_EQ(synthFrequency(b.codeplug, FrequencyMode::Exact), 131'000'000 - 21'400'000);
}

// The boundary lies 1000 Hz above a grid point: 999 Hz above stays on that point, and 1000 Hz
// above moves to the next point 1250 Hz higher.
TEST(SynthFrequency, RoundingToTheChannelGrid) {
  EXPECT_EQ(roundToChannelGrid(150'001'250), 150'001'250);
  EXPECT_EQ(roundToChannelGrid(150'002'249), 150'001'250);
  EXPECT_EQ(roundToChannelGrid(150'002'250), 150'002'500);
}

TEST(BandSplit, SingleAndPairedFrequencies) {
  EXPECT_EQ(bandOfFrequency(152'999'999), 1);
  EXPECT_EQ(bandOfFrequency(153'000'000), 2);
  EXPECT_EQ(bandOfFrequency(445'000'000), 7);
  EXPECT_EQ(bandOfFrequency(0), kNoBand);
  // In a pair, a frequency in the 152 MHz range fits either neighbouring band, so the other
  // frequency decides the band; two frequencies that fit no shared band give kNoBand.
  EXPECT_EQ(bandOfFrequencyPair(152'500'000, 158'000'000).band, 2);  // 152 is a wild card
  EXPECT_EQ(bandOfFrequencyPair(152'500'000, 148'000'000).band, 1);
  EXPECT_EQ(bandOfFrequencyPair(148'000'000, 158'000'000).band, kNoBand);
  EXPECT_EQ(bandOfFrequencyPair(455'000'000, 455'500'000).band, 4);
  EXPECT_EQ(bandOfFrequencyPair(455'000'000, 465'000'000).band, kNoBand);
}

}  // namespace
}  // namespace kpps

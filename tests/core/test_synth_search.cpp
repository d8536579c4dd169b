// Band tables, the synthesiser searches and the synthesiser bytes.
#include <gtest/gtest.h>

#include "codeplug/frequency_text.h"
#include "codec/synth_frequency.h"
#include "encode_fixture.h"

namespace kpps {
namespace {

using testing::EncodeFixture;

// Rounding up turns any fraction of a hertz into the next whole hertz, as "152.4000001" gives
// 152'400'001; surrounding spaces are accepted, while empty text, letters or trailing junk give
// -1.
TEST(FrequencyText, ToHertzRoundsUpAndRefusesNonNumbers) {
  struct Case {
    const char* text;
    std::int64_t hertz;
  } cases[] = {
      {"148.0125", 148'012'500}, {"148.01250", 148'012'500}, {"929.98750", 929'987'500},
      {"152.4", 152'400'000},    {"152.4000001", 152'400'001}, {" 150.00125 ", 150'001'250},
      {"", -1},                  {"abc", -1},                 {"150.0x", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(frequencyHertzOfText(c.text, HertzRounding::Up), c.hertz) << c.text;
}

// One row for each table and band: the record that bandTableOfType must leave on both receivers,
// and the control and reference bytes it must write.
struct BandCase {
  int table;  // synthesiser type of the table: 1, 0 (types 0 and 2) or 3
  int band;
  int type, multiplier, ifHz, referenceHz, stepHz;
  Byte control, reference;
};

class BandTables : public ::testing::TestWithParam<BandCase> {};

// Both receivers must receive the same record from the table; correction is always 2, and the side
// is 2 only for band 0.
TEST_P(BandTables, SetBothRecordsAndWriteTheBytes) {
  const BandCase c = GetParam();
  EncodeFixture f(152);
  f.store().set(Setting::freqBand, c.band);
  bandTableOfType(f.codeplug, c.table);
  for (Receiver r : {Receiver::Main, Receiver::Second}) {
    const SynthRecord rec = synthRecord(f.store(), r);
    EXPECT_EQ(rec.type, c.type);
    EXPECT_EQ(rec.multiplier, c.multiplier);
    EXPECT_EQ(rec.ifHz, c.ifHz);
    EXPECT_EQ(rec.referenceHz, c.referenceHz);
    EXPECT_EQ(rec.stepHz, c.stepHz);
    EXPECT_EQ(rec.correction, 2);
    EXPECT_EQ(rec.side, c.band == 0 ? 2 : 0);
  }
  EXPECT_EQ(f.at(0x71f), c.control);
  // These two bytes are the control and reference bytes that synthFrequency reads, so the table
  // writes exactly what the decoder later reads.
  EXPECT_EQ(f.at(0x720), c.reference);
  // The bytes composed from the record are the table's own.
  const SynthRecord main = synthRecord(f.store(), Receiver::Main);
  EXPECT_EQ(controlByteOf(main), c.control);
  // Composing the bytes again from the stored record must reproduce the table's bytes, with both
  // kept flags off.
  EXPECT_EQ(referenceByteOf(main, false, false), c.reference);
}

// Table 0 serves types 0 and 2: its band 6 row yields a type-2 record, and its other rows yield
// type 0.
INSTANTIATE_TEST_SUITE_P(
    AllRows, BandTables,
    ::testing::Values(BandCase{1, 0, 1, 1, 21'400'000, 20'950'000, 2500, 0x20, 0x52},
                      BandCase{1, 7, 1, 1, 21'400'000, 20'950'000, 2500, 0x20, 0x52},
                      BandCase{1, 6, 1, 1, 45'000'000, 12'800'000, 6250, 0x88, 0x12},
                      BandCase{0, 3, 0, 2, 21'400'000, 20'950'000, 12500, 0x39, 0x42},
                      BandCase{0, 5, 0, 4, 21'400'000, 20'950'000, 12500, 0x3b, 0x42},
                      BandCase{0, 6, 2, 4, 45'000'000, 12'800'000, 12500, 0x9b, 0x22},
                      BandCase{3, 1, 3, 1, 21'400'000, 20'950'000, 6250, 0x28, 0x72},
                      BandCase{3, 4, 3, 4, 21'400'000, 20'950'000, 12500, 0x3b, 0x72},
                      BandCase{3, 6, 3, 6, 45'000'000, 12'800'000, 12500, 0x9d, 0x32}),
    [](const ::testing::TestParamInfo<BandCase>& info) {
      // Names take the form "Table1Band0"; every table and band pair occurs only once, which keeps
      // the generated test names unique as gtest requires.
      return "Table" + std::to_string(info.param.table) + "Band" + std::to_string(info.param.band);
    });

// A band the table does not list changes only the side, resetting it to 0; the IF field and the
// control byte keep their earlier values.
TEST(BandTables, BandOutsideTheTableSetsOnlyTheSides) {
  EncodeFixture f(152);
  f.store().set(Setting::freqBand, 9);
  f.codeplug.image.at(0x71f) = 0x55;
  SynthRecord before = synthRecord(f.store(), Receiver::Main);
  // The side is set to 1 before the call, so that the reset to 0 shows in the result.
  before.side = 1;
  setSynthRecord(f.store(), Receiver::Main, before);
  bandTableType0And2(f.codeplug);
  EXPECT_EQ(synthRecord(f.store(), Receiver::Main).side, 0);
  EXPECT_EQ(synthRecord(f.store(), Receiver::Main).ifHz, before.ifHz);
  EXPECT_EQ(f.at(0x71f), 0x55);
}

TEST(SynthWords, WorkedExampleWritesWordsTheDecoderReadsBack) {
  // N = 10480 and a comparison frequency of 12500 Hz (R = 1024 as decoded,
  // 128 as the type-0 record holds it): 152.4 MHz with IF 21.4 MHz.
  for (Byte reference : {Byte(0x02), Byte(0x00)}) {
    EncodeFixture f(113);
    SynthRecord rec;
    rec.type = 0;
    rec.n = 10480;
    rec.r = 128;
    setSynthRecord(f.store(), Receiver::Main, rec);
    writeSynthWords(f.codeplug, Receiver::Main);
    // The three bytes 0x00 0x51 0xE0 read as 0x51E0 = 20960, which is 2 × N for type 0, and the R
    // word is 16 × 128 + 1 = 2049, matching the type-0 row of WordsOfEachType.
    EXPECT_EQ(f.at(0x719), 0x00);
    EXPECT_EQ(f.at(0x71a), 0x51);
    EXPECT_EQ(f.at(0x71b), 0xE0);
    EXPECT_EQ(readBigEndian(f.codeplug.image.span(0x71c, 3)), 16U * 128 + 1);
    f.codeplug.image.at(0x71f) = 0x38;
    f.codeplug.image.at(0x720) = reference;
    const std::int64_t exact = synthFrequency(f.codeplug, FrequencyMode::Exact, false);
    // Without correction bit 1 the frequency moves up by a full 100 Hz.
    EXPECT_EQ(exact, reference == 0x02 ? 152'400'000 : 152'400'100);
    EXPECT_EQ(synthFrequency(f.codeplug, FrequencyMode::Rounded, false), 152'400'000);
  }
}

// The same N 1000 and R 50 give different words for each type; types 0 and 3 share one layout. The
// second receiver's words sit at 0x04d and at 0x050, three bytes each.
TEST(SynthWords, WordsOfEachType) {
  struct Case {
    int type;
    std::uint32_t nWord, rWord;
  } cases[] = {{0, 2 * 1000, 16 * 50 + 1}, {3, 2 * 1000, 16 * 50 + 1}, {1, 2 * 1000, 2 * 50 + 0x10001},
               {2, 1000 * 128, 50 * 256 + 0x11}};
  for (const Case& c : cases) {
    EncodeFixture f(152);
    SynthRecord rec;
    rec.type = c.type;
    rec.n = 1000;
    rec.r = 50;
    setSynthRecord(f.store(), Receiver::Second, rec);
    writeSynthWords(f.codeplug, Receiver::Second);
    EXPECT_EQ(readBigEndian(f.codeplug.image.span(0x04d, 3)), c.nWord) << c.type;
    EXPECT_EQ(readBigEndian(f.codeplug.image.span(0x050, 3)), c.rWord) << c.type;
  }
}

TEST(SynthWords, ReferenceByteCarriesKeptFlagsTypeAndCorrection) {
  SynthRecord rec;
  rec.referenceHz = 22'275'000;
  rec.type = 3;
  rec.correction = 1;
  // The expected byte is built as an OR of separate parts, so each part can be checked: the first
  // kept flag sets 0x04 and the second 0x08, while type 3 and correction 1 contribute the same
  // bits in both lines.
  EXPECT_EQ(referenceByteOf(rec, true, false), 0xC0 | 0x30 | 0x04 | 0x01);
  EXPECT_EQ(referenceByteOf(rec, false, true), 0xC0 | 0x30 | 0x08 | 0x01);
  rec.ifHz = 14'575'000;
  rec.stepHz = 7500;
  rec.multiplier = 8;
  EXPECT_EQ(controlByteOf(rec), 0x60 | 0x10 | 0x07);
}

// The test does not fix one exact result; any R in the pass's range is accepted, provided that N ×
// step + IF lands within 100 Hz of the request.
TEST(SynthSearch, FindsCountersWithinTheWindowOverTheRRange) {
  // 148.0125 MHz, band 1, types 0/2 table: ref 20.95 MHz, M 2, P 8, side 0.
  // Pass 1 runs (a multiple of 1250 Hz) over R 419 to 524.
  EncodeFixture f(113);
  ASSERT_TRUE(searchSynthWords(f.codeplug, 148'012'500, Receiver::Main));
  const SynthRecord rec = synthRecord(f.store(), Receiver::Main);
  EXPECT_GE(rec.r, 419);
  EXPECT_LE(rec.r, 524);
  EXPECT_EQ(rec.side, 0);
  // The step is reference / P / R × M; at R 419, 20.95 MHz / 8 = 2'618'750 Hz, which divides by
  // 419 to exactly 6250 Hz and doubles to 12500 Hz.
  const double step = 20'950'000.0 / 8 / rec.r * 2;
  EXPECT_LE(std::abs(rec.n * step + 21'400'000 - 148'012'500), 100.0);
}

TEST(SynthSearch, LowestVhfBandInjectsBelow) {
  EncodeFixture f(152);
  f.store().set(Setting::freqBand, 0);
  // Only the main receiver is searched, yet band 0 must set the low side on both receivers.
  ASSERT_TRUE(searchSynthWords(f.codeplug, 140'000'000, Receiver::Main));
  EXPECT_EQ(synthRecord(f.store(), Receiver::Main).side, 2);
  EXPECT_EQ(synthRecord(f.store(), Receiver::Second).side, 2);
}

// 148'011'250 lies 1250 Hz off the 2500 Hz grid and 148'001'000 lies off it too, so both are
// refused; 148'012'500 gives N = (148'012'500 − 21'400'000) / 2500 = 50645.
TEST(SynthSearch, TypeOneNeedsAMultipleOf2500Hz) {
  EncodeFixture f(152);
  setSynthRecord(f.store(), Receiver::Main, SynthRecord{.type = 1});
  EXPECT_FALSE(searchSynthWordsType1(f.codeplug, 148'011'250, Receiver::Main));
  EXPECT_FALSE(searchSynthWordsType1(f.codeplug, 148'001'000, Receiver::Main));
  ASSERT_TRUE(searchSynthWordsType1(f.codeplug, 148'012'500, Receiver::Main));
  const SynthRecord rec = synthRecord(f.store(), Receiver::Main);
  // 2500 × 8380 is exactly 20'950'000, so here the rounding up changes nothing.
  EXPECT_EQ(rec.r, 8380);  // ceil(20.95 MHz / 2500 Hz)
  EXPECT_EQ(rec.n * 2500.0 + 21'400'000, 148'012'500);
}

TEST(SynthSearch, TypeOneAvoidsTheHalfMegahertzPointsOfBand6) {
  EncodeFixture f(152);
  f.store().set(Setting::freqBand, 6);
  ASSERT_TRUE(searchSynthWordsType1(f.codeplug, 930'500'000, Receiver::Main));
  const SynthRecord rec = synthRecord(f.store(), Receiver::Main);
  // 12.8 MHz / 6250 Hz is exactly 2048.
  EXPECT_EQ(rec.r, 2048);  // floor(12.8 MHz / 6250 Hz): the coarser step
}

// Both zero and the -1 that frequencyHertzOfText returns for bad text must be refused.
TEST(SynthSearch, NoFrequencyIsNoCounters) {
  EncodeFixture f(152);
  EXPECT_FALSE(searchSynthWords(f.codeplug, 0, Receiver::Main));
  EXPECT_FALSE(searchSynthWords(f.codeplug, -1, Receiver::Main));
}

TEST(SynthSearch, SaveWithUnreachableFrequencyIsRefusedAndWritesNothing) {
  EncodeFixture f(152);
  f.store().setText(Setting::frequency, "not a number");
  // The image is copied whole, so the comparison after the refused save catches a write to any
  // byte.
  const CodeplugImage before = f.codeplug.image;
  EXPECT_EQ(f.encode(), -36);
  EXPECT_EQ(f.codeplug.image, before);
}

TEST(SynthSearch, IfCodesWithoutOffsetReadAsNoFrequencyAndAreRewritten) {
  // IF codes 5 to 7 have no offset: the receiver reads as 0 Hz, and a save
  // with a reachable frequency writes a control byte with a defined IF.
  for (Byte control : {Byte(0xA0), Byte(0xC8), Byte(0xFB)}) {
    EncodeFixture f(152);
    f.codeplug.image.at(0x71f) = control;
    f.codeplug.image.at(0x720) = 0x42;
    EXPECT_EQ(synthFrequency(f.codeplug, FrequencyMode::Rounded, false), 0);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_LE(bitsOf(f.at(0x71f), 5, 3), 4U);
    EXPECT_EQ(f.decoded().store.text(Setting::frequency), "148.01250");
  }
}

}  // namespace
}  // namespace kpps

// The band splits, the frequency range check and the save that runs it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codeplug/band_split.h"
#include "files/codeplug_file.h"
#include "checks/frequency_range.h"
#include "codeplug/frequency_text.h"
#include "file_test_support.h"
#include "app/messages.h"

namespace kpps {
namespace {

constexpr std::int64_t MHz(double mhz) { return std::int64_t(mhz * 1'000'000 + 0.5); }

// The band index follows whole-megahertz edges: 142 999 900 Hz is still band 0 and 143 MHz starts
// band 1. Anything under 137 MHz, 174 MHz, zero or a negative value gives kNoBand.
TEST(BandSplit, WholeMegahertzClassification) {
  struct Case { std::int64_t hertz; int band; };
  const Case cases[] = {
      {MHz(136.9999), kNoBand}, {MHz(137.0), 0}, {142'999'900, 0}, {MHz(143.0), 1},
      {MHz(152.5), 1},          {MHz(153.0), 2}, {MHz(163.5), 3},  {MHz(174.0), kNoBand},
      {MHz(445.0), 7},          {MHz(459.99), 4}, {MHz(460.0), 5}, {MHz(931.9), 6},
      {0, kNoBand},             {-1, kNoBand},
  };
  for (const Case& c : cases) EXPECT_EQ(bandOfFrequency(c.hertz), c.band) << c.hertz;
}

// bandMatches returns the band only when both frequencies lie in it. Band 2 here accepts 152.5 and
// 163.5 MHz, even though bandOfFrequency puts 152.5 in band 1, and 152.5 still matches band 1 as
// well. Band indices 8 and -1 give kNoBand.
TEST(BandSplit, BandMatchesTakesBand2As152To163) {
  struct Case { std::int64_t main, second; int band, result; };
  const Case cases[] = {
      {MHz(152.5), MHz(152.5), 2, 2},      {MHz(163.5), MHz(163.5), 2, 2},
      {MHz(152.5), MHz(152.5), 1, 1},      {MHz(164.0), MHz(164.0), 2, kNoBand},
      {MHz(152.5), MHz(165.0), 2, kNoBand}, {MHz(465.0), MHz(465.0), 5, 5},
      {MHz(465.0), MHz(465.0), 8, kNoBand}, {MHz(465.0), MHz(465.0), -1, kNoBand},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bandMatches(c.main, c.second, c.band), c.result) << c.main << " " << c.second << " " << c.band;
    // With equal frequencies, the two-argument overload must give the same answer as the pair
    // form.
    if (c.main == c.second) {
      EXPECT_EQ(bandMatches(c.main, c.band), c.result);
    }
  }
}

// The pair's band is decided jointly. 152 MHz with 148 goes to band 1, and with 155 it goes to
// band 2. Pairs that land in different bands, such as 148/155, 140/148 or 455/465, give kNoBand.
TEST(BandSplit, PairsUseTheVhfRuleWhenEitherIsUnresolved) {
  struct Case { double main, second; int band; };
  const Case cases[] = {
      {148, 152, 1}, {152, 152, 1}, {155, 152, 2}, {148, 155, kNoBand},
      {140, 148, kNoBand}, {455, 455, 4}, {455, 465, kNoBand}, {140, 140, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bandOfFrequencyPair(MHz(c.main), MHz(c.second)).band, c.band) << c.main << " " << c.second;
}

// Text is read as decimal MHz with surrounding spaces allowed. With Down rounding, digits below
// one hertz are dropped: "152.1234567" gives 152 123 456. Empty text, letters, trailing characters
// or a value as large as "1234567.0" give -1.
TEST(FrequencyText, CutToWholeHertz) {
  struct Case { const char* text; std::int64_t hertz; };
  const Case cases[] = {
      {"152.50000", 152'500'000}, {"142.9999", 142'999'900}, {"143", 143'000'000},
      {"152.1234567", 152'123'456}, {" 465.0125 ", 465'012'500}, {"", -1},
      {"abc", -1}, {"152.5x", -1}, {"1234567.0", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(frequencyHertzOfText(c.text, HertzRounding::Down), c.hertz) << c.text;
}

// The wide band 2 is on for types 145, 150 and 146 in these rows: with no serial read, with
// "ANNPKCA000", and with "ZZ". It is off for 149 with "ANNPKBZZZZ", for 145 with a serial that was
// read but is blank, and for 147 and 113 without a serial.
TEST(NewVhfBandB, FamilyEightBySerialNumber) {
  EXPECT_TRUE(newVhfBandB(145, std::nullopt));  // no serial read: a save
  EXPECT_TRUE(newVhfBandB(150, std::string_view("ANNPKCA000")));
  EXPECT_TRUE(newVhfBandB(146, std::string_view("ZZ")));
  EXPECT_FALSE(newVhfBandB(149, std::string_view("ANNPKBZZZZ")));
  EXPECT_FALSE(newVhfBandB(145, std::string_view("")));  // read, but blank
  EXPECT_FALSE(newVhfBandB(147, std::nullopt));
  EXPECT_FALSE(newVhfBandB(113, std::nullopt));
}

// One row for checkFrequencyRange: the pager type, the selected band, the band-split and
// second-receiver flags, both frequency texts, the pager serial if one was read, and the expected
// result.
struct RangeCase {
  int type, band;
  bool bandSplitStored;
  int supportDualFreq;
  const char *main, *second;
  std::optional<std::string_view> serial;
  int result;
};

// These two serials fall on either side of the wide-band-2 boundary in the table below. kOldSerial
// keeps band 2 narrow for type 145.
constexpr std::string_view kOldSerial = "ANNPKBZ999";
constexpr std::string_view kNewSerial = "ANNPKCA000";

// -104 is the out-of-range result. For type 152 with the second receiver off, a 999 MHz second
// frequency is ignored. Without a stored band split, the pair decides the band, so 148/152 passes
// as band 1 but not as band 2.
TEST(FrequencyRange, TableOfCases) {
  const RangeCase cases[] = {
      // Family 8: band 2 is wide without a serial number or from ANNPKCA000 on.
      {145, 1, true, 0, "152.50000", "", std::nullopt, Result::Ok},
      {145, 2, true, 0, "152.50000", "", std::nullopt, Result::Ok},
      {145, 2, true, 0, "152.50000", "", kNewSerial, Result::Ok},
      {145, 2, true, 0, "152.50000", "", kOldSerial, -104},
      {145, 2, true, 0, "163.50000", "", std::nullopt, Result::Ok},
      {145, 2, true, 0, "163.50000", "", kOldSerial, -104},
      {145, 1, true, 0, "152.50000", "", kOldSerial, Result::Ok},
      // Other single-frequency types: the standard ranges.
      {113, 2, true, 0, "152.5000", "", std::nullopt, -104},
      {113, 1, true, 0, "152.5000", "", std::nullopt, Result::Ok},
      {49, 0, true, 0, "142.9999", "", std::nullopt, Result::Ok},
      {49, 0, true, 0, "143.0000", "", std::nullopt, -104},
      {49, 1, true, 0, "143.0000", "", std::nullopt, Result::Ok},
      // Dual frequency with the band kept in the image: band 2 covers 152 MHz.
      {152, 2, true, 1, "152.50000", "155.00000", std::nullopt, Result::Ok},
      {152, 2, true, 1, "152.50000", "165.00000", std::nullopt, -104},
      {152, 2, true, 0, "152.50000", "999.00000", std::nullopt, Result::Ok},  // second receiver off
      {177, 5, true, 1, "465.00000", "465.00000", kOldSerial, Result::Ok},
      // Dual frequency of older images: the band of the pair.
      {152, 1, false, 1, "148.00000", "152.00000", std::nullopt, Result::Ok},
      {152, 2, false, 1, "148.00000", "152.00000", std::nullopt, -104},
      {152, 1, false, 1, "148.00000", "155.00000", std::nullopt, -104},
      {147, 2, false, 1, "155.00000", "152.00000", std::nullopt, Result::Ok},
      {147, 4, false, 1, "455.00000", "455.00000", std::nullopt, Result::Ok},
      // No band selected or no frequency.
      {145, 8, true, 0, "465.00000", "", std::nullopt, -104},
      {145, 5, true, 0, "", "", std::nullopt, -104},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " band " << c.band << " " << c.main << "/" << c.second);
    SettingsStore store;
    store.set(Setting::freqBand, c.band);
    store.set(Setting::bandSplitStored, c.bandSplitStored);
    store.set(Setting::supportDualFreq, c.supportDualFreq);
    store.setText(Setting::frequency, c.main);
    store.setText(Setting::frequency2, c.second);
    // A copy is compared after the check to show it only reads the store, even when it refuses.
    const SettingsStore before = store;
    MessageArgs args;
    EXPECT_EQ(checkFrequencyRange(store, c.type, c.serial, args), c.result);
    EXPECT_EQ(store, before);  // a check changes nothing
  }
}

TEST(FrequencyRange, MessageShowsTheLimitsOfTheSelectedBand) {
  struct Case { int type, band; std::optional<std::string_view> serial; const char* range; };
  const Case cases[] = {
      {145, 2, std::nullopt, "152.0000 to 163.9875"},
      {145, 2, kOldSerial, "153.0000 to 162.9875"},
      {152, 2, kOldSerial, "152.0000 to 163.9875"},
      {113, 6, std::nullopt, "929.0000 to 931.9875"},
      {113, 1, std::nullopt, "143.0000 to 152.9875"},
      {113, 9, std::nullopt, "0.0000 to 0.0000"},
  };
  for (const Case& c : cases) {
    SettingsStore store;
    store.set(Setting::freqBand, c.band);
    // A stored band split makes freqBand the band, rather than the band of the frequency pair.
    store.set(Setting::bandSplitStored, 1);
    // 300 MHz lies in none of the listed bands, so every row fails and fills the limits.
    store.setText(Setting::frequency, "300.00000");
    MessageArgs args;
    ASSERT_EQ(checkFrequencyRange(store, c.type, c.serial, args), -104);
    EXPECT_EQ(messageFor(-104, args).text, std::string("WARNING: Valid range is ") + c.range +
                                               " MHz\nFrequency entered is not in the range of the receiver.")
        << c.type << " " << c.band;
  }
}

// The save runs the range check first. A refused save shows exactly one -104 message with the
// 450-459.9875 limits, and leaves the target file's bytes, the image and the store as they were.
TEST(SaveCodeplug, RefusesAFrequencyOutsideItsBandAndWritesNothing) {
  test::ScratchFolder folder;
  const auto target = folder / "out.cp";
  test::writeBytes(target, "previous contents\r\n");
  Codeplug codeplug = test::sampleCodeplug(145);
  codeplug.store.set(Setting::freqBand, 4);  // 450-459 MHz; the frequency is 465 MHz
  const Codeplug before = codeplug;

  test::RecordingOperator op;
  EXPECT_EQ(saveCodeplug(codeplug, target, op), -104);
  ASSERT_EQ(op.shown.size(), 1u);
  EXPECT_EQ(op.shown[0].code, -104);
  EXPECT_FLOAT_EQ(float(op.shown[0].args.lowerMHz), 450.0f);
  EXPECT_FLOAT_EQ(float(op.shown[0].args.upperMHz), 459.9875f);
  EXPECT_EQ(test::readBytes(target), "previous contents\r\n");
  EXPECT_EQ(codeplug.image, before.image);
  EXPECT_EQ(codeplug.store, before.store);

  // After the refused save, writeBackup produces no backup file either.
  writeBackup(codeplug, folder.path(), "backup.bak");
  EXPECT_FALSE(std::filesystem::exists(folder / "backup.bak"));
}

// The same band 2 and 152.5 MHz save silently for type 145, which has no serial read on a save.
// Type 113 gets -104 and no file is written.
TEST(SaveCodeplug, FamilyEightSavesWithTheWideBand2) {
  test::ScratchFolder folder;
  Codeplug codeplug = test::sampleCodeplug(145);
  codeplug.store.set(Setting::freqBand, 2);
  codeplug.store.setText(Setting::frequency, "152.50000");
  test::RecordingOperator op;
  EXPECT_EQ(saveCodeplug(codeplug, folder / "vhf.cp", op), Result::Ok);
  EXPECT_TRUE(op.shown.empty());

  codeplug = test::sampleCodeplug(113);
  codeplug.store.set(Setting::freqBand, 2);
  codeplug.store.setText(Setting::frequency, "152.5000");
  EXPECT_EQ(saveCodeplug(codeplug, folder / "other.cp", op), -104);
  EXPECT_FALSE(std::filesystem::exists(folder / "other.cp"));
}

}  // namespace
}  // namespace kpps

/*
 * Drives the whole image decode through ImageBuilder: each test builds an image for one pager
 * type, writes bytes at fixed offsets, calls decode, asserts the return code 0 and reads settings
 * back as numbers or text. One family of types keeps code slots at 0x300 or 0x700 and prints
 * seven-digit codes; the other keeps them at 0x754 or 0xf54. A refused version returns -107 and
 * leaves the store empty. Store values set before decode show which settings the decode keeps
 * rather than overwrites.
 */
#include <gtest/gtest.h>

#include "codec/decoders.h"
#include "common/password_scrambler.h"
#include "decode_fixture.h"

namespace kpps {
namespace {

using testing::ImageBuilder;

constexpr int kTypeA = 49, kTypeB = 116, kTypeC = 113, kTypeD = 150, kTypeE = 151, kTypeH = 177;

// The seven-digit types shift the 24-bit value right by 3, the others by 2: 0x0003E8 is 1000,
// giving 125 and 250, and 0x7FFFFF gives 2097151. In the second family bit 7 of the first byte
// blanks the code, which also covers the all-FF slot.
TEST(Decoders, CapcodesOfBothFamilies) {
  struct Case { int type; std::size_t slot1; std::initializer_list<int> bytes; std::string text; };
  const Case cases[] = {
      {kTypeA, 0x300, {0x00, 0x03, 0xE8}, "0000125"},
      {kTypeC, 0x700, {0x00, 0x03, 0xE8}, "0000125"},
      {kTypeA, 0x300, {0x00, 0x00, 0x07}, "       "},  // blank marker
      {kTypeD, 0x754, {0x00, 0x03, 0xE8}, "250"},
      {kTypeH, 0xf54, {0x00, 0x03, 0xE8}, "250"},
      {kTypeD, 0x754, {0x80, 0x03, 0xE8}, "       "},  // bit 7 of the first byte
      {kTypeH, 0xf54, {0xFF, 0xFF, 0xFF}, "       "},
      {kTypeD, 0x754, {0x7F, 0xFF, 0xFF}, "2097151"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ImageBuilder b(c.type);
    b.put(c.slot1, c.bytes);
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.text(Setting::code01), c.text);
  }
}

// Code 2's bytes 00 04 07 are 1031, and 1031 >> 3 is 128; code 4's 00 00 04 shifts to 0 and still
// shows as a code. The group bits at 0x07a give codeType 1 only to code 2, because codes 1 and 3
// decode blank.
TEST(Decoders, OlderLayoutBlankCodesByMarkerOrDisableBit) {
  ImageBuilder b(kTypeB);
  b.put(0x300, {0x00, 0x03, 0xE8})   // code 1, disabled by bit 0 of 0x314
      .put(0x303, {0x00, 0x04, 0x07})  // code 2 has a capcode
      .put(0x306, {0x00, 0x00, 0x04})  // code 3's own blank marker
      .put(0x309, {0x00, 0x00, 0x04})  // the same bytes are a capcode for code 4
      .put(0x314, {0x01})
      .put(0x024, {0x21, 0x32, 0x83, 0x05})  // code 2 high nibbles: N A H X
      .put(0x07a, {0x0F});                    // every x bit: group, unless blank
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.text(Setting::code01), "       ");
  EXPECT_EQ(b.text(Setting::code02), "0000128");
  EXPECT_EQ(b.text(Setting::code03), "       ");
  EXPECT_EQ(b.text(Setting::code04), "0000000");
  EXPECT_EQ(b.text(Setting::function01), "TNAA");
  EXPECT_EQ(b.text(Setting::function02), "NAHX");
  EXPECT_EQ(b.get(Setting::codeType01), 0);
  EXPECT_EQ(b.get(Setting::codeType02), 1);
  EXPECT_EQ(b.get(Setting::codeType03), 0);
}

// The two references differ by 100 Hz in rxFrequencyHz, below the last shown decimal, so the text
// matches; one family prints four decimals and the other five.
TEST(Decoders, FrequencyTextOfBothFamilies) {
  struct Case { int type; std::size_t block; std::string text; };
  const Case cases[] = {{kTypeA, 0x319, "152.4000"}, {kTypeC, 0x719, "152.4000"},
                        {kTypeD, 0x719, "152.40000"}, {kTypeH, 0xf19, "152.40000"}};
  for (const Case& c : cases) {
    for (int reference : {0x02, 0x00}) {
      SCOPED_TRACE(c.type);
      ImageBuilder b(c.type);
      testing::putSynthesiserExample(b, c.block, reference);
      ASSERT_EQ(b.decode(), 0);
      EXPECT_EQ(b.text(Setting::frequency), c.text);
      EXPECT_EQ(b.get(Setting::rxFrequencyHz), reference ? 152'400'000 : 152'400'100);
      EXPECT_TRUE(b.codeplug.synthValid);
    }
  }
}

TEST(Decoders, StoredFrequencyOfSynthesiserType3) {
  struct Case { std::uint32_t stored; bool narrow; std::string text; };
  const Case cases[] = {
      {152'400'400, false, "152.40040"},  // within 500 Hz (wide)
      {152'400'400, true, "152.40000"},   // beyond 250 Hz (narrow): the rounded value
      {152'400'250, true, "152.40025"},
      {152'401'000, false, "152.40000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ImageBuilder b(kTypeD);
    testing::putSynthesiserExample(b, 0x719, 0x32);  // type 3, no correction
    b.put(0x0c1, {int(c.stored & 0xFF), int((c.stored >> 8) & 0xFF), int((c.stored >> 16) & 0xFF),
                  int(c.stored >> 24)});
    if (c.narrow) b.put(0x073, {0x80});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::PLL_Type), 3);
    EXPECT_EQ(b.text(Setting::frequency), c.text);
  }
}

// With version bytes 0x18, 0xC1 and 'SN' at 0x05d the decode returns -107 and sets nothing, so the
// store equals a default one; the same type at the builder's own version decodes with 0.
TEST(Decoders, VersionGate) {
  for (int type : {kTypeA, kTypeC, kTypeD, kTypeE, 159, kTypeH}) {
    SCOPED_TRACE(type);
    ImageBuilder newer(type);
    newer.version(0x18, 0xC1).put(0x05d, {'S', 'N'});
    EXPECT_EQ(newer.decode(), -107);
    EXPECT_EQ(newer.store(), SettingsStore());
    ImageBuilder own(type);
    EXPECT_EQ(own.decode(), 0);
  }
}

// Version 0x26 reads the band from bits 3-6 of 0x073, where 5 << 3 puts 5; version 0x25 derives
// band 1 from the frequency instead. The trace packs both keys into one number, for example 116 *
// 1000 + 0x26 = 116038.
TEST(Decoders, BandSplitStoredFromVersion826) {
  struct Case { int type; std::size_t block; Byte version; int band; };
  const Case cases[] = {
      {kTypeB, 0x319, 0x26, 5},  // stored: bits 3-6 of 0x073
      {kTypeB, 0x319, 0x25, 1},  // derived: 152.4 MHz lies in band 1
      {kTypeD, 0x719, 0x26, 5},
      {kTypeD, 0x719, 0x25, 1},
      {kTypeH, 0xf19, 0x25, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.version);
    ImageBuilder b(c.type);
    b.version(0x18, c.version).put(0x073, {5 << 3});
    testing::putSynthesiserExample(b, c.block, 0x02);
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::freqBand), c.band);
    EXPECT_EQ(b.get(Setting::bandSplitStored), c.version == 0x26);
  }
}

TEST(Decoders, DualFrequencyBandFromBothReceivers) {
  // Main 152.4 MHz fits either VHF band; the second receiver at 158 MHz decides.
  ImageBuilder b(kTypeE);
  b.version(0x18, 0x25).put(0x04d, {0x00, 0x55, 0x60, 0x00, 0x08, 0x00});
  testing::putSynthesiserExample(b, 0x719, 0x02);
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.text(Setting::frequency2), "158.00000");
  EXPECT_EQ(b.get(Setting::freqBand), 2);

  ImageBuilder single(kTypeD);  // one receiver: 152 MHz is band 1
  single.version(0x18, 0x25);
  testing::putSynthesiserExample(single, 0x719, 0x02);
  ASSERT_EQ(single.decode(), 0);
  EXPECT_EQ(single.get(Setting::freqBand), 1);
}

// The same 0xC0 at 0x017 gives type H OutOfRangeSource 1 and two personal message slots, and type
// D zero for both; the comparison turns true into 1.
TEST(Decoders, FrameMaskBitsOnlyMeanSomethingInLayoutH) {
  for (int type : {kTypeD, kTypeH}) {
    ImageBuilder b(type);
    b.put(0x017, {0xC0});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::OutOfRangeSource), type == kTypeH) << type;
    EXPECT_EQ(b.get(Setting::PersonalMessageSlotQty), type == kTypeH ? 2 : 0) << type;
  }
}

// With all sixteen bytes at 0xE9 the flag is 0, and 0xE8 at the first or the last byte sets it;
// the tune text starts with the first byte in hex, so only changed == 0 shows E8.
TEST(Decoders, PleasingAlertTune) {
  for (int changed : {-1, 0, 15}) {
    ImageBuilder b(kTypeD);
    b.fill(0x086, 16, 0xE9);
    if (changed >= 0) b.put(0x086 + std::size_t(changed), {0xE8});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::programmablePleasingAlert), changed >= 0 ? 1 : 0);
    EXPECT_EQ(b.text(Setting::pleasingAlertTune).substr(0, 2), changed == 0 ? "E8" : "E9");
  }
}

// The fourteen bytes at 0x09a are matched as a character row, and 0x071 holds the language code
// above bit 2 with bit 0 set, for example 11 << 2 | 1 = 45. A row that matches nothing gives set
// 0, and code 63 gives prompt 0 while the row still gives set 8.
TEST(Decoders, CharacterSetAndPromptLanguage) {
  const std::initializer_list<int> norwegian = {0x23, 0x24, 0x84, 0x88, 0x8C, 0x91, 0x5E,
                                                0x5F, 0x60, 0x98, 0x9A, 0x9E, 0xA1, 0x20};
  const std::initializer_list<int> french = {0x80, 0x24, 0x83, 0x87, 0x8B, 0x84, 0x5E,
                                             0x5F, 0x60, 0x8A, 0x81, 0x95, 0xA1, 0x20};
  struct Case { std::initializer_list<int> row; int languageCode; int prompt; int set; };
  const Case cases[] = {
      {norwegian, 11, 5, 9},   // Danish prompts: row 8 becomes Danish
      {norwegian, 10, 6, 8},   // Norwegian prompts keep row 8
      {french, 3, 3, 3},
      {french, 4, 11, 4},      // Italian prompts force the Italian set
      {{0x01}, 17, 19, 0},     // no row matches; code 17 reads as Korean
      {norwegian, 63, 0, 8},   // unknown language code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageCode);
    ImageBuilder b(kTypeC);
    b.put(0x09a, c.row).put(0x071, {c.languageCode << 2 | 1});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::internationalPrompt), c.prompt);
    EXPECT_EQ(b.get(Setting::promptLanguageCode), c.languageCode);
    EXPECT_EQ(b.get(Setting::internationalCharSet), c.set);
    EXPECT_EQ(b.get(Setting::silentRFProgramming), 1);
  }
}

// Each case writes one byte into a fresh image and reads one setting, for type B and type D alike.
// secondAdjustValue keeps 8, turns 0xFF, 0xFE and 0xF8 into 9, 10 and 16, and drops 0x10 and 0xF7
// to 0; at 0x078, 0x40 reads like 0x00.
TEST(Decoders, ByteValueTranslations) {
  struct Case { std::size_t offset; int value; Setting setting; int expected; };
  const Case cases[] = {
      {0x078, 0x00, Setting::functionMenuDisplay, 0}, {0x078, 0x40, Setting::functionMenuDisplay, 0},
      {0x078, 0x80, Setting::functionMenuDisplay, 1}, {0x078, 0xC0, Setting::functionMenuDisplay, 2},
      {0x0ae, 8, Setting::secondAdjustValue, 8},      {0x0ae, 0xFF, Setting::secondAdjustValue, 9},
      {0x0ae, 0xFE, Setting::secondAdjustValue, 10},  {0x0ae, 0xF8, Setting::secondAdjustValue, 16},
      {0x0ae, 0x10, Setting::secondAdjustValue, 0},   {0x0ae, 0xF7, Setting::secondAdjustValue, 0},
      {0x084, 0, Setting::count084, 0},               {0x084, 77, Setting::count084, 77},
      {0x07e, 225, Setting::reminderAlertInterval, 7}, {0x07e, 16, Setting::reminderAlertInterval, 0},
      {0x080, 113, Setting::oorTime, 9},              {0x081, 38, Setting::sequentialLockoutPeriod, 9},
      {0x082, 2, Setting::readTimeout, 0},            {0x082, 5, Setting::readTimeout, 1},
      {0x083, 240, Setting::fastScrollTime, 8},       {0x083, 32, Setting::fastScrollTime, 4},
      {0x0b9, 0x0C, Setting::reminderAlertDuration, 3}, {0x0b9, 0xB0, Setting::defaultReminderAlert, 10},
      {0x0b9, 0xC0, Setting::defaultReminderAlert, 0},  {0x0ba, 0x20, Setting::defaultAlert, 1},
      {0x072, 0x02, Setting::securityLevel, 1},       {0x076, 0x00, Setting::deafPager, 1},
      {0x076, 0x04, Setting::disableAllAlerts, 0},    {0x000, 0x80, Setting::rfProgramming, 0},
      {0x079, 0x18, Setting::ideoNumericCanned, 2},   {0x079, 0x10, Setting::ideoNumericCanned, 2},
  };
  for (int type : {kTypeB, kTypeD}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(type) + " " + std::string(settingInfo(c.setting).name));
      ImageBuilder b(type);
      b.put(c.offset, {c.value});
      ASSERT_EQ(b.decode(), 0);
      EXPECT_EQ(b.get(c.setting), c.expected);
    }
  }
}

// Type A reads alertDuration 1 from the same bytes that give 2 on types B and D.
TEST(Decoders, AlertDurationTwoOnlyForTheNewerTypes) {
  for (int type : {kTypeA, kTypeB, kTypeD}) {
    ImageBuilder b(type);
    b.put(0x07c, {0x02}).put(0x07d, {0x80});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::alertDuration), type == kTypeA ? 1 : 2) << type;
  }
}

// Types B and C read the top two bits of 0x313 or 0x713; types D and H read the low two bits at
// slot1 + 17, the third byte of code slot 6, where 0x03 still gives 2.
TEST(Decoders, CodingFormatOfBothFamilies) {
  struct Case { int type; std::size_t offset; int value; int format; };
  const Case cases[] = {{kTypeB, 0x313, 0x80, 2}, {kTypeB, 0x313, 0x40, 1}, {kTypeB, 0x313, 0x00, 0},
                        {kTypeC, 0x713, 0xC0, 2}, {kTypeD, 0x754 + 17, 0x02, 2}, {kTypeD, 0x754 + 17, 0x01, 1},
                        {kTypeH, 0xf54 + 17, 0x03, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ImageBuilder b(c.type);
    b.put(c.offset, {c.value});
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::codingFormat), c.format);
  }
}

// Both passwords are written in scrambled form, ten bytes each at 0x008 and 0x053, and must decode
// to plain text; the last check shows the scrambled bytes differ from the plain text, so a plain
// copy cannot pass. The ICN text drops its trailing spaces.
TEST(Decoders, PasswordsAndTexts) {
  ImageBuilder b(kTypeE);
  const std::string ota = scramblePassword("SECRET 12 ");
  const std::string download = scramblePassword("DOWNLOAD99");
  b.put(0x05d, {'A', 'N', 'N', 'P', 'K', 'C', 'A', '0', '0', '1'}).put(0x067, {'I', 'C', 'N', ' ', ' '});
  for (std::size_t i = 0; i < 10; ++i) {
    b.codeplug.image.at(0x008 + i) = Byte(ota[i]);
    b.codeplug.image.at(0x053 + i) = Byte(download[i]);
  }
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.text(Setting::otaPassword), "SECRET 12 ");
  EXPECT_EQ(b.text(Setting::downloadPassword), "DOWNLOAD99");
  EXPECT_EQ(b.text(Setting::serialNumber), "ANNPKCA001");
  EXPECT_EQ(b.text(Setting::ICN), "ICN");
  EXPECT_NE(ota, "SECRET 12 ");
}

// Bit 7 of 0x07b reads as 32 KB on a programmed pager; an unprogrammed one keeps the 8 KB the
// store held before decode.
TEST(Decoders, UnprogrammedPagerKeepsItsReportedMemory) {
  for (bool unprogrammed : {false, true}) {
    ImageBuilder b(kTypeD);
    b.put(0x07b, {0x80});
    b.codeplug.pagerUnprogrammed = unprogrammed;
    b.codeplug.store.set(Setting::memorySizeKB, 8);
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.get(Setting::memorySizeKB), unprogrammed ? 8 : 32);
  }
}

// Capcodes here shift by 2, so 00 00 04 and 00 00 08 give 1 and 2; blank code 3 still reports
// function text TNAA. The Y/N texts hold one letter per slot, so priority01 YYNN takes Y from slot
// a (0xF7) and slot b (0x85).
TEST(Decoders, NewerLayoutCodeTypesSourceTableAndHistories) {
  ImageBuilder b(kTypeD);
  b.put(0x754, {0x00, 0x00, 0x04})        // code 1: capcode 1
      .put(0x757, {0x00, 0x00, 0x08})     // code 2: capcode 2
      .put(0x75a, {0x80, 0x00, 0x00})     // code 3: blank
      .put(0x039, {0x80}).put(0x03b, {0x40})  // code 1 group, code 2 maildrop
      .put(0x018, {0x31, 0x12, 0x83, 0x20})   // code 1: T N A X; code 2: A T H N
      .put(0x696, {20, 0xF7})             // code 1 slot a: pattern 20 -> 0, mode 7 -> 0, all letters Y
      .put(0x698, {15, 0x85})             // slot b: pattern 15, mode 5, priority only
      .put(0x69e, {3, 0x10})              // code 2 slot a: crescendo
      .put(0x0e7, {0x21});                // history: code 1 slot a, code 2 slot b
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.text(Setting::code01), "1");
  EXPECT_EQ(b.text(Setting::code03), "       ");
  EXPECT_EQ(b.text(Setting::function01), "TNAX");
  EXPECT_EQ(b.text(Setting::function02), "ATHN");
  EXPECT_EQ(b.text(Setting::function03), "TNAA");
  EXPECT_EQ(b.get(Setting::codeType01), 1);
  EXPECT_EQ(b.get(Setting::codeType02), 2);
  EXPECT_EQ(b.get(Setting::alertPattern01_1), 0);
  EXPECT_EQ(b.get(Setting::alertMode01_1), 0);
  EXPECT_EQ(b.get(Setting::alertPattern01_2), 15);
  EXPECT_EQ(b.get(Setting::alertMode01_2), 5);
  EXPECT_EQ(b.text(Setting::priority01), "YYNN");
  EXPECT_EQ(b.text(Setting::onOffDuty01), "YNNN");
  EXPECT_EQ(b.text(Setting::crescendo02), "YNNN");
  EXPECT_EQ(b.get(Setting::alertPattern02_1), 3);
  EXPECT_EQ(b.text(Setting::history01), "YNNN");
  EXPECT_EQ(b.text(Setting::history02), "NYNN");
}

// Multi-byte values are read least significant byte first: 10 0E at 0x046 is 0x0E10 = 3600, and 01
// 80 at 0x0da sets bit 0 for code 1 and bit 15 for code 16. Keys take two bits each from the top,
// 0xE4 = 11 10 01 00 giving 3210. The time update capcode still shows 250 with its enable off.
TEST(Decoders, LayoutHOnlyFields) {
  ImageBuilder b(179);
  b.put(0xbc6, {0, 32, 255})
      .put(0xf84, {0x80, 0x03, 0xE8})  // time update capcode 250, disabled
      .put(0x084, {0x1F})
      .put(0x017, {0x40})
      .put(0x079, {0x04})
      .put(0x074, {0x00, 0x04})        // long alert period 64 s
      .put(0x0da, {0x01, 0x80})
      .put(0x048, {0x5B})              // length code 2: four keys; flags 1, 1, 0, 1, 1
      .put(0x044, {0xE4, 0x00})        // keys 3 2 1 0
      .put(0x046, {0x10, 0x0E})        // 3600 s
      .put(0x018, {0x08})              // code 1 slot a: H
      .put(0xfc7, {0xC0});
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.text(Setting::Decryptkey01A), "0");
  EXPECT_EQ(b.text(Setting::Decryptkey01B), "32");
  EXPECT_EQ(b.text(Setting::Decryptkey01C), "255");
  EXPECT_EQ(b.text(Setting::TimeUpdateCapcode), "250");
  EXPECT_EQ(b.get(Setting::TimeUpdateCapcodeEnable), 0);
  EXPECT_EQ(b.get(Setting::supporthomeid), 1);
  EXPECT_EQ(b.get(Setting::SupportSecure), 3);
  EXPECT_EQ(b.get(Setting::PersonalMessageSlotQty), 0);
  EXPECT_EQ(b.get(Setting::OutOfRangeSource), 1);  // code 1 has the home-ID function
  EXPECT_EQ(b.get(Setting::Long_Alert_Period), 64);
  EXPECT_EQ(b.get(Setting::Long_Alert_Capcode01), 1);
  EXPECT_EQ(b.get(Setting::Long_Alert_Capcode16), 1);
  EXPECT_EQ(b.get(Setting::Long_Alert_Capcode02), 0);
  EXPECT_EQ(b.text(Setting::cpwFc_Password), "3210");
  EXPECT_EQ(b.get(Setting::cpwFc_Password_Len), 4);
  EXPECT_EQ(b.get(Setting::fUif_User_Password_Enable), 1);
  EXPECT_EQ(b.get(Setting::cpwFc_Pswd_Timeout), 3600);
  EXPECT_EQ(b.get(Setting::supportDualFreq), 1);
  EXPECT_EQ(b.get(Setting::toneOnlySupport), 1);
}

// Each of these types keeps prompts at its own offsets, SET TIME at 0x20e on type 49 but 0x210 on
// type 34; with 0x079 = 0x02 the decode copies them byte for byte and reports packedPrompts 0.
// Type B ignores those bytes and keeps the store's text.
TEST(Decoders, OlderLayoutByteForBytePrompts) {
  struct Case { int type; std::size_t offset; Setting setting; std::string text; };
  const Case cases[] = {
      {49, 0x20e, Setting::setTimePrompt, "SET TIME"},
      {49, 0x218 + 8, Setting::source2Prompt, "SOURCE 2"},
      {34, 0x210, Setting::setTimePrompt, "SET TIME"},
      {32, 0x040, Setting::source9Prompt, "SOURCE 9"},
      {35, 0x0fe, Setting::disablePagerPrompt, "TYPE 35 DISABLED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ImageBuilder b(c.type);
    b.put(0x079, {0x02});
    for (std::size_t i = 0; i < c.text.size(); ++i) b.codeplug.image.at(c.offset + i) = Byte(c.text[i]);
    ASSERT_EQ(b.decode(), 0);
    EXPECT_EQ(b.text(c.setting), c.text);
    EXPECT_EQ(b.get(Setting::packedPrompts), 0);
  }
  ImageBuilder newer(kTypeB);  // the newer older-layout types keep the store's texts
  newer.put(0x079, {0x02}).put(0x20e, {'X'});
  newer.codeplug.store.setText(Setting::setTimePrompt, "KEPT");
  ASSERT_EQ(newer.decode(), 0);
  EXPECT_EQ(newer.text(Setting::setTimePrompt), "KEPT");
}

// The decode copies these bytes and bit fields into kept settings: keptConstBitsB is 0xC0 >> 6 =
// 3, keptConstBitsA 0xA0 >> 4 = 0xA, keptConstBitsC 0xFC >> 2 = 0x3F. keptVectors is hex text with
// two digits per byte, so 12 34 starts it as 123400 and its 42 characters cover 21 bytes.
TEST(Decoders, KeptValuesSurvive) {
  ImageBuilder b(kTypeB);
  b.put(0x03d, {0x5A, 0x4E, 0x62}).put(0x2ff, {0xAB}).put(0x2ea, {0x12, 0x34})
      .put(0x312, {0xC0}).put(0x314, {0xA0}).put(0x318, {0xFC}).put(0x320, {0x0E}).put(0x073, {0x07});
  ASSERT_EQ(b.decode(), 0);
  EXPECT_EQ(b.get(Setting::kept03d), 0x5A);
  EXPECT_EQ(b.get(Setting::kept03f), 0x62);
  EXPECT_EQ(b.get(Setting::keptByteTail), 0xAB);
  EXPECT_EQ(b.text(Setting::keptVectors).substr(0, 6), "123400");
  EXPECT_EQ(b.text(Setting::keptVectors).size(), 42u);
  EXPECT_EQ(b.get(Setting::keptConstBitsB), 3);
  EXPECT_EQ(b.get(Setting::keptConstBitsA), 0xA);
  EXPECT_EQ(b.get(Setting::keptConstBitsC), 0x3F);
  EXPECT_EQ(b.get(Setting::keptRefFlag1), 1);
  EXPECT_EQ(b.get(Setting::keptRefFlag2), 1);
  // keptBits073 takes 7 from 0x073, whose bits 3-6 hold the band split read in the band test
  // above.
  EXPECT_EQ(b.get(Setting::keptBits073), 7);
}

}  // namespace
}  // namespace kpps

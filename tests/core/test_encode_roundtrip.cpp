// Properties of the encoders over every pager type: randomised valid
// settings come back unchanged from decode(encode(settings)), and a decode
// and encode of an encoded image changes no byte of it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "codeplug/pager_types.h"
#include "encode_fixture.h"

namespace kpps {
namespace {

using testing::EncodeFixture;

// Generator wraps one mt19937. number draws from the closed range [lo, hi], so seeding it gives a
// repeatable sequence of settings.
struct Generator {
  std::mt19937 rng;
  int number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool coin() { return number(0, 1) == 1; }
  // Each of the n characters is drawn uniformly from the alphabet. The alphabet must not be empty,
  // because number(0, -1) would have an empty range.
  std::string from(std::string_view alphabet, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += alphabet[std::size_t(number(0, int(alphabet.size()) - 1))];
    return out;
  }
};

constexpr std::string_view kPasswordChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kPromptChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -";
// Index 18 is not in the table, so it is never drawn.
constexpr int kLanguageIndices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19};

// One randomised codeplug of a type, and the settings it is checked on.
struct Trial {
  EncodeFixture f;
  Generator& g;
  int type;
  // The constructor dereferences layoutOf(type), so the type must have a layout.
  Layout layout;
  std::vector<Setting> numbers, texts;
  std::vector<std::function<void(const SettingsStore&, const SettingsStore&)>> checks;

  Trial(int type, Generator& g) : f(type), g(g), type(type), layout(*layoutOf(type)) {}

  // This relies on the order of Layout values, so D and every later layout count as newer.
  bool newer() const { return layout >= Layout::D; }
  bool inLayouts(std::initializer_list<Layout> layouts) const {
    for (Layout l : layouts)
      if (layoutOf(type) == l) return true;
    return false;
  }
  SettingsStore& s() { return f.store(); }

  // Each num and text call also records its setting for the plain equality check in check().
  void num(Setting setting, int lo, int hi) {
    s().set(setting, g.number(lo, hi));
    numbers.push_back(setting);
  }
  void text(Setting setting, std::string value) {
    s().setText(setting, value);
    texts.push_back(setting);
  }

  // Newer layouts take five decimals (10 Hz steps) and older ones four (100 Hz steps). For
  // example, 152,840,000 Hz gives "152.84000" or "152.8400".
  std::string frequencyText(std::int64_t hertz) const {
    char buf[32];
    if (newer())
      std::snprintf(buf, sizeof buf, "%03lld.%05lld", (long long)(hertz / 1'000'000), (long long)(hertz % 1'000'000 / 10));
    else
      std::snprintf(buf, sizeof buf, "%03lld.%04lld", (long long)(hertz / 1'000'000), (long long)(hertz % 1'000'000 / 100));
    return buf;
  }

  void frequencies() {
    // The band is 1 to 7, and it also indexes lowMHz below.
    const int band = g.number(1, 7);  // band 0 injects below, which also sets data inversion
    s().set(Setting::freqBand, band);
    numbers.push_back(Setting::freqBand);
    const std::int64_t lowMHz[] = {137, 143, 153, 163, 450, 460, 929, 440};
    // The frequency is the band's low edge plus 0 to 200 steps of 12.5 kHz, so at most 2.5 MHz
    // higher. Every step is a multiple of 100 Hz, so even the four-decimal text is exact.
    auto pick = [&] { return lowMHz[band] * 1'000'000 + 12'500LL * g.number(0, 200); };
    text(Setting::frequency, frequencyText(pick()));
    // Only types in kDualFrequency get a second frequency.
    if (inTypeSet(type, kDualFrequency)) text(Setting::frequency2, frequencyText(pick()));
    num(Setting::nwBand, 0, 1);
    // Newer layouts draw the synthesiser type from {0, 1, 3}, and older ones fix it at 0. It is
    // recorded by hand because it is not set through num.
    s().set(Setting::PLL_Type, newer() ? std::vector<int>{0, 1, 3}[std::size_t(g.number(0, 2))] : 0);
    numbers.push_back(Setting::PLL_Type);
  }

  void general() {
    num(Setting::rfProgramming, 0, 1);
    text(Setting::otaPassword, g.from(kPasswordChars, 10));
    text(Setting::downloadPassword, g.from(kPasswordChars, 10));
    // Type 32 skips the group password and the block below, so their values are never drawn for
    // it.
    if (type != 32) text(Setting::otaGroupPassword, g.from(kPasswordChars, 10));
    text(Setting::ICN, g.from(kPasswordChars, std::size_t(g.number(1, 10))));
    if (type != 32) {
      char hex[3];
      // The end-of-message character is written as two upper-case hex digits in 00 to 7F.
      std::snprintf(hex, sizeof hex, "%02X", g.number(0, 0x7F));
      text(Setting::endMsgChar, hex);
      num(Setting::batteryGaugeHiLevel, 0, 15);
      num(Setting::batteryGaugeMedLevel, 0, 15);
      num(Setting::batteryGaugeLoLevel, 0, 15);
      for (Setting x : {Setting::autoBacklight, Setting::keyChirp, Setting::alarmAlwaysAudible, Setting::batteryGauge,
                        Setting::showMemFull})
        num(x, 0, 1);
    }
    const int language = kLanguageIndices[g.number(0, int(std::size(kLanguageIndices)) - 1)];
    s().set(Setting::internationalPrompt, language);
    numbers.push_back(Setting::internationalPrompt);
    // Set 9 becomes 0, set 8 becomes 0 with language 5, and language 11 forces set 4. Only the
    // resulting combinations are checked for equality.
    int set = g.number(0, 10);
    if (set == 9 || (set == 8 && language == 5)) set = 0;  // Norwegian and Danish share a row
    if (language == 11) set = 4;
    s().set(Setting::internationalCharSet, set);
    numbers.push_back(Setting::internationalCharSet);
    for (Setting x : {Setting::silentRFProgramming, Setting::securityLevel, Setting::maildropMessageNotebook,
                      Setting::personalMessageNotebook, Setting::printerEnabled, Setting::individualMessageAlarm,
                      Setting::memoryCleanup, Setting::disableAllAlerts, Setting::deafPager, Setting::allowOff,
                      Setting::manualDelete, Setting::messageLocking, Setting::realTimeClock, Setting::autoOnOff,
                      Setting::userChangableAlertMode, Setting::userSelectableAlerts, Setting::enableMaildropAlert,
                      Setting::messagePreview, Setting::badDataIndication, Setting::deleteSlotNumber,
                      Setting::truncatedMessageIndicator, Setting::messageContinueIndicator, Setting::asciiDefault,
                      Setting::internationalDate, Setting::showTimeStamp, Setting::autoAlarmTurnOn, Setting::showSource,
                      Setting::retainBetterMaildrop, Setting::retainErroredNonNumeric, Setting::retainErroredNumeric,
                      Setting::sourceIndependentDuplication, Setting::duplication, Setting::nonVolatileMemory,
                      Setting::std4RepeatPeriod, Setting::vibrator, Setting::std4PulseDuration, Setting::autoOnOffAlert,
                      Setting::oorAlert, Setting::lowCellAlert, Setting::manualAlertReset})
      num(x, 0, 1);
    // For type 32 the random notebook draw is overwritten with 0. The setting stays in numbers, so
    // the round trip must return 0.
    if (type == 32) s().set(Setting::maildropMessageNotebook, 0);
    num(Setting::functionMenuDisplay, 0, 2);
    num(Setting::reminderAlertInterval, 0, 7);
    num(Setting::reminderAlertTimeout, 0, 7);
    num(Setting::oorTime, 0, 9);
    num(Setting::sequentialLockoutPeriod, 0, 9);
    num(Setting::readTimeout, 0, 3);
    num(Setting::fastScrollTime, 0, 8);
    num(Setting::alertFrequency, 0, 15);
    num(Setting::lowCellPeriod, 0, 15);
    num(Setting::secondAdjustValue, 0, 16);  // list items "0", "+1".."+8", "-1".."-8"
    // Bytes 0x312 and 0x313 lie past the end of the legacy images.
    if (!inTypeSet(type, kLegacy)) {
      num(Setting::codingFormat, 0, 2);
      num(Setting::dataInversion, 0, 1);
    }
    // The memory size is 32 or 8. maildropMemory is recorded without being drawn here, so whatever
    // value the store holds after encoding must decode back.
    s().set(Setting::memorySizeKB, g.coin() ? 32 : 8);
    numbers.push_back(Setting::memorySizeKB);
    numbers.push_back(Setting::maildropMemory);
    num(Setting::programmablePleasingAlert, 0, 1);
    // The tune text is set and checked only when the tune is programmable.
    if (s().get(Setting::programmablePleasingAlert)) text(Setting::pleasingAlertTune, "0102030405060708090A0B0C0D0E0F10");
    // Layouts B to F allow alertDuration up to 2 and carry three reminder and default alert
    // settings. Other layouts allow only 0 or 1.
    const bool longAlert = inLayouts({Layout::B, Layout::C, Layout::D, Layout::E, Layout::F});
    num(Setting::alertDuration, 0, longAlert ? 2 : 1);
    if (longAlert) {
      num(Setting::reminderAlertDuration, 0, 3);
      num(Setting::defaultReminderAlert, 0, 10);
      num(Setting::defaultAlert, 0, 10);
    }
  }

  // One code in four is blank (seven spaces). Otherwise the capcode lies in 8 to 2,097,151. Older
  // layouts zero-pad it to seven digits, so 1234 becomes "0001234", while newer layouts write
  // plain "1234". Seven digits fit buf with its terminator.
  std::string codeText(int code) {
    if (g.number(0, 3) == 0) return "       ";
    const int capcode = g.number(8, 2'097'151);
    (void)code;
    if (newer()) return std::to_string(capcode);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%07d", capcode);
    return buf;
  }

  // Letters checked only for codes that are not blank (a blank code reads
  // back with the default letters).
  void letters(Setting first, int code, std::string_view alphabet) {
    const Setting setting = nthSetting(first, code);
    s().setText(setting, g.from(alphabet, 4));
    const Setting codeSetting = nthSetting(Setting::code01, code);
    checks.push_back([setting, codeSetting](const SettingsStore& want, const SettingsStore& got) {
      // A code counts as blank when it contains four spaces. Numeric codes never do, so only the
      // letters of real codes are compared.
      if (want.text(codeSetting).find("    ") == std::string::npos) {
        EXPECT_EQ(got.text(setting), want.text(setting)) << settingInfo(setting).name;
      }
    });
  }

  void codes() {
    // There are 16 codes for newer layouts, 6 for B and C, and 4 for the rest.
    const int count = newer() ? 16 : inLayouts({Layout::B, Layout::C}) ? 6 : 4;
    for (int code = 0; code < count; ++code) {
      text(nthSetting(Setting::code01, code), codeText(code));
      letters(Setting::function01, code, "TNAHX");
      letters(Setting::priority01, code, "YN");
      // History letters exist for the first 8 codes of newer layouts and the first 4 of older
      // ones, except type 35.
      if ((newer() && code < 8) || (!newer() && code < 4 && type != 35)) letters(Setting::history01, code, "YN");
      if (newer())
        for (Setting first : {Setting::onOffDuty01, Setting::fixAlert01, Setting::crescendo01, Setting::interruptVib01})
          letters(first, code, "YN");
      const Setting typeSetting = nthSetting(Setting::codeType01, code);
      s().set(typeSetting, g.number(0, 2));
      const Setting codeSetting = nthSetting(Setting::code01, code);
      // A blank code must decode with code type 0, whatever type was drawn.
      checks.push_back([typeSetting, codeSetting](const SettingsStore& want, const SettingsStore& got) {
        const bool blank = want.text(codeSetting).find("    ") != std::string::npos;
        EXPECT_EQ(got.get(typeSetting), blank ? 0 : want.get(typeSetting)) << settingInfo(typeSetting).name;
      });
      if (newer())
        for (int k = 0; k < 4; ++k) {
          // Each code owns four alert entries at 4 * code + k, so code 2, k 3 uses entry 11. They
          // are compared only for non-blank codes.
          const Setting mode = nthSetting(Setting::alertMode01_1, 4 * code + k);
          const Setting pattern = nthSetting(Setting::alertPattern01_1, 4 * code + k);
          s().set(mode, g.number(0, 5));
          s().set(pattern, g.number(0, 15));
          checks.push_back([mode, pattern, codeSetting](const SettingsStore& want, const SettingsStore& got) {
            if (want.text(codeSetting).find("    ") != std::string::npos) return;
            EXPECT_EQ(got.get(mode), want.get(mode));
            EXPECT_EQ(got.get(pattern), want.get(pattern));
          });
        }
    }
  }

  void olderLayouts() {
    num(Setting::zoom, 0, 1);
    // Byte-for-byte prompts where the decoder reads them back.
    if (type == 35) {
      s().set(Setting::packedPrompts, 0);
      text(Setting::powerUpPrompt, g.from(kPromptChars, 18));
      text(Setting::disablePagerPrompt, g.from(kPromptChars, 18));
    } else if (type == 33 || type == 48 || type == 49 || type == 50 || type == 54 || type == 58) {
      s().set(Setting::packedPrompts, 0);
      text(Setting::powerUpPrompt, g.from(kPromptChars, 14));
      text(Setting::setAlertPrompt, g.from(kPromptChars, 10));
      text(Setting::onPrompt, g.from(kPromptChars, 6));
      text(Setting::source16Prompt, g.from(kPromptChars, 8));
    } else {
      s().set(Setting::packedPrompts, 1);
    }
  }

  void newerLayouts() {
    for (Setting x : {Setting::zoom, Setting::defaultZoom, Setting::onOffDuty, Setting::timeFormat, Setting::turnOnPager,
                      Setting::newAlertMenu, Setting::selDutySource, Setting::fixAlert,
                      Setting::defaultReminderCrescendoMode, Setting::defaultReminderVibMode, Setting::toneOnlySupport,
                      Setting::nwBandCombo})
      num(x, 0, 1);
    num(Setting::codeMode, 0, 2);
    // The General page stores the model code (0, 2 or 3) beside the list index.
    s().set(Setting::modelCode, s().get(Setting::codeMode) == 0 ? 0 : s().get(Setting::codeMode) + 1);
    numbers.push_back(Setting::modelCode);
    num(Setting::defaultReminderAlertPattern, 0, 127);
    num(Setting::defaultReminderAlertMode, 0, 7);
    num(Setting::maxErrorsUHB7B6, 0, 3);
    num(Setting::maxErrorsUHB5B4, 0, 3);
    num(Setting::scLostNumNormalMod, 0, 15);
    // Layout H has no EnableSingleMessage. Layout G skips the two LCD bytes.
    if (layout != Layout::H) num(Setting::EnableSingleMessage, 0, 1);
    if (layout != Layout::G) {  // layout G has no display adjustment bytes
      num(Setting::lcdAdjust1, 0, 255);
      num(Setting::lcdAdjust2, 0, 255);
    }
    if (inTypeSet(type, kDualFrequency)) {
      num(Setting::supportDualFreq, 0, 1);
      num(Setting::dualFreqMenu, 0, 1);
    }
    // Packed prompts, one of them only the extended layouts have.
    s().set(Setting::pagerType, type);
    for (Setting x : {Setting::powerUpPrompt, Setting::setAlertPrompt, Setting::musicAlertPrompt})
      text(x, g.from("ABCDEFGHIJKLMNOPQRSTUVWXYZ", std::size_t(g.number(1, 12))));
    if (layout == Layout::F || layout == Layout::H) {
      for (Setting x : {Setting::cpfUif_Paging_Auto_Backlight, Setting::cpfUif_Auto_Backlight_Mode,
                        Setting::cpfUif_New_Msg_Auto_Display, Setting::fUif_User_Password_Enable,
                        Setting::fUif_User_Password_Level})
        num(x, 0, 1);
      // The password is 2 to 8 characters from "0123". The timeout covers the full 16-bit range.
      text(Setting::cpwFc_Password, g.from("0123", std::size_t(g.number(2, 8))));
      num(Setting::cpwFc_Pswd_Timeout, 0, 65535);
    }
  }

  void layoutH() {
    // There are 64 decrypt key entries starting at Decryptkey01A, each the decimal text of 0 to
    // 32.
    for (int i = 0; i < 64; ++i) text(nthSetting(Setting::Decryptkey01A, i), std::to_string(g.number(0, 32)));
    const Setting times[] = {Setting::TimeUpdatefunctionEnableTimeH, Setting::TimeUpdatefunctionEnableTimeM,
                             Setting::TimeUpdatefunctionDisableTimeH, Setting::TimeUpdatefunctionDisableTimeM};
    for (Setting t : times) text(t, std::to_string(g.number(0, 59)));
    text(Setting::MinuteOffsetforXtalTolerance, std::to_string(g.number(0, 255)));
    text(Setting::TimeUpdateCapcode, std::to_string(g.number(0, 2'097'151)));
    num(Setting::TimeUpdateCapcodeEnable, 0, 1);
    num(Setting::CrossTimeZone, 0, 15);
    num(Setting::RtcUpdatewithPagerTimeCheck, 0, 1);
    num(Setting::supporthomeid, 0, 1);
    // Type 177 always sets SupportSecure, 179 draws it, and the other types clear it.
    s().set(Setting::SupportSecure, type == 177 ? 1 : type == 179 ? g.number(0, 1) : 0);
    numbers.push_back(Setting::SupportSecure);
    num(Setting::PersonalMessageSlotQty, 0, 2);
    num(Setting::Long_Alert_Period, 0, 4095);
    for (int i = 0; i < 16; ++i) num(nthSetting(Setting::Long_Alert_Capcode01, i), 0, 1);
    // OutOfRangeSource is not recorded in numbers. The lambda below checks it instead.
    s().set(Setting::OutOfRangeSource, g.number(0, 1));
    checks.push_back([](const SettingsStore& want, const SettingsStore& got) {
      bool homeId = false;
      for (int code = 0; code < 16; ++code)
        homeId = homeId || (want.text(nthSetting(Setting::code01, code)).find("    ") == std::string::npos &&
                            want.text(nthSetting(Setting::function01, code)).find('H') != std::string::npos);
      // Any non-blank code whose function letters contain 'H' forces the value to 1. Otherwise the
      // drawn value must return.
      EXPECT_EQ(got.get(Setting::OutOfRangeSource), homeId || want.get(Setting::OutOfRangeSource));
    });
  }

  // The order matters. The legacy clear below discards only what frequencies() recorded, and
  // general() records afresh after it.
  void randomise() {
    frequencies();
    // The 768-byte legacy images end before the code and synthesiser blocks.
    if (inTypeSet(type, kLegacy)) numbers.clear(), texts.clear();
    general();
    if (!inTypeSet(type, kLegacy)) codes();
    if (newer())
      newerLayouts();
    else
      olderLayouts();
    if (layout == Layout::H) layoutH();
  }

  // want is the fixture's store after encoding, so values the encoder settled in the store compare
  // against their settled form. get() is compared with get() and text() with text().
  void check(const SettingsStore& got) {
    const SettingsStore& want = f.codeplug.store;
    for (Setting x : numbers) EXPECT_EQ(got.get(x), want.get(x)) << settingInfo(x).name;
    for (Setting x : texts) EXPECT_EQ(got.text(x), want.text(x)) << settingInfo(x).name;
    for (const auto& c : checks) c(want, got);
  }
};

// Every type of the table, layout G (the older encoder and its finishing
// step) among them.
std::vector<int> encodedTypes() {
  // This collects every type of the pager type table, in table order, as test parameters.
  std::vector<int> out;
  for (std::size_t i = 0; i < pagerTypeCount(); ++i) out.push_back(pagerTypeAt(i).type);
  return out;
}

class EncodeRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(EncodeRoundTrip, DecodeOfEncodeGivesBackTheSettings) {
  // The seed is the type itself, so every type gets its own repeatable sequence. The generator is
  // shared across rounds, so the 25 trials differ.
  Generator g{std::mt19937(unsigned(GetParam()))};
  for (int round = 0; round < 25; ++round) {
    // Each round builds a fresh fixture, so nothing carries over from the round before.
    Trial t(GetParam(), g);
    t.randomise();
    ASSERT_EQ(t.f.encode(), 0) << "round " << round;
    Codeplug back = t.f.decoded();
    // The trace is added after the encode assert, which names the round itself, so the later check
    // failures also carry the type and round.
    SCOPED_TRACE("type " + std::to_string(GetParam()) + " round " + std::to_string(round));
    t.check(back.store);
  }
}

// The first load and save may still settle values the decoder does not read
// back (letters of blank codes, decoder block defaults); from then on a load
// and save is a fixed point.
TEST_P(EncodeRoundTrip, LoadAndSaveOfASavedImageChangesNoByte) {
  // An offset of 1000 keeps this sequence apart from the other test's sequence for the same type.
  Generator g{std::mt19937(unsigned(GetParam()) + 1000)};
  for (int round = 0; round < 10; ++round) {
    Trial t(GetParam(), g);
    t.randomise();
    ASSERT_EQ(t.f.encode(), 0);
    // saved holds the first decode, which still settles values not read back. The fixed point is
    // checked from the next save onward.
    Codeplug saved = t.f.decoded();
    // A legacy image holds no synthesiser block: its frequency stays in the store.
    if (inTypeSet(GetParam(), kLegacy)) saved.store.setText(Setting::frequency, t.s().text(Setting::frequency));
    // This second save starts from decoded settings only.
    ASSERT_EQ(encodeImage(saved), Result::Ok);
    // again holds only the saved image, so its store comes solely from decoding.
    Codeplug again;
    again.image = saved.image;
    ASSERT_EQ(decodeImage(again), Result::Ok);
    if (inTypeSet(GetParam(), kLegacy)) again.store.setText(Setting::frequency, t.s().text(Setting::frequency));
    // The image is snapshotted after decoding, and the third save must reproduce every byte. The
    // ASSERT stops at the first byte that differs and reports its offset in hex.
    const CodeplugImage first = again.image;
    ASSERT_EQ(encodeImage(again), Result::Ok);
    for (std::size_t i = 0; i < first.size(); ++i)
      ASSERT_EQ(int(again.image.at(i)), int(first.at(i)))
          << "type " << GetParam() << " round " << round << " offset 0x" << std::hex << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, EncodeRoundTrip, ::testing::ValuesIn(encodedTypes()));

}  // namespace
}  // namespace kpps

namespace kpps {
namespace {

// Bits no setting owns keep their image value through a load and a save.
TEST(EncodeKeptBits, SurviveALoadAndASave) {
  // Each row names a byte and the mask of bits there that no setting owns. newerOnly rows apply to
  // layouts D to G, and hOnly rows only to H.
  struct Kept {
    std::size_t offset;
    Byte mask;
    bool newerOnly, hOnly;
  } kept[] = {
      {0x07d, 0x01, false, false},  // bit 0 of the alert flags
      {0x0ad, 0xF0, false, false},  // above the low-cell period
      {0x716, 0x80, true, false},   // above the default reminder pattern (D-G)
      {0x0a9, 0x70, false, true},   // between time zone and clock check (H)
  };
  std::mt19937 rng(7);
  // The same seeded rng runs across all these types and rounds, so the random bits are repeatable.
  for (int type : {49, 112, 113, 145, 147, 152, 177, 180}) {
    const bool newer = *layoutOf(type) >= Layout::D;
    const bool h = *layoutOf(type) == Layout::H;
    for (int round = 0; round < 8; ++round) {
      EncodeFixture f(type);
      ASSERT_EQ(f.encode(), 0);
      for (const Kept& k : kept) {
        // A newerOnly row is skipped for older layouts and for H. An hOnly row is skipped
        // everywhere but H.
        if ((k.newerOnly && (!newer || h)) || (k.hOnly && !h)) continue;
        // Random bits go only inside the mask. The other bits keep what the encoder wrote.
        f.codeplug.image.at(k.offset) = Byte((f.at(k.offset) & ~k.mask) | (Byte(rng()) & k.mask));
      }
      // The keptByteTail offset comes from the codeplug's own offset table, and its whole byte is
      // randomised.
      f.codeplug.image.at(f.codeplug.offsets.offset(Field::keptByteTail)) = Byte(rng());
      const CodeplugImage before = f.codeplug.image;
      Codeplug again = f.decoded();
      ASSERT_EQ(encodeImage(again), Result::Ok);
      for (const Kept& k : kept) {
        if ((k.newerOnly && (!newer || h)) || (k.hOnly && !h)) continue;
        // Only the masked bits are compared, so settings sharing the byte may change freely.
        EXPECT_EQ(again.image.at(k.offset) & k.mask, before.at(k.offset) & k.mask)
            << "type " << type << " offset " << k.offset;
      }
      const std::size_t tail = f.codeplug.offsets.offset(Field::keptByteTail);
      EXPECT_EQ(again.image.at(tail), before.at(tail)) << "type " << type;
    }
  }
}

}  // namespace
}  // namespace kpps

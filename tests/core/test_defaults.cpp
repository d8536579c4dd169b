/*
 * Checks the defaults that loadDefaultSettings puts into a codeplug of each pager type, and the
 * default prompt texts that defaultPromptText and defaultPromptTextAt give by language and layout.
 * Every settings test builds its codeplug through defaultsFor and then reads the store back. The
 * prompt tests go further. They load language defaults and check that they fit the packed prompt
 * memory, apply conversion defaults to another type, and run a German text through packPrompts and
 * readPackedPrompts to show it comes back unchanged.
 */
#include <gtest/gtest.h>

#include "codeplug/pager_types.h"
#include "prompt_test_support.h"
#include "codec/prompts/default_prompts.h"
#include "defaults/defaults.h"
#include "codec/prompts/prompt_code_set.h"
#include "codec/prompts/prompt_codec.h"
#include "common/prompt_languages.h"

namespace kpps {
namespace {

// The type goes into the image and the memory size into the store before the loader runs.
// GeneralValues passes 8 and checks that memorySizeKB still reads 8 afterwards, so the loader
// keeps the size set here.
Codeplug defaultsFor(int type, int memorySizeKB = 32) {
  Codeplug cp;
  cp.image.setPagerType(type);
  cp.store.set(Setting::memorySizeKB, memorySizeKB);
  loadDefaultSettings(cp, type);
  return cp;
}

TEST(DefaultSettings, StandardLayoutSetTimeIsTheBuiltInText) {
  // In the standard layout (type 49), a prompt that has a built-in text stores the placeholder
  // "<DEFAULT>" with its default flag set. defaultPromptText still gives the real text for it. A
  // prompt without one stores its literal text and has its flag clear.
  Codeplug cp = defaultsFor(49);
  EXPECT_EQ(cp.store.text(Setting::setTimePrompt), "<DEFAULT>");
  EXPECT_TRUE(promptDefaultFlag(cp.store, Setting::setTimePrompt));
  EXPECT_EQ(defaultPromptText(0, Setting::setTimePrompt, 49), "SET TIME");
  EXPECT_EQ(cp.store.text(Setting::autoOnPrompt), "SET PRIVATE TIME");
  EXPECT_FALSE(promptDefaultFlag(cp.store, Setting::autoOnPrompt));
  // These four prompts also store the placeholder instead of their text.
  for (Setting s : {Setting::setAlarmPrompt, Setting::duplicatePrompt, Setting::standardAlertPrompt,
                    Setting::pleasantAlertPrompt})
    EXPECT_EQ(cp.store.text(s), "<DEFAULT>");
  EXPECT_EQ(cp.store.text(Setting::setTimeAlarmPrompt), "SET TIME AND ALARM");
  // Type 54 has no built-in defaults in its loader: texts only.
  EXPECT_EQ(defaultsFor(54).store.text(Setting::setTimePrompt), "SET TIME");
}

// The defaults hold what a decode of an image of the type would give for
// the values no page edits, so a codeplug made from them keeps its bytes
// through a reload.
TEST(DefaultSettings, AgreeWithADecodeOfTheirType) {
  // Only type 177 of the six expects SupportSecure 1. The other three settings checked in the loop
  // are expected to be equal for all six types.
  struct Case {
    int type, supportSecure;
  } cases[] = {{145, 0}, {152, 0}, {177, 1}, {178, 0}, {179, 0}, {180, 0}};
  for (const Case& c : cases) {
    const Codeplug cp = defaultsFor(c.type);
    // A type's defaults must mark the synthesizer values valid, as a decode of that type does.
    EXPECT_TRUE(cp.synthValid) << c.type;
    EXPECT_EQ(cp.store.get(Setting::SupportSecure), c.supportSecure) << c.type;
    EXPECT_EQ(cp.store.get(Setting::preAllowErr), 2) << c.type;
    EXPECT_EQ(cp.store.get(Setting::packedPrompts), 1) << c.type;
    EXPECT_EQ(cp.store.get(Setting::byteForBytePrompts), 0) << c.type;
  }
}

TEST(DefaultSettings, Type32) {
  Codeplug cp = defaultsFor(32);
  // Type 32 mixes placeholders with literal texts: powerUp is literal with its flag clear, and the
  // notebook prompt holds its text.
  EXPECT_EQ(cp.store.text(Setting::powerUpPrompt), "MALVORIA");
  EXPECT_FALSE(promptDefaultFlag(cp.store, Setting::powerUpPrompt));
  EXPECT_EQ(cp.store.text(Setting::setAlertPrompt), "<DEFAULT>");  // 1 -> 1
  EXPECT_EQ(cp.store.text(Setting::setVolumePrompt), "<DEFAULT>");  // 44 -> 26
  EXPECT_EQ(cp.store.text(Setting::setAlarmPrompt), "<DEFAULT>");   // 46 -> 27
  EXPECT_EQ(cp.store.text(Setting::noteBookPrompt), "NOTEBOOK");     // 47: none
  EXPECT_EQ(cp.store.text(Setting::source16Prompt), "4-4");
  // Type 32 is the only type whose maildrop notebook default is 0, as the next test checks for
  // every type.
  EXPECT_EQ(cp.store.get(Setting::maildropMessageNotebook), 0);
}

TEST(DefaultSettings, MaildropNotebookOffOnlyForType32) {
  // Walks the whole pager type table, so a newly added type is covered without editing this test.
  for (std::size_t i = 0; i < pagerTypeCount(); ++i) {
    const int type = pagerTypeAt(i).type;
    EXPECT_EQ(defaultsFor(type).store.get(Setting::maildropMessageNotebook), type == 32 ? 0 : 1) << type;
  }
}

TEST(DefaultSettings, Type35Overrides) {
  Codeplug cp = defaultsFor(35);
  // Type 35 fills only the first two codes. Its blank codes hold seven spaces, the same blank that
  // the Alert page tests pass to setCode.
  EXPECT_EQ(cp.store.text(Setting::code01), "1106798");
  EXPECT_EQ(cp.store.text(Setting::code02), "2000008");
  EXPECT_EQ(cp.store.text(Setting::code03), "       ");
  EXPECT_EQ(cp.store.text(Setting::extraCode32), "       ");
  EXPECT_EQ(cp.store.get(Setting::internationalPrompt), kLanguageKorean);
  EXPECT_EQ(cp.store.get(Setting::packedPrompts), 0);
  EXPECT_EQ(cp.store.text(Setting::frequency), "327.5250");
  EXPECT_EQ(cp.store.text(Setting::function02), "IIII");
  EXPECT_EQ(cp.store.get(Setting::codeType02), 2);
  EXPECT_EQ(cp.store.get(Setting::functionMenuDisplay), 0);
  EXPECT_EQ(cp.store.get(Setting::oorTime), 7);
  EXPECT_EQ(cp.store.get(Setting::zoomWhileOff), 1);
  EXPECT_EQ(cp.store.get(Setting::receiverType), 1);
  EXPECT_EQ(cp.store.get(Setting::keptBits074), 0);
  // The Korean disable-pager prompt is eighteen '!' bytes.
  EXPECT_EQ(cp.store.text(Setting::koreanDisablePagerPrompt), std::string(18, '!'));
  // The coded Korean text passes the write check: no first byte 0x2D-0x2F or above 0x48.
  const std::string& korean = cp.store.text(Setting::koreanPowerUpPrompt);
  // The Korean text is read in two-byte pairs, so the loop steps by 2 and only tests the first
  // byte of each pair (offsets 0, 2, …, 16, nine pairs). The second bytes are not tested.
  ASSERT_EQ(korean.size(), 18u);
  for (std::size_t i = 0; i < korean.size(); i += 2) {
    const int c = static_cast<unsigned char>(korean[i]);
    EXPECT_FALSE((c >= 0x2D && c <= 0x2F) || c > 0x48) << i;
  }
  // Another type keeps the general values.
  Codeplug other = defaultsFor(49);
  // Type 49 serves as the control: none of the type 35 overrides reach it.
  EXPECT_EQ(other.store.text(Setting::code01), "1234567");
  EXPECT_EQ(other.store.get(Setting::internationalPrompt), 0);
  EXPECT_EQ(other.store.get(Setting::packedPrompts), 1);
  EXPECT_EQ(other.store.get(Setting::functionMenuDisplay), 2);
}

TEST(DefaultSettings, GeneralValues) {
  // Type 145 with 8 KB. The memory size set by defaultsFor survives the loader, and every other
  // value checked is a general default.
  Codeplug cp = defaultsFor(145, 8);
  EXPECT_EQ(cp.store.text(Setting::ICN), "1234567890");
  EXPECT_EQ(cp.store.text(Setting::frequency), "158.0125");
  EXPECT_EQ(cp.store.text(Setting::otaPassword), "BRINDLE VQ");
  EXPECT_EQ(cp.store.text(Setting::function16), "TNAA");
  EXPECT_EQ(cp.store.text(Setting::crescendo09), "NNNN");
  EXPECT_EQ(cp.store.text(Setting::endMsgChar), "04");
  EXPECT_EQ(cp.store.get(Setting::reminderAlertTimeout), 7);
  EXPECT_EQ(cp.store.get(Setting::fastScrollTime), 4);
  EXPECT_EQ(cp.store.get(Setting::personalMemorySizeCode), 5);
  EXPECT_EQ(cp.store.get(Setting::memorySizeKB), 8);
  EXPECT_EQ(cp.store.text(Setting::pleasingAlertTune), "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9");
  EXPECT_EQ(cp.store.get(Setting::defaultAlertTone), 1);  // capability set
  // Type 54 differs from type 145 in two general values: alert tone 0 instead of 1, and personal
  // memory size code 10 instead of 5.
  EXPECT_EQ(defaultsFor(54).store.get(Setting::defaultAlertTone), 0);
  EXPECT_EQ(defaultsFor(54).store.get(Setting::personalMemorySizeCode), 10);
  // The extended loader fills the extended prompts and all 64 sources.
  EXPECT_EQ(cp.store.text(Setting::setToOnDutyPrompt), "SET TO ON DUTY");
  EXPECT_EQ(cp.store.text(Setting::source64Prompt), "16-4");
  EXPECT_EQ(cp.store.text(Setting::switchSitePrompt), "");  // not a dual-frequency family
  // On type 147 the print prompts carry the dual-frequency menu texts, and the switch-site prompt
  // is filled.
  EXPECT_EQ(defaultsFor(147).store.text(Setting::switchSitePrompt), "SWITCH TO PRIMARY");
  EXPECT_EQ(defaultsFor(147).store.text(Setting::printPrompt), "DUAL FREQUENCY MENU");
  EXPECT_EQ(defaultsFor(147).store.text(Setting::printAllPrompt), "SCAN");
  EXPECT_EQ(defaultsFor(177).store.text(Setting::INPUT_PASSWORD_PROMPT), "INPUT PASSWORD");
}

TEST(DefaultSettings, DefaultsFitEveryPackedLayoutInEveryLanguage) {
  for (std::size_t i = 0; i < pagerTypeCount(); ++i) {
    const int type = pagerTypeAt(i).type;
    // Type 35 is skipped. Its defaults are Korean with packedPrompts 0, as Type35Overrides checks.
    if (type == 35) continue;
    for (int language = 0; language < kLatinLanguageCount; ++language)
      for (int showSource : {0, 1}) {
        // A fresh codeplug is made for each type, language and showSource combination. Language
        // and showSource are stored before loadLanguageDefaultPrompts replaces the texts, and
        // checkPromptMemory must report that they fit in every combination.
        Codeplug cp = defaultsFor(type);
        cp.store.set(Setting::internationalPrompt, language);
        cp.store.set(Setting::showSource, showSource);
        loadLanguageDefaultPrompts(cp, language);
        EXPECT_TRUE(checkPromptMemory(cp).fits) << type << "/" << language << "/" << showSource;
      }
  }
}

TEST(DefaultSettings, ConversionDefaults) {
  // Starts from type 32 with language 3 and a battery level of 2. Converting to 112 takes the Set
  // Time & Alarm text from language 3 for type 112, replaces the battery level with 9 and sets
  // both synthesizer references.
  Codeplug cp = defaultsFor(32);
  cp.store.set(Setting::internationalPrompt, 3);
  cp.store.set(Setting::batteryGaugeHiLevel, 2);
  loadConversionDefaults(cp, 112);
  EXPECT_EQ(cp.store.text(Setting::setTimeAlarmPrompt), defaultPromptText(3, Setting::setTimeAlarmPrompt, 112));
  EXPECT_EQ(cp.store.get(Setting::batteryGaugeHiLevel), 9);
  EXPECT_EQ(cp.store.get(Setting::synthReferenceHz), 12800000);
  EXPECT_EQ(cp.store.get(Setting::synth2ReferenceHz), 20950000);

  // Converting to type 35 leaves an existing Set Time & Alarm text ("KEEP") untouched.
  Codeplug korean = defaultsFor(32);
  korean.store.setText(Setting::setTimeAlarmPrompt, "KEEP");
  loadConversionDefaults(korean, 35);
  EXPECT_EQ(korean.store.text(Setting::setTimeAlarmPrompt), "KEEP");

  // With unpacked prompts and Thai selected, conversion to 49 fills Set Time & Alarm with ten 0xA0
  // bytes.
  Codeplug thai = defaultsFor(32);
  thai.store.set(Setting::packedPrompts, 0);
  thai.store.set(Setting::internationalPrompt, kLanguageThai);
  loadConversionDefaults(thai, 49);
  EXPECT_EQ(thai.store.text(Setting::setTimeAlarmPrompt), std::string(10, '\xA0'));
}

TEST(DefaultPromptTexts, GermanDeleteMessageCarriesTheNationalPosition) {
  // The German delete text contains byte 0x5C. Every other prompt is written as "A", so only this
  // text can change in the pack-and-read round trip.
  const std::string_view text = defaultPromptText(1, Setting::deletePrompt, 54);
  EXPECT_EQ(text, "NACHRICHT L\x5CSCHEN");
  Codeplug cp = test::codeplugOfType(54, false, 1);
  test::setWrittenPrompts(cp, [](int) { return std::string("A"); });
  cp.store.setText(Setting::deletePrompt, text);
  packPrompts(cp);
  readPackedPrompts(cp);
  EXPECT_EQ(cp.store.text(Setting::deletePrompt), text);
  // For type 54, byte 0x5C maps to prompt code 40, a nonzero code, which is what lets it survive
  // packing.
  EXPECT_EQ(promptCodeOf('\x5C', 54), 40);
}

TEST(DefaultPromptTexts, EveryTextFitsItsPromptAndTheCodeSet) {
  // The list holds every prompt in the E11 numbering plus four more settings. Only spareE8Prompt
  // is expected to have an empty default.
  const std::vector<Setting> prompts = [] {
    std::vector<Setting> all;
    for (int n = 0; n < promptCount(PromptNumbering::E11); ++n) all.push_back(*promptAt(PromptNumbering::E11, n));
    for (Setting s : {Setting::spareE8Prompt, Setting::setVolumePrompt, Setting::escalertPrompt,
                      Setting::standardAndVibPrompt})
      all.push_back(s);
    return all;
  }();
  for (int language = 0; language < kLatinLanguageCount; ++language)
    for (Setting s : prompts) {
      const std::string_view text = defaultPromptText(language, s, 54);
      EXPECT_LE(text.size(), 20u);
      EXPECT_EQ(text.empty(), s == Setting::spareE8Prompt) << language << " " << settingInfo(s).name;
      for (char c : text) {
        EXPECT_FALSE(c >= 'a' && c <= 'z') << text;
        // Every character except '0' must have a nonzero code in type 32's code set. '0' is
        // accepted whatever its code is.
        EXPECT_TRUE(c == '0' || promptCodeOf(c, 32) != 0) << language << " " << text;
      }
      // The lengths type 32 shows.
      if (const std::optional<int> n = promptNumberOf(PromptNumbering::Type32, s)) {
        EXPECT_LE(int(text.size()), promptDisplayLength(32, *n)) << text;
      }
    }
  // These are the disable-pager texts indexed by language, and entries 1 and 2 are the same. The
  // source texts expected below follow a pattern in fours: 1 is "1-1", 16 is "4-4", 37 is "10-1"
  // and 64 is "16-4".
  const char* disabled[] = {"PAGER DISABLED",       "NICHT ANRUFBAR",   "NICHT ANRUFBAR",  "HORS SERVICE",
                            "UR FUNKTION",          "UDE AF FUNKTION",  "UTE AV DRIFT",    "PAGER INACTIVO",
                            "PAGER DESATIVADO",     "RECEPTOR INUTILIZADO", "RECEPTOR DESACTIVADO",
                            "DISABILITATO",         "EI VERKOSSA",      "TOESTEL UIT",     "KELUI TAK BERFUNGSI"};
  for (int language = 0; language < kLatinLanguageCount; ++language) {
    EXPECT_EQ(defaultPromptText(language, Setting::disablePagerPrompt, 54), disabled[language]);
    EXPECT_EQ(defaultPromptText(language, Setting::powerUpPrompt, 54), "MALVORIA");
    EXPECT_EQ(defaultPromptText(language, Setting::sourcePrompt, 54), "SOURCE");
    EXPECT_EQ(defaultPromptText(language, Setting::source1Prompt, 54), "1-1");
    EXPECT_EQ(defaultPromptText(language, Setting::source37Prompt, 54), "10-1");
  }
  // An edition language reads the English column.
  EXPECT_EQ(defaultPromptText(16, Setting::onPrompt, 54), "ON");
  // Lookup by number follows the layout: number 13 is Set Time & Alarm in the
  // standard layout and the Set Time setting for type 32.
  EXPECT_EQ(defaultPromptTextAt(0, 54, 13), "SET TIME AND ALARM");
  EXPECT_EQ(defaultPromptTextAt(0, 32, 13), "SET TIME");
  // A number with no default in the layout (43 for type 145) and a number past the table (200 for
  // type 54) both give an empty text instead of failing.
  EXPECT_EQ(defaultPromptTextAt(0, 145, 43), "");
  EXPECT_EQ(defaultPromptTextAt(0, 54, 200), "");
}

TEST(DefaultPromptTexts, ChoosingALanguageLoadsItsDefaults) {
  // Choosing German on type 112 replaces texts such as delete and battery low with German ones,
  // while Set Time keeps its placeholder.
  Codeplug cp = defaultsFor(112);
  cp.store.set(Setting::internationalPrompt, 1);
  loadLanguageDefaultPrompts(cp, 1);
  EXPECT_EQ(cp.store.text(Setting::deletePrompt), "NACHRICHT L\x5CSCHEN");
  EXPECT_EQ(cp.store.text(Setting::setTimePrompt), "<DEFAULT>");  // family-2 table: German base 20
  EXPECT_EQ(cp.store.text(Setting::batteryLowPrompt), "BATTERIE SCHWACH");
  // German is reported as unsuited to the character set that the defaults leave in the store.
  EXPECT_FALSE(languageSuitsCharSet(1, cp.store.get(Setting::internationalCharSet)));  // -59 with US
}

}  // namespace
}  // namespace kpps

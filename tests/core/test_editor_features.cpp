// The Features and More Features pages without widgets: store rules, the
// checks and resets of the verify chain, the show and refresh routines and
// the layouts on pager types that differ.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/prompt_languages.h"
#include "editor/code_rules.h"
#include "editor/field_table.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

// Adds helpers that store a control the way the editor window does, by making the control's page
// active and calling that page handler's storeField. It also adds a load that starts each loop
// case from a fresh store.
class EditorFeatures : public test::EditorFixture {
 protected:
  // The window's store of one control after the operator's input.
  void commit(const std::string& control) {
    // fieldInfo maps the control name to its page and field id. A name with no entry fails the
    // assertion and returns from commit.
    const FieldInfo* f = fieldInfo(fieldIdOf(control));
    ASSERT_TRUE(f) << control;
    // The control's page is made active before its handler stores, as it is during editing.
    editor.dispatcher().setActivePage(f->page);
    editor.dispatcher().handler(f->page)->storeField(f->id);
  }
  // Sets the list's item in the view, then stores it; item -1 is a list showing nothing.
  void pick(const std::string& control, int item) {
    view.setSelected(control, item);
    commit(control);
  }
  void type(const std::string& control, const std::string& text) {
    view.setText(control, text);
    commit(control);
  }
  // Every setting back to its initial value, then a codeplug of the type
  // with every code blank, as a loop's case needs it.
  void load(int pagerType) {
    // The fixture object lives for the whole test, so replacing the store and firmware flags drops
    // whatever an earlier loop case set.
    codeplug.store = SettingsStore();
    codeplug.pager.firmwareFlags = FirmwareFlags();
    // 04 is an end-of-message character that the Features check accepts, so a freshly loaded
    // codeplug does not fail that check.
    store.setText(Setting::endMsgChar, "04");
    EditorFixture::load(pagerType);
  }
  // A type with one personal code that takes every page's options.
  void loadWithPersonalCode(int pagerType) {
    load(pagerType);
    setCode(1, "0001234");
    // The pages are shown after the code is set, so options that need a personal code are shown
    // with it.
    editor.showCodeplug();
  }
  // Runs the dispatcher's whole verify chain, whose checks and resets the later tests observe.
  int chain() { return editor.dispatcher().runVerifyChain(); }
  FeaturesPage& features() { return editor.featuresPage(); }
  MoreFeaturesPage& moreFeatures() { return editor.moreFeaturesPage(); }
};

// ---------------------------------------------------------------- store rules

TEST_F(EditorFeatures, StoreRulesWithTheirExceptions) {
  struct Case {
    const char* what;
    int ideo;
    bool personal;
    const char* control;
    int item;
    Setting setting;
    int stored;  // what the setting holds afterwards (it held 0)
  };
  // Most lists store their item index. Retry after SC fail stores item + 1, stop decode on miss
  // sync is never written, the Thai edition sends the 14-bit list to asciiDefault, and Simplified
  // Chinese maps its second item to 2, since its list has no '2 digits'. Options that need a
  // personal code store nothing without one.
  const Case cases[] = {
      {"a plain list stores its item", 0, true, "cb_readTimeout", 3, Setting::readTimeout, 3},
      {"retry after SC fail stores item + 1", 0, true, "cb_scLostNumNormalMod", 2, Setting::scLostNumNormalMod, 3},
      {"delete slot number needs a personal code", 0, false, "cb_deleteSlotNumber", 1, Setting::deleteSlotNumber, 0},
      {"with one it is stored", 0, true, "cb_deleteSlotNumber", 1, Setting::deleteSlotNumber, 1},
      {"message locking needs a personal code", 0, false, "cb_messageLocking", 1, Setting::messageLocking, 0},
      {"stop decode on miss sync is never written back", 0, true, "cb_stopDecodeMissSync", 1,
       Setting::stopDecodeMissSync, 0},
      {"14-bit decoding", kIdeoTraditionalChinese, true, "cb_B14bitDecoding", 1, Setting::B14bitDecoding, 1},
      {"the same list is ASCII default in the Thai edition", kIdeoThai, true, "cb_B14bitDecoding", 1,
       Setting::asciiDefault, 1},
      {"Simplified Chinese \"Extended\" is its second item and stores 2", kIdeoSimplifiedChinese, true,
       "cb_ideoNumericCanned", 1, Setting::ideoNumericCanned, 2},
      {"Traditional Chinese \"2 digits\"", kIdeoTraditionalChinese, true, "cb_ideoNumericCanned", 1,
       Setting::ideoNumericCanned, 1},
      {"show memory full needs a personal code", 0, false, "cb_showMemFull", 1, Setting::showMemFull, 0},
      {"a list showing no item stores nothing", 0, true, "cb_readTimeout", -1, Setting::readTimeout, 0},
      {"nor does an item past the list's end map to a value", kIdeoSimplifiedChinese, true, "cb_ideoNumericCanned",
       2, Setting::ideoNumericCanned, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(177);
    store.set(Setting::ideoLanguage, c.ideo);
    if (c.personal) setCode(1, "0001234");
    editor.showCodeplug();
    // Zeroed after showCodeplug so the expected value measures only what pick stores.
    store.set(c.setting, 0);
    pick(c.control, c.item);
    EXPECT_EQ(store.get(c.setting), c.stored);
  }
}

// endMsgChar is padded to two characters in store and view, and startCannedMsg to four in the
// store.
TEST_F(EditorFeatures, TextFieldsArePaddedWithLeadingZeros) {
  loadWithPersonalCode(177);
  store.set(Setting::ideoLanguage, kIdeoTraditionalChinese);
  store.set(Setting::regularCannedMsg, 1);
  type("ed_endMsgChar", "8");
  EXPECT_EQ(store.text(Setting::endMsgChar), "08");
  EXPECT_EQ(view.text("ed_endMsgChar"), "08");
  type("ed_startCannedMsg", "342");
  EXPECT_EQ(store.text(Setting::startCannedMsg), "0342");
}

// ---------------------------------------------------------------- Features check

TEST_F(EditorFeatures, FeaturesCheckMessages) {
  struct Case {
    const char* what;
    int pagerType;
    std::function<void(SettingsStore&)> set;
    int message;  // 0: none
  };
  // eot and canned return setters applied after load, so each case changes only its own settings.
  auto eot = [](const char* text) { return [text](SettingsStore& s) { s.setText(Setting::endMsgChar, text); }; };
  // canned picks the Traditional Chinese edition, whose range bounds the cases below put at 3321
  // and 3F7E, and sets numeric canned to 0.
  auto canned = [](int regular, const char* start, const char* end) {
    return [=](SettingsStore& s) {
      s.set(Setting::ideoLanguage, kIdeoTraditionalChinese);
      s.set(Setting::ideoNumericCanned, 0);
      s.set(Setting::regularCannedMsg, regular);
      s.setText(Setting::startCannedMsg, start);
      s.setText(Setting::endCannedMsg, end);
    };
  };
  // The EOT must be a hex number no higher than 7F: 80, FF and a point are refused, and a single
  // digit is read as 08. The canned range must lie within 3321 to 3F7E and not end below its
  // start; the padded 0342 is below 3321. Type 32 does not check the EOT, and no range is checked
  // without regular canned messages.
  const Case cases[] = {
      {"notebook without manual delete", 177,
       [](SettingsStore& s) {
         s.set(Setting::personalMessageNotebook, 1);
         s.set(Setting::manualDelete, 0);
       },
       Result::NotebookWithoutManualDelete},
      {"notebook with manual delete", 177,
       [](SettingsStore& s) {
         s.set(Setting::personalMessageNotebook, 1);
         s.set(Setting::manualDelete, 1);
       },
       0},
      {"EOT 7F", 177, eot("7F"), 0},
      {"EOT 04", 177, eot("04"), 0},
      {"EOT 8 is 08", 177, eot("8"), 0},
      {"EOT 80", 177, eot("80"), Result::InvalidEotCharacter},
      {"EOT FF", 177, eot("FF"), Result::InvalidEotCharacter},
      {"EOT that is no number", 177, eot("."), Result::InvalidEotCharacter},
      {"EOT not checked on type 32", 32, eot("FF"), 0},
      {"canned range at the bounds", 177, canned(1, "3321", "3F7E"), 0},
      {"canned start below the bounds", 177, canned(1, "3320", "3F7E"), Result::InvalidCannedRange},
      {"canned end below the start", 177, canned(1, "3500", "3400"), Result::InvalidCannedRange},
      {"a short address has leading zeros", 177, canned(1, "0342", "3F7E"), Result::InvalidCannedRange},
      {"no regular canned messages: no range", 177, canned(0, "3320", "0000"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadWithPersonalCode(c.pagerType);
    op.messages.clear();
    c.set(store);
    // A message makes the page return Stopped, and in every case here lastStoreResult equals the
    // page's result.
    const int result = features().verifyFeaturesPage();
    EXPECT_EQ(result, c.message ? Result::Stopped : Result::Ok);
    EXPECT_EQ(op.messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
    EXPECT_EQ(editor.context().lastStoreResult, result);
  }
}

// The refused EOT is still stored, but the control asks for the focus back and checkBeforeMove
// refuses to leave the Features page.
TEST_F(EditorFeatures, RefusedEotCharacterKeepsTheFocus) {
  loadWithPersonalCode(177);
  type("ed_endMsgChar", "80");
  EXPECT_EQ(op.messages, std::vector<int>{Result::InvalidEotCharacter});
  EXPECT_EQ(view.takeFocusRequest(), "ed_endMsgChar");
  EXPECT_EQ(store.text(Setting::endMsgChar), "80");  // stored, but the page cannot be left
  editor.dispatcher().setActivePage(kFeaturesPage);
  EXPECT_NE(editor.dispatcher().checkBeforeMove(kFeaturesPage), Result::Ok);
}

// Each case sets options, runs the whole chain, which must succeed, and checks the values it
// resets. The converter column switches converterMode between 0 (on) and kConverterOff.
TEST_F(EditorFeatures, ResetsOfTheChain) {
  struct Case {
    const char* what;
    int pagerType;
    bool converter;
    std::vector<std::pair<Setting, int>> given;
    std::vector<std::pair<Setting, int>> expected;
  };
  // Type 177 with the converter on keeps autoOnOff and its alert but still clears autoAlarmTurnOn,
  // while type 179 clears both. With the battery gauge off, the levels become 9, 8 and 7.
  const Case cases[] = {
      {"16 sec read timeout takes no 30 sec scroll", 177, false,
       {{Setting::readTimeout, 0}, {Setting::fastScrollTime, 8}}, {{Setting::fastScrollTime, 7}}},
      {"a longer read timeout keeps it", 177, false,
       {{Setting::readTimeout, 1}, {Setting::fastScrollTime, 8}}, {{Setting::fastScrollTime, 8}}},
      {"no manual delete, no delete all", 177, false,
       {{Setting::manualDelete, 0}, {Setting::memoryCleanup, 1}, {Setting::personalMessageNotebook, 0}},
       {{Setting::memoryCleanup, 0}}},
      {"no allow off: private time goes without the converter", 177, false,
       {{Setting::allowOff, 0}, {Setting::autoAlarmTurnOn, 1}, {Setting::autoOnOff, 1}, {Setting::autoOnOffAlert, 1}},
       {{Setting::autoAlarmTurnOn, 0}, {Setting::autoOnOff, 0}, {Setting::autoOnOffAlert, 0}}},
      {"and stays with it on the types that keep it", 177, true,
       {{Setting::allowOff, 0}, {Setting::autoAlarmTurnOn, 1}, {Setting::autoOnOff, 1}, {Setting::autoOnOffAlert, 1},
        {Setting::realTimeClock, 1}, {Setting::realTimeClock2, 1}},  // private time needs the clock (Alert check)
       {{Setting::autoAlarmTurnOn, 0}, {Setting::autoOnOff, 1}, {Setting::autoOnOffAlert, 1}}},
      {"but not on the others", 179, true,
       {{Setting::allowOff, 0}, {Setting::autoOnOff, 1}, {Setting::autoOnOffAlert, 1}},
       {{Setting::autoOnOff, 0}, {Setting::autoOnOffAlert, 0}}},
      {"no duplication, no lockout", 177, false,
       {{Setting::duplication, 0}, {Setting::sequentialLockoutPeriod, 4}, {Setting::sourceIndependentDuplication, 1}},
       {{Setting::sequentialLockoutPeriod, 0}, {Setting::sourceIndependentDuplication, 0}}},
      {"no Mail Drop code, no Mail Drop notebook", 177, false,
       {{Setting::maildropMessageNotebook, 1}, {Setting::retainBetterMaildrop, 1}},
       {{Setting::maildropMessageNotebook, 0}, {Setting::retainBetterMaildrop, 0}}},
      {"no numeric code, no errored numeric messages", 177, false,
       {{Setting::retainErroredNumeric, 1}}, {{Setting::retainErroredNumeric, 0}}},
      {"battery gauge off: the levels of a pager without it", 177, false,
       {{Setting::batteryGauge, 0}, {Setting::batteryGaugeHiLevel, 15}, {Setting::batteryGaugeMedLevel, 3},
        {Setting::batteryGaugeLoLevel, 1}},
       {{Setting::batteryGaugeHiLevel, 9}, {Setting::batteryGaugeMedLevel, 8}, {Setting::batteryGaugeLoLevel, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadWithPersonalCode(c.pagerType);
    editor.context().converterMode = c.converter ? 0 : kConverterOff;
    // Set again after loadWithPersonalCode so the Features check in the chain does not stop it.
    store.setText(Setting::endMsgChar, "04");
    for (const auto& [setting, value] : c.given) store.set(setting, value);
    EXPECT_EQ(chain(), Result::Ok);
    for (const auto& [setting, value] : c.expected) EXPECT_EQ(store.get(setting), value) << settingInfo(setting).name;
  }
}

TEST_F(EditorFeatures, FirmwareWithoutMixedIdeographicCodesSetsTheNumericCannedOption) {
  struct Case {
    int ideo;
    const char* functions;
    int before, after;
  };
  const Case cases[] = {
      {kIdeoTraditionalChinese, "IINN", 0, 1},
      {kIdeoTraditionalChinese, "IINN", 2, 2},
      {kIdeoSimplifiedChinese, "IINN", 0, 2},
      {kIdeoTraditionalChinese, "AANN", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.functions);
    load(177);
    codeplug.pager.firmwareFlags.set(Firmware::R0101);
    store.set(Setting::ideoLanguage, c.ideo);
    setCode(1, "0001234", kIndividual, c.functions);
    store.set(Setting::ideoNumericCanned, c.before);
    features().verifyFeaturesPage();
    EXPECT_EQ(store.get(Setting::ideoNumericCanned), c.after);
  }
  // Without the firmware flag the option is the operator's.
  load(177);
  store.set(Setting::ideoLanguage, kIdeoTraditionalChinese);
  setCode(1, "0001234", kIndividual, "AANN");
  store.set(Setting::ideoNumericCanned, 2);
  features().verifyFeaturesPage();
  EXPECT_EQ(store.get(Setting::ideoNumericCanned), 2);
}

// Choosing Extended turns on regular canned messages and fills the edition's range: 7821 to 7D47
// for Simplified and 3321 to 3F7E for Traditional Chinese. Extended is item 1 in Simplified's
// two-item list and item 2 in Traditional's.
TEST_F(EditorFeatures, ExtendedNumericCannedFillsTheEditionsRange) {
  for (int ideo : {kIdeoTraditionalChinese, kIdeoSimplifiedChinese}) {
    SCOPED_TRACE(ideo);
    load(177);
    store.set(Setting::ideoLanguage, ideo);
    setCode(1, "0001234");
    editor.showCodeplug();
    store.set(Setting::regularCannedMsg, 0);
    pick("cb_ideoNumericCanned", ideo == kIdeoSimplifiedChinese ? 1 : 2);
    EXPECT_EQ(store.get(Setting::ideoNumericCanned), 2);
    EXPECT_EQ(store.get(Setting::regularCannedMsg), 1);
    EXPECT_EQ(store.text(Setting::startCannedMsg), ideo == kIdeoSimplifiedChinese ? "7821" : "3321");
    EXPECT_EQ(store.text(Setting::endCannedMsg), ideo == kIdeoSimplifiedChinese ? "7D47" : "3F7E");
    // Turning both lists off puts the start address back to 0000.
    pick("cb_ideoNumericCanned", 0);
    pick("cb_regularCannedMsg", 0);
    EXPECT_EQ(store.text(Setting::startCannedMsg), "0000");
  }
}

// ---------------------------------------------------------------- More Features

TEST_F(EditorFeatures, BatteryLevelsMustFallHighToLow) {
  // Each case sets high, medium and low with the gauge on. Only strictly falling levels pass: any
  // equal pair, or a low above medium, is refused with a message.
  struct Case {
    int high, med, low;
    bool valid;
  };
  const Case cases[] = {{9, 9, 7, false}, {10, 9, 9, false}, {9, 8, 9, false}, {10, 9, 8, true}, {15, 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.high) + "/" + std::to_string(c.med) + "/" + std::to_string(c.low));
    loadWithPersonalCode(177);
    op.messages.clear();
    store.set(Setting::batteryGauge, 1);
    store.set(Setting::batteryGaugeHiLevel, c.high);
    store.set(Setting::batteryGaugeMedLevel, c.med);
    store.set(Setting::batteryGaugeLoLevel, c.low);
    EXPECT_EQ(moreFeatures().verifyMoreFeaturesPage() == Result::Ok, c.valid);
    EXPECT_EQ(op.messages.empty(), c.valid);
  }
  // A level chosen on the page is checked at once, and blocks the page move.
  loadWithPersonalCode(177);
  store.set(Setting::batteryGauge, 1);
  // Medium set to item 9 is refused at once with InvalidBatteryGauge.
  pick("cb_batteryGaugeMedLevel", 9);
  EXPECT_EQ(op.messages, std::vector<int>{Result::InvalidBatteryGauge});
  EXPECT_NE(editor.dispatcher().checkBeforeMove(kMoreFeaturesPage), Result::Ok);
}

// Hours take 0 to 23, minutes 0 to 59 and the crystal offset 0 to 254. Empty text, letters or a
// number too long to read are refused with TimerRange, leaving the stored 7 and showing it again.
TEST_F(EditorFeatures, TimeFieldsTakeTheirRangeOrKeepTheOldValue) {
  struct Case {
    const char* control;
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {
      {"ed_TimeUpdatefunctionEnableTimeH", "23", true},  {"ed_TimeUpdatefunctionEnableTimeH", "24", false},
      {"ed_TimeUpdatefunctionDisableTimeH", "0", true},  {"ed_TimeUpdatefunctionEnableTimeM", "59", true},
      {"ed_TimeUpdatefunctionDisableTimeM", "60", false}, {"ed_MinuteOffsetforXtalTolerance", "254", true},
      {"ed_MinuteOffsetforXtalTolerance", "255", false}, {"ed_TimeUpdatefunctionEnableTimeH", "", false},
      {"ed_TimeUpdatefunctionEnableTimeM", "1a", false}, {"ed_MinuteOffsetforXtalTolerance", "99999999999", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.typed);
    loadWithPersonalCode(177);
    // settingOfField gives the setting behind the control; its old value 7 makes a refused entry
    // visible.
    const Setting setting = *settingOfField(fieldIdOf(c.control));
    store.setText(setting, "7");
    store.set(Setting::TimeUpdateCapcodeEnable, 1);
    op.messages.clear();
    type(c.control, c.typed);
    EXPECT_EQ(store.text(setting), c.accepted ? std::string(c.typed) : "7");
    EXPECT_EQ(op.messages, c.accepted ? std::vector<int>{} : std::vector<int>{Result::TimerRange});
    EXPECT_EQ(view.text(c.control), c.accepted ? std::string(c.typed) : "7");  // the old value shown again
  }
}

// With the time update off, an entry of 0 raises no message. With it on, 77 is padded to seven
// digits like a code.
TEST_F(EditorFeatures, TimeUpdateCapcodeIsACodeOfTheSecureTypes) {
  loadWithPersonalCode(177);
  store.set(Setting::TimeUpdateCapcodeEnable, 0);
  type("ed_TimeUpdateCapcode", "0");  // an unused slot as a pager leaves it
  EXPECT_TRUE(op.messages.empty());
  store.set(Setting::TimeUpdateCapcodeEnable, 1);
  type("ed_TimeUpdateCapcode", "77");
  EXPECT_EQ(store.text(Setting::TimeUpdateCapcode), "0000077");
  EXPECT_TRUE(op.messages.empty());
  // An address beyond POCSAG is refused before anything is programmed.
  type("ed_TimeUpdateCapcode", "2097152");
  EXPECT_EQ(op.messages, std::vector<int>{Result::InvalidCode});
  EXPECT_NE(chain(), Result::Ok);
  // It takes part in the duplicate test of the codes.
  type("ed_TimeUpdateCapcode", "1234");
  op.messages.clear();
  EXPECT_EQ(chain(), Result::DuplicateCodes);
}

// On type 35 the zoom list is labelled Receive Messages While Off and turns on only with
// nonVolatileMemory set. Otherwise the value stays 0, an INFORMATION box names the option to
// enable, and the list returns to item 0. Type 177 labels it Zoom and takes it without that
// condition.
TEST_F(EditorFeatures, ZoomOnType35NeedsMemoryRetention) {
  load(35);
  setCode(1, "0001234");
  editor.showCodeplug();
  EXPECT_EQ(view.at("lb_zoom").caption, "Receive Messages While Off");
  store.set(Setting::nonVolatileMemory, 0);
  pick("cb_zoom", 1);
  EXPECT_EQ(store.get(Setting::zoom), 0);
  ASSERT_EQ(op.boxes.size(), 1u);
  EXPECT_EQ(op.boxes[0].caption, "INFORMATION");
  EXPECT_EQ(op.boxes[0].text, "Enable Memory Retention Option");
  EXPECT_EQ(view.selected("cb_zoom"), 0);
  store.set(Setting::nonVolatileMemory, 1);
  pick("cb_zoom", 1);
  EXPECT_EQ(store.get(Setting::zoom), 1);

  load(177);
  EXPECT_EQ(view.at("lb_zoom").caption, "Zoom");
  pick("cb_zoom", 1);
  EXPECT_EQ(store.get(Setting::zoom), 1);
}

// ---------------------------------------------------------------- show, refresh, layouts

TEST_F(EditorFeatures, PagesByPagerType) {
  struct Case {
    int pagerType;
    bool decoderLimits, backlight, stopDecode, slots, endMsgChar, lcdControl;
  };
  // Only 177 shows the slot quantity and hides stop decode on miss sync. Only 32 hides the EOT
  // field and shows display contrast. The decoder limits show on 177, 152 and 145, and the paging
  // backlight only on 177 and 152.
  const Case cases[] = {
      {177, true, true, false, true, true, false},
      {152, true, true, true, false, true, false},
      {145, true, false, true, false, true, false},
      {158, false, false, true, false, true, false},
      {32, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pagerType);
    loadWithPersonalCode(c.pagerType);
    EXPECT_EQ(view.visible("cb_maxErrorsUHB7B6"), c.decoderLimits);
    EXPECT_EQ(view.visible("cb_scLostNumNormalMod"), c.decoderLimits);
    EXPECT_EQ(view.visible("cb_cpfUif_Paging_Auto_Backlight"), c.backlight);
    EXPECT_EQ(view.visible("cb_stopDecodeMissSync"), c.stopDecode);
    EXPECT_EQ(view.visible("cb_PersonalMessageSlotQty"), c.slots);
    EXPECT_EQ(view.visible("ed_endMsgChar"), c.endMsgChar);
    EXPECT_EQ(view.visible("cb_displayContrast"), c.lcdControl);
    // Cross time zone, the crystal offset and the RTC update check stay hidden and disabled on
    // every type listed.
    for (const char* hidden : {"cb_CrossTimeZone", "ed_MinuteOffsetforXtalTolerance", "cb_RtcUpdatewithPagerTimeCheck"})
      EXPECT_FALSE(view.visible(hidden) || view.enabled(hidden)) << hidden;
  }
}

// Type 177 shows the stored hour 05 as 5 and enables the time-update capcode. On 152, showing
// clears TimeUpdateCapcodeEnable, shows 0 in the time fields and the capcode, and disables the
// capcode.
TEST_F(EditorFeatures, TimeFieldsShowOnlyOnSecureTypes) {
  load(177);
  store.setText(Setting::TimeUpdatefunctionEnableTimeH, "05");
  store.set(Setting::TimeUpdateCapcodeEnable, 1);
  editor.showCodeplug();
  EXPECT_EQ(view.text("ed_TimeUpdatefunctionEnableTimeH"), "5");
  EXPECT_TRUE(view.enabled("ed_TimeUpdateCapcode"));

  load(152);
  store.setText(Setting::TimeUpdatefunctionEnableTimeH, "05");
  store.set(Setting::TimeUpdateCapcodeEnable, 1);
  editor.showCodeplug();
  EXPECT_EQ(store.get(Setting::TimeUpdateCapcodeEnable), 0);
  EXPECT_EQ(store.text(Setting::TimeUpdatefunctionEnableTimeH), "05");  // kept, only shown as 0
  for (const char* field : {"ed_TimeUpdatefunctionEnableTimeH", "ed_MinuteOffsetforXtalTolerance", "ed_TimeUpdateCapcode"})
    EXPECT_EQ(view.text(field), "0") << field;
  EXPECT_FALSE(view.enabled("ed_TimeUpdateCapcode"));
}

TEST_F(EditorFeatures, RefreshFollowsTheCodesAndTheLists) {
  // Without any personal code the personal options are hidden, disabled and cleared.
  load(177);
  store.set(Setting::duplication, 1);
  store.set(Setting::personalMessageNotebook, 1);
  editor.showCodeplug();
  for (const char* hidden : {"cb_messageLocking", "cb_deleteSlotNumber", "cb_showMemFull"})
    EXPECT_FALSE(view.visible(hidden)) << hidden;
  for (const char* shut : {"cb_personalMessageNotebook", "cb_duplication", "cb_sourceIndependentDuplication",
                           "cb_sequentialLockoutPeriod"})
    EXPECT_FALSE(view.enabled(shut)) << shut;
  // The duplication and notebook values set before showing are cleared in the store, and the list
  // shows item 0.
  EXPECT_EQ(store.get(Setting::duplication), 0);
  EXPECT_EQ(store.get(Setting::personalMessageNotebook), 0);
  EXPECT_EQ(view.selected("cb_duplication"), 0);

  // Every set code numeric: no errored non-numeric option; a blank code does not count.
  setCode(1, "0001234", kIndividual, "NNNN");
  setCode(2, "       ", kIndividual, "AAAA");
  editor.showCodeplug();
  // Code 1 is all N and code 2 is blank, so only the numeric retention option stays enabled.
  EXPECT_FALSE(view.enabled("cb_retainErroredNonNumeric"));
  EXPECT_TRUE(view.enabled("cb_retainErroredNumeric"));

  // Lists that follow another list as it is shown.
  pick("cb_manualDelete", 0);
  EXPECT_FALSE(view.enabled("cb_memoryCleanup"));
  pick("cb_autoBacklight", 0);
  EXPECT_FALSE(view.enabled("cb_cpfUif_Paging_Auto_Backlight"));
  EXPECT_FALSE(view.enabled("cb_cpfUif_Auto_Backlight_Mode"));
  pick("cb_autoBacklight", 1);
  pick("cb_cpfUif_Paging_Auto_Backlight", 1);
  EXPECT_TRUE(view.enabled("cb_cpfUif_Auto_Backlight_Mode"));
  pick("cb_batteryGauge", 0);
  EXPECT_FALSE(view.enabled("cb_batteryGaugeHiLevel"));
  // With the gauge off, the level lists are disabled and the high level shows item 9.
  EXPECT_EQ(view.selected("cb_batteryGaugeHiLevel"), 9);
  pick("cb_PersonalMessageSlotQty", 1);
  EXPECT_TRUE(view.enabled("cb_AutoDeleteMessageTime"));
  pick("cb_PersonalMessageSlotQty", 0);
  EXPECT_FALSE(view.enabled("cb_AutoDeleteMessageTime"));
}

// kIdeoNone hides the numeric canned list and the canned range label, though the list keeps its
// three items. Thai relabels the 14-bit list as ASCII Default and has no Extended, and Simplified
// Chinese has no '2 digits'.
TEST_F(EditorFeatures, EditionCaptionsAndLists) {
  struct Case {
    int ideo;
    bool visible;
    const char* bitLabel;
    std::vector<std::string> cannedItems;
  };
  const Case cases[] = {
      {kIdeoNone, false, "", {"None", "2 digits", "Extended"}},
      {kIdeoTraditionalChinese, true, "14-Bit Decoding", {"None", "2 digits", "Extended"}},
      {kIdeoSimplifiedChinese, true, "14-Bit Decoding", {"None", "Extended"}},
      {kIdeoThai, true, "ASCII Default", {"None", "2 digits"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ideo);
    load(177);
    store.set(Setting::ideoLanguage, c.ideo);
    setCode(1, "0001234");
    editor.showCodeplug();
    EXPECT_EQ(view.visible("cb_ideoNumericCanned"), c.visible);
    EXPECT_EQ(view.visible("lb_startCannedMsg"), c.visible);
    if (c.visible) {
      EXPECT_EQ(view.at("lb_B14bitDecoding").caption, c.bitLabel);
    }
    EXPECT_EQ(view.at("cb_ideoNumericCanned").items, c.cannedItems);
  }
  // Thai prompts held byte for byte: the function menu is "Icons" and cannot change.
  load(177);
  store.set(Setting::ideoLanguage, kIdeoThai);
  store.set(Setting::byteForBytePrompts, 1);
  editor.showCodeplug();
  EXPECT_EQ(view.at("cb_functionMenuDisplay").items, (std::vector<std::string>{"Prompts", "Icons"}));
  EXPECT_EQ(store.get(Setting::functionMenuDisplay), 1);
  EXPECT_FALSE(view.enabled("cb_functionMenuDisplay"));
}

// A stored value with no matching item shows no selection (-1), and picking -1 leaves the stored
// value as it was, so the 1 survives.
TEST_F(EditorFeatures, AValueWithoutAnItemShowsBlank) {
  loadWithPersonalCode(177);
  store.set(Setting::scLostNumNormalMod, 0);  // below the list's 1 to 3
  editor.showCodeplug();
  EXPECT_EQ(view.selected("cb_scLostNumNormalMod"), -1);
  store.set(Setting::ideoLanguage, kIdeoSimplifiedChinese);
  store.set(Setting::ideoNumericCanned, 1);  // "2 digits" is no item of this edition
  editor.showCodeplug();
  EXPECT_EQ(view.selected("cb_ideoNumericCanned"), -1);
  pick("cb_ideoNumericCanned", -1);
  EXPECT_EQ(store.get(Setting::ideoNumericCanned), 1);
}

}  // namespace
}  // namespace kpps

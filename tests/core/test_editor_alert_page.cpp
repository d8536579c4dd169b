// The Alert page without widgets: store rules, the resets and the reminder
// warning of its check, the long alert period, the enabled states, the
// layout by pager type and when the pleasing alert editor opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "decode_fixture.h"
#include "editor/field_table.h"
#include "editor/page_indexes.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

// A 32-character custom tune that differs from kDefaultTune. kDefaultTune matches the general
// pleasingAlertTune default checked in GeneralValues, so the check's resets can be seen by the
// tune changing back.
constexpr char kCustomTune[] = "0102030405060708090A0B0C0D0E0F10";
constexpr char kDefaultTune[] = "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9";

class EditorAlertPage : public test::EditorFixture {
 protected:
  AlertPage& alert() { return editor.alertPage(); }

  // The operator's choice in a list of the page, stored as the window stores it.
  void pick(const std::string& control, int item) {
    editor.dispatcher().setActivePage(kAlertPage);
    view.setSelected(control, item);
    editor.dispatcher().onChange(fieldIdOf(control), ControlClass::ComboBox);
  }
  // Works like pick for a spin edit, passing the typed text instead of an item index.
  void spin(const std::string& control, const std::string& value) {
    editor.dispatcher().setActivePage(kAlertPage);
    view.setText(control, value);
    editor.dispatcher().onChange(fieldIdOf(control), ControlClass::SpinEdit);
  }
  // Leaving the page with F12: its check runs.
  int leave() { return editor.dispatcher().checkBeforeMove(kAlertPage); }

  // A codeplug of the type with a personal code and every option of the
  // page switched on, so that each rule has something to turn off.
  void loadEverythingOn(int pagerType) {
    // The store is reset before loading, so table cases that call this in a loop never inherit
    // each other's values.
    codeplug.store = SettingsStore();
    load(pagerType);
    setCode(1, "0001234");
    for (Setting s : {Setting::realTimeClock, Setting::realTimeClock2, Setting::internationalDate,
                      Setting::showTimeStamp, Setting::individualMessageAlarm, Setting::autoAlarmTurnOn,
                      Setting::autoOnOff, Setting::autoOnOffAlert, Setting::alarmAlwaysAudible,
                      Setting::userChangableAlertMode, Setting::userSelectableAlerts,
                      Setting::programmablePleasingAlert, Setting::enableMaildropAlert, Setting::manualAlertReset,
                      Setting::oorAlert, Setting::vibrator, Setting::lowCellAlert, Setting::silentRFProgramming,
                      Setting::keyChirp, Setting::std4RepeatPeriod, Setting::std4PulseDuration, Setting::allowOff,
                      Setting::rfProgramming})  // Silent OTA stays on only with OTA programming on
      store.set(s, 1);
    // The reminder values are nonzero so the reminder rules have something to clear. The tune is
    // custom so a tune reset can be seen, and showCodeplug makes the view lists match the store.
    store.set(Setting::reminderAlertInterval, 2);
    store.set(Setting::reminderAlertTimeout, 5);
    store.set(Setting::reminderAlertDuration, 1);
    store.set(Setting::defaultReminderAlert, 3);
    store.set(Setting::oorTime, 4);
    store.setText(Setting::pleasingAlertTune, kCustomTune);
    editor.showCodeplug();
  }
};

// ---------------------------------------------------------------- the check's resets

TEST_F(EditorAlertPage, CheckResetsWhatItsRulesTurnOff) {
  using Change = std::function<void(SettingsStore&)>;
  // Each case's change is applied after loadEverythingOn. The settings in cleared are expected to
  // read 0 after the check, and tuneReset says whether the tune returns to kDefaultTune.
  struct Case {
    const char* what;
    int pagerType;
    Change change;
    std::vector<Setting> cleared;  // every other option of the page stays on
    bool tuneReset = false;
  };
  // Builds a change that stores one value.
  auto set = [](Setting s, int v) { return [=](SettingsStore& st) { st.set(s, v); }; };
  const std::vector<Setting> disableAll = {
      Setting::userChangableAlertMode, Setting::userSelectableAlerts, Setting::programmablePleasingAlert,
      Setting::enableMaildropAlert,    Setting::manualAlertReset,     Setting::autoOnOffAlert,
      Setting::oorAlert,               Setting::vibrator,             Setting::lowCellAlert,
      Setting::silentRFProgramming,    Setting::keyChirp};
  // realTimeClock itself is not in options below, so a case that sets it to 0 only checks what it
  // clears.
  const std::vector<Setting> clockNo = {Setting::realTimeClock2,    Setting::internationalDate,
                                        Setting::showTimeStamp,     Setting::individualMessageAlarm,
                                        Setting::autoAlarmTurnOn,   Setting::autoOnOff,
                                        Setting::autoOnOffAlert,    Setting::alarmAlwaysAudible,
                                        Setting::lowCellAlert};
  // Type 32 keeps key click under Disable All Alerts and Alarm Always Audible under Real Time
  // Clock No, so its lists drop those settings.
  std::vector<Setting> clockNoOnFirstModel = clockNo;
  std::erase(clockNoOnFirstModel, Setting::alarmAlwaysAudible);
  std::vector<Setting> disableAllOnFirstModel = disableAll;
  std::erase(disableAllOnFirstModel, Setting::keyChirp);

  const Case cases[] = {
      {"nothing to turn off", 177, [](SettingsStore&) {}, {}},
      {"Disable All Alerts Yes", 177, set(Setting::disableAllAlerts, 1), disableAll, true},
      {"the first model keeps its key click", 32, set(Setting::disableAllAlerts, 1), disableAllOnFirstModel, true},
      {"Real Time Clock No", 177, set(Setting::realTimeClock, 0), clockNo},
      {"the first model keeps Alarm Always Audible", 32, set(Setting::realTimeClock, 0), clockNoOnFirstModel},
      {"the clock copy alone No", 177, set(Setting::realTimeClock2, 0),
       {Setting::realTimeClock2, Setting::lowCellAlert, Setting::individualMessageAlarm, Setting::autoAlarmTurnOn}},
      {"Private Time No", 177, set(Setting::autoOnOff, 0), {Setting::autoOnOff, Setting::autoOnOffAlert}},
      {"Out Of Range Time None", 177, set(Setting::oorTime, 0), {Setting::oorAlert}},
      {"User Selectable Alerts No", 177, set(Setting::userSelectableAlerts, 0),
       {Setting::userSelectableAlerts, Setting::programmablePleasingAlert}, true},
      {"Function 4 Repeat Period 1 sec", 177, set(Setting::std4RepeatPeriod, 0),
       {Setting::std4RepeatPeriod, Setting::std4PulseDuration}},
  };
  // Every case checks each of these settings. realTimeClock, allowOff, rfProgramming and the
  // reminder values are not among them.
  const std::vector<Setting> options = {
      Setting::realTimeClock2,      Setting::internationalDate,  Setting::showTimeStamp,
      Setting::individualMessageAlarm, Setting::autoAlarmTurnOn, Setting::autoOnOff,
      Setting::autoOnOffAlert,      Setting::alarmAlwaysAudible, Setting::userChangableAlertMode,
      Setting::userSelectableAlerts, Setting::programmablePleasingAlert, Setting::enableMaildropAlert,
      Setting::manualAlertReset,    Setting::oorAlert,           Setting::vibrator,
      Setting::lowCellAlert,        Setting::silentRFProgramming, Setting::keyChirp,
      Setting::std4RepeatPeriod,    Setting::std4PulseDuration};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadEverythingOn(c.pagerType);
    c.change(store);
    EXPECT_EQ(leave(), Result::Ok);  // the check never keeps the operator on the page
    for (Setting s : options) {
      // An option listed in cleared expects 0 and every other option expects 1, so "nothing to
      // turn off" checks that all of them stay on.
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), s) != c.cleared.end();
      EXPECT_EQ(store.get(s), cleared ? 0 : 1) << settingInfo(s).name;
    }
    EXPECT_EQ(store.text(Setting::pleasingAlertTune), c.tuneReset ? kDefaultTune : kCustomTune);
    // The list on screen must show the value that the check wrote.
    EXPECT_EQ(view.selected("cb_lowCellAlert"), store.get(Setting::lowCellAlert));  // lists rewritten
  }
}

TEST_F(EditorAlertPage, ReminderRules) {
  loadEverythingOn(177);
  // With no reminder interval, the check clears the timeout (5 before).
  store.set(Setting::reminderAlertInterval, 0);
  leave();
  EXPECT_EQ(store.get(Setting::reminderAlertTimeout), 0);

  // A chirp reminder chirps by default on the types with the reminder lists.
  loadEverythingOn(177);
  // On type 177 a chirp reminder (duration 0) sets reminder alert 9 and tone 10. The tone is one
  // above the alert, as in StoreRules (10 to 11, 2 to 3).
  store.set(Setting::reminderAlertDuration, 0);
  leave();
  EXPECT_EQ(store.get(Setting::defaultReminderAlert), 9);
  EXPECT_EQ(store.get(Setting::defaultReminderAlertTone), 10);
  EXPECT_EQ(view.selected("cb_defaultReminderAlert"), 9);

  // Type 34 has no reminder lists (see LayoutByPagerType), so the alert set by loadEverythingOn,
  // 3, stays.
  loadEverythingOn(34);
  store.set(Setting::reminderAlertDuration, 0);
  leave();
  EXPECT_EQ(store.get(Setting::defaultReminderAlert), 3);
}

TEST_F(EditorAlertPage, ReminderTimeoutShorterThanItsIntervalIsOnlyAWarning) {
  // The interval and timeout are given both as shown text and as item index. Only a timeout that
  // is set and shorter than the interval warns: 10 min with 4 min does, while None, an equal
  // timeout and a longer one do not.
  struct Case {
    const char* interval;
    int intervalItem;
    const char* timeout;
    int timeoutItem;
    bool warned;
  };
  const Case cases[] = {
      {"10 min", 5, "4 min", 3, true},
      {"10 min", 5, "None", 0, false},
      {"10 min", 5, "10 min", 5, false},
      {"4 min", 3, "30 min", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interval) + " / " + c.timeout);
    loadEverythingOn(177);
    // Messages are cleared before and after the picks so only what runVerifyChain reports is
    // compared.
    op.messages.clear();
    pick("cb_reminderAlertInterval", c.intervalItem);
    pick("cb_reminderAlertTimeout", c.timeoutItem);
    op.messages.clear();
    EXPECT_EQ(editor.dispatcher().runVerifyChain(), Result::Ok);
    EXPECT_EQ(op.messages, c.warned ? std::vector<int>{Result::ReminderLongerThanTimeout} : std::vector<int>{});
    // The warning does not fail the store.
    EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);
  }
}

// ---------------------------------------------------------------- store rules

TEST_F(EditorAlertPage, StoreRules) {
  loadEverythingOn(177);
  // Item 10, "No Alert", stores 10 and sets the tone one higher, to 11.
  pick("cb_defaultAlert", 10);  // "No Alert"
  EXPECT_EQ(store.get(Setting::defaultAlert), 10);
  EXPECT_EQ(store.get(Setting::defaultAlertTone), 11);
  pick("cb_defaultReminderAlert", 2);
  EXPECT_EQ(store.get(Setting::defaultReminderAlert), 2);
  EXPECT_EQ(store.get(Setting::defaultReminderAlertTone), 3);
  // Clock No also clears its copy, and Yes sets both values.
  pick("cb_realTimeClock", 0);
  EXPECT_EQ(store.get(Setting::realTimeClock2), 0);
  pick("cb_realTimeClock", 1);
  EXPECT_EQ(store.get(Setting::realTimeClock), 1);
  EXPECT_EQ(store.get(Setting::realTimeClock2), 1);
  pick("cb_individualMessageAlarm", 1);
  EXPECT_EQ(store.get(Setting::individualMessageAlarm), 1);
  pick("cb_oorTime", 9);
  EXPECT_EQ(store.get(Setting::oorTime), 9);
  EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);

  // Without a personal code the alarm list is hidden and stores nothing.
  setCode(1, "       ");
  store.set(Setting::individualMessageAlarm, 0);
  pick("cb_individualMessageAlarm", 1);
  EXPECT_EQ(store.get(Setting::individualMessageAlarm), 0);
  // A list showing no item stores nothing.
  pick("cb_alertFrequency", 3);
  pick("cb_alertFrequency", -1);
  EXPECT_EQ(store.get(Setting::alertFrequency), 3);
}

TEST_F(EditorAlertPage, LongAlertPeriodOnFormat9IsKeptBetween45SecondsAnd60Minutes) {
  // The stored value is the typed minutes × 60 plus the seconds, held between 45 and 3600. For
  // example, 0m10s gives 10 and is raised to 45, 60m30s gives 3630 and is cut to 3600, and 2m5s
  // stays 125.
  struct Case {
    const char* minutes;
    const char* seconds;
    int stored;
  };
  const Case cases[] = {{"0", "10", 45}, {"60", "30", 3600}, {"2", "5", 125}, {"0", "45", 45}, {"60", "0", 3600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.minutes) + "m" + c.seconds + "s");
    loadEverythingOn(177);
    // Version 0x0900 selects format 9, the only format here that computes the period.
    store.set(Setting::codeplugVersion, 0x0900);
    spin("cs_Long_Alert_Period_m", c.minutes);
    spin("cs_Long_Alert_Period_s", c.seconds);
    EXPECT_EQ(store.get(Setting::Long_Alert_Period), c.stored);
    // The spin edits show what was stored.
    EXPECT_EQ(view.text("cs_Long_Alert_Period_m"), std::to_string(c.stored / 60));
    EXPECT_EQ(view.text("cs_Long_Alert_Period_s"), std::to_string(c.stored % 60));
  }
  // Other formats have no long alert period to compute.
  loadEverythingOn(177);
  // On format 8 typing seconds leaves the period at 0.
  store.set(Setting::codeplugVersion, 0x0800);
  store.set(Setting::Long_Alert_Period, 0);
  spin("cs_Long_Alert_Period_s", "10");
  EXPECT_EQ(store.get(Setting::Long_Alert_Period), 0);
}

TEST_F(EditorAlertPage, AStoreNeverTakesAnOlderCodeplugsPeriod) {
  // showCodeplug reloads the period fields from the store, so a store started from an unrelated
  // list writes back 600 and not a value left in the fields.
  loadEverythingOn(177);
  store.set(Setting::codeplugVersion, 0x0900);
  store.set(Setting::Long_Alert_Period, 600);
  editor.showCodeplug();
  pick("cb_vibrator", 0);  // any list of the page
  EXPECT_EQ(store.get(Setting::Long_Alert_Period), 600);
  // Another codeplug loaded: the fields follow it before the next store.
  store.set(Setting::Long_Alert_Period, 1500);
  editor.showCodeplug();
  pick("cb_vibrator", 1);
  EXPECT_EQ(store.get(Setting::Long_Alert_Period), 1500);
}

// ---------------------------------------------------------------- states and layout

TEST_F(EditorAlertPage, EnabledStates) {
  // After the change, refreshAlertPage recomputes the enabled states from the store, and only the
  // listed controls are checked.
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> change;
    std::vector<std::pair<const char*, bool>> enabled;
  };
  auto set = [](std::vector<std::pair<Setting, int>> values) {
    return [=](SettingsStore& s) {
      for (auto [setting, v] : values) s.set(setting, v);
    };
  };
  const Case cases[] = {
      {"all on", set({}),
       {{"cb_alertFrequency", true}, {"cb_programmablePleasingAlert", true}, {"cb_vibrator", true},
        {"cb_keyChirp", true}, {"cb_alarmAlwaysAudible", true}, {"cb_autoOnOffAlert", true},
        {"cb_reminderAlertTimeout", true}, {"cb_oorAlert", true}, {"cb_enableMaildropAlert", false}}},
      {"alerts disabled", set({{Setting::disableAllAlerts, 1}}),
       {{"cb_alertFrequency", false}, {"cb_reminderAlertInterval", false}, {"cb_manualAlertReset", false},
        {"cb_vibrator", false}, {"cb_std4RepeatPeriod", false}, {"cb_alarmAlwaysAudible", true},
        {"cb_internationalDate", true}}},
      {"deaf", set({{Setting::deafPager, 1}}),
       {{"cb_alertFrequency", false}, {"cb_userSelectableAlerts", false}, {"cb_manualAlertReset", false},
        {"cb_keyChirp", false}, {"cb_alarmAlwaysAudible", false}, {"cb_vibrator", false},
        {"cb_reminderAlertInterval", true}}},
      {"no clock", set({{Setting::realTimeClock, 0}}),
       {{"cb_internationalDate", false}, {"cb_autoOnOff", false}, {"cb_autoOnOffAlert", false},
        {"cb_alarmAlwaysAudible", false}}},
      {"Allow Off No", set({{Setting::allowOff, 0}}),
       {{"cb_internationalDate", true}, {"cb_autoAlarmTurnOn", false}, {"cb_autoOnOff", false}}},
      {"no reminder", set({{Setting::reminderAlertInterval, 0}}),
       {{"cb_reminderAlertTimeout", false}, {"cb_reminderAlertDuration", false}}},
      {"user selectable alerts No", set({{Setting::userSelectableAlerts, 0}}),
       {{"cb_programmablePleasingAlert", false}}},
      {"vibrator follows the user changeable alert mode", set({{Setting::userChangableAlertMode, 0}}),
       {{"cb_vibrator", false}}},
      {"no out-of-range time", set({{Setting::oorTime, 0}}),
       {{"cb_oorAlert", false}, {"cb_OutOfRangeSource", false}}},
      {"New Alert Mode: the panel takes over from the default alerts", set({{Setting::newAlertMenu, 1}}),
       {{"cb_defaultAlert", false}, {"cb_defaultReminderAlert", false}, {"cb_fixAlert", true},
        {"cb_defaultReminderAlertPattern", true}}},
      {"with a chirp reminder the panel has nothing to say",
       set({{Setting::newAlertMenu, 1}, {Setting::reminderAlertDuration, 0}}),
       {{"cb_fixAlert", false}, {"cb_defaultReminderAlertMode", false}}},
      {"New Alert Mode No", set({{Setting::newAlertMenu, 0}}),
       {{"cb_defaultAlert", true}, {"cb_defaultReminderAlert", true}, {"cb_fixAlert", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadEverythingOn(177);
    c.change(store);
    alert().refreshAlertPage();
    for (const auto& [control, on] : c.enabled) EXPECT_EQ(view.enabled(control), on) << control;
  }
  // Without a reminder the default reminder alert is shut on the other types
  // too; on the sixteen-code ones "New Alert Mode" No decides it.
  loadEverythingOn(116);
  store.set(Setting::reminderAlertInterval, 0);
  alert().refreshAlertPage();
  EXPECT_FALSE(view.enabled("cb_defaultReminderAlert"));
  // A Mail Drop code lets the maildrop alert be chosen.
  loadEverythingOn(177);
  setCode(2, "0005678", kMailDrop);
  alert().refreshAlertPage();
  EXPECT_TRUE(view.enabled("cb_enableMaildropAlert"));
}

TEST_F(EditorAlertPage, LayoutByPagerType) {
  // The fields are: the number of alert duration items, then whether the reminder lists, key click
  // (with Alarm Always Audible), the private time alert and the default reminder panel are
  // visible.
  struct Case {
    int pagerType;
    std::size_t durations;
    bool reminderLists;
    bool keyClick;
    bool privateTimeAlert;
    bool panel;
  };
  // Of these types, only 177 shows the panel and only 32 hides key click. Types 177 and 146 hide
  // the private time alert.
  const Case cases[] = {
      {177, 3, true, true, false, true},   {146, 3, true, true, false, false}, {116, 3, true, true, true, false},
      {34, 2, false, true, true, false},   {32, 2, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pagerType);
    loadEverythingOn(c.pagerType);
    EXPECT_EQ(view.at("cb_alertDuration").items.size(), c.durations);
    for (const char* list : {"cb_defaultAlert", "cb_reminderAlertDuration", "cb_defaultReminderAlert"})
      EXPECT_EQ(view.visible(list), c.reminderLists) << list;
    EXPECT_EQ(view.visible("cb_keyChirp"), c.keyClick);
    EXPECT_EQ(view.visible("cb_alarmAlwaysAudible"), c.keyClick);
    EXPECT_EQ(view.visible("cb_autoOnOffAlert"), c.privateTimeAlert);
    EXPECT_EQ(view.visible("pnl_defaultReminder"), c.panel);
  }
  // The converter offers the reminder lists on every type.
  loadEverythingOn(34);
  // With converterMode 0 the lists are reloaded, and type 34 gains the third duration and the
  // reminder lists that its layout otherwise lacks.
  editor.context().converterMode = 0;
  alert().loadAlertLists();
  EXPECT_EQ(view.at("cb_alertDuration").items.size(), 3u);
  EXPECT_TRUE(view.visible("cb_defaultAlert"));
}

// ---------------------------------------------------------------- the pleasing alert editor

TEST_F(EditorAlertPage, ChoosingCustomOpensTheEditorAfterItsNotice) {
  loadEverythingOn(177);
  // The option starts at "Default", so picking item 1 is a change to "Custom": it stores the
  // value, shows one information box and then opens the editor.
  store.set(Setting::programmablePleasingAlert, 0);
  alert().showAlertPage();
  pick("cb_programmablePleasingAlert", 1);
  EXPECT_EQ(store.get(Setting::programmablePleasingAlert), 1);
  ASSERT_EQ(op.boxes.size(), 1u);
  EXPECT_EQ(op.boxes[0].text, "Test When Alert Combo Change");
  EXPECT_EQ(op.boxes[0].caption, "INFORMATION");
  EXPECT_EQ(op.dialogs, std::vector<PageDialog>{PageDialog::PleasingAlertEditor});

  // The store after the editor closed, and a store before a page change,
  // find the list as stored: nothing opens again.
  alert().pleasingAlertEditorClosed();
  editor.dispatcher().commitAndValidate(fieldIdOf("cb_programmablePleasingAlert"));
  EXPECT_EQ(op.dialogs.size(), 1u);
  EXPECT_EQ(op.boxes.size(), 1u);

  // Entering the list while it shows "Custom" opens the editor.
  editor.dispatcher().onEnter(kPleasingAlertField, ControlClass::ComboBox);
  EXPECT_EQ(op.dialogs.size(), 2u);
  // Back to "Default": the editor opens without the notice.
  pick("cb_programmablePleasingAlert", 0);
  EXPECT_EQ(op.dialogs.size(), 3u);
  EXPECT_EQ(op.boxes.size(), 1u);
  // Entering it while it shows "Default" opens nothing.
  editor.dispatcher().onEnter(kPleasingAlertField, ControlClass::ComboBox);
  EXPECT_EQ(op.dialogs.size(), 3u);
}

TEST_F(EditorAlertPage, WithoutUserSelectableAlertsTheEditorStaysShut) {
  // loadEverythingOn left the option at "Custom", yet with User Selectable Alerts No, entering the
  // list opens nothing.
  loadEverythingOn(177);
  store.set(Setting::userSelectableAlerts, 0);
  alert().showAlertPage();
  editor.dispatcher().setActivePage(kAlertPage);
  editor.dispatcher().onEnter(kPleasingAlertField, ControlClass::ComboBox);
  EXPECT_TRUE(op.dialogs.empty());
}

// ---------------------------------------------------------------- the clock copy

// The codec writes both clock bits from realTimeClock; a codeplug whose
// copy bit was never set keeps its clock options through the check.
TEST_F(EditorAlertPage, TheClockCopyFollowsTheClockOnDecode) {
  // A type 177 image holding only the clock bit. The decode must still report both realTimeClock
  // and its copy as 1.
  testing::ImageBuilder image(177);
  image.put(0x076, {0x06});  // alerts on, not deaf
  image.put(0x077, {0x20});  // the clock bit alone, its copy (bit 3) clear
  ASSERT_EQ(image.decode(), Result::Ok);
  EXPECT_EQ(image.get(Setting::realTimeClock), 1);
  EXPECT_EQ(image.get(Setting::realTimeClock2), 1);

  // The options that "the clock copy alone No" clears in the check test (low cell alert, auto
  // alarm turn on) stay on after the check for this decoded codeplug.
  codeplug.store = image.store();
  load(177);
  for (Setting s : {Setting::lowCellAlert, Setting::autoAlarmTurnOn}) store.set(s, 1);
  leave();
  EXPECT_EQ(store.get(Setting::lowCellAlert), 1);
  EXPECT_EQ(store.get(Setting::autoAlarmTurnOn), 1);
}

}  // namespace
}  // namespace kpps

/*
 * Keeps the Alert page's settings and controls in step. storeField copies one list's item into the
 * store, with any side settings, and folds the two spin edits into the long alert period. It then
 * runs verifyAlertPage's resets and redisplays. showAlertPage pushes every stored value into the
 * lists and spin edits and ends in refreshAlertPage, which only sets enabled states.
 * loadAlertLists sets items and visibility by pager type. The pleasing alert editor is opened
 * later through the operator, and closing it runs storeField again.
 */
#include "editor/alert_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "app/messages.h"
#include "codeplug/pager_types.h"
#include "editor/alert_tones.h"
#include "editor/alert_lists.h"
#include "editor/code_tests.h"
#include "editor/field_table.h"
#include "editor/page_indexes.h"
#include "editor/pager_groups.h"

namespace kpps {
namespace {

constexpr int kNo = 0;
constexpr int kYes = 1;
constexpr int kNone = 0;        // "None" of the reminder and out-of-range times
constexpr int kChirp = 0;       // "Chirp" of the reminder duration
constexpr int kChirpAlert = 9;  // "Chirp" of the default alert lists
constexpr int kCustom = 1;      // "Custom" pleasing alert
// The major codeplug format version that carries the long alert period; for any other version
// storeLongAlertPeriod ignores the spin edits.
constexpr int kFormatWithLongAlert = 9;

// Names of the minutes and seconds spin edits that together make Long_Alert_Period.
constexpr char kPeriodMinutes[] = "cs_Long_Alert_Period_m";
constexpr char kPeriodSeconds[] = "cs_Long_Alert_Period_s";

// Group A and group B of the enabled states: what "Disable All Alerts" shuts.
constexpr std::array kAlertLists = {"cb_alertFrequency",        "cb_alertDuration",         "cb_defaultAlert",
                                    "cb_userChangableAlertMode", "cb_userSelectableAlerts", "cb_programmablePleasingAlert",
                                    "cb_reminderAlertInterval", "cb_reminderAlertTimeout",  "cb_reminderAlertDuration",
                                    "cb_defaultReminderAlert",  "cb_enableMaildropAlert"};
// Switched off together with kAlertLists while alerts are disabled, and switched back on together
// before the later rules of refreshAlertPage narrow them again.
constexpr std::array kAlertOptions = {"cb_manualAlertReset", "cb_lowCellAlert",   "cb_keyChirp",
                                      "cb_alarmAlwaysAudible", "cb_autoOnOffAlert", "cb_oorAlert"};
// The default reminder panel of the pagers with per-code alert columns.
constexpr std::array kReminderPanel = {"cb_fixAlert", "cb_defaultReminderVibMode", "cb_defaultReminderCrescendoMode",
                                       "cb_defaultReminderAlertMode", "cb_defaultReminderAlertPattern"};
// The panel holding kReminderPanel; loadAlertLists shows it only for the ModelCaption group.
constexpr char kReminderPanelName[] = "pnl_defaultReminder";

// A spin edit's text as a whole number; anything else counts as 0.
int spinValue(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars must succeed and also consume the whole text: "12" gives 12, while "12s" or an
  // empty text gives 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

AlertPage::AlertPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op)
    : store_(store), view_(view), context_(context), operator_(op) {
  // The fixed items go in once, at construction; the pager-dependent "Alert Duration" items wait
  // for loadAlertLists.
  fillAlertLists(view_);
}

bool AlertPage::reminderTypes() const {
  // Any converter mode other than off counts as a reminder type, whatever the pager type.
  return inTypeSet(pagerType(), kReminderAlerts) || context_.converterMode != kConverterOff;
}

void AlertPage::clear(const char* control, Setting setting) {
  // The setting and its list are reset together to item 0, so the view never shows a value the
  // store no longer holds.
  store_.set(setting, 0);
  view_.setSelected(control, 0);
}

// Puts back the sixteen default notes; the check calls it whenever pleasing alerts are shut off.
void AlertPage::resetPleasingTune() { store_.setText(Setting::pleasingAlertTune, defaultPleasingAlertTune()); }

// ---------------------------------------------------------------- enter and store

void AlertPage::enterField(int fieldId, ControlClass) {
  // Showing first makes the list match the store, so the Custom test below reads the stored
  // choice.
  showAlertPage();
  // Entering the field while Custom is already chosen and user-selectable alerts are on opens the
  // editor again, after the enter has finished.
  if (fieldId == kPleasingAlertField && view_.selected("cb_programmablePleasingAlert") == kCustom &&
      store_.get(Setting::userSelectableAlerts) == kYes)
    operator_.openDialogLater(PageDialog::PleasingAlertEditor);
}

int AlertPage::storeField(int fieldId) {
  // Read before storeControl: once the item is stored, the list equals the store and a change
  // could no longer be seen; a list with no item (-1) never counts as changed.
  const int chosen = view_.selected("cb_programmablePleasingAlert");
  // Only the operator's choice opens the editor: the store after it closes,
  // or before a page change, finds the list as stored.
  const bool pleasingChanged = fieldId == kPleasingAlertField && chosen >= 0 &&
                               chosen != store_.get(Setting::programmablePleasingAlert);
  // The order matters: the list is stored, the period is folded in, the resets are applied, and
  // only then is everything redisplayed from the store.
  storeControl(fieldId);
  storeLongAlertPeriod();
  verifyAlertPage();
  showAlertPage();
  if (pleasingChanged) {
    // The information box appears only for a new choice of Custom with user-selectable alerts on;
    // the editor opens for any change.
    if (store_.get(Setting::userSelectableAlerts) == kYes && chosen == kCustom)
      operator_.showBox(informationBox("Test When Alert Combo Change"));
    operator_.openDialogLater(PageDialog::PleasingAlertEditor);
  }
  // Always Ok: none of these steps refuses the value.
  return Result::Ok;
}

// The second storeField finds the list equal to the store, so pleasingChanged is false and the
// editor stays closed; its result is recorded in the context.
void AlertPage::pleasingAlertEditorClosed() { context_.lastStoreResult = storeField(kPleasingAlertField); }

void AlertPage::storeControl(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  // Only combo boxes of this page are handled; any other field id, including an unknown one,
  // stores nothing.
  if (!f || f->page != kAlertPage || f->controlClass != ControlClass::ComboBox) return;
  const auto setting = findSetting(f->setting);
  const int item = view_.selected(f->control);
  if (!setting || item < 0) return;  // a list showing no item stores nothing
  switch (*setting) {
    case Setting::defaultAlert:
      // The tone settings count from 1 where the list counts from 0: item 0 stores tone 1.
      store_.set(Setting::defaultAlertTone, item + 1);
      break;
    case Setting::defaultReminderAlert:
      store_.set(Setting::defaultReminderAlertTone, item + 1);
      break;
    case Setting::realTimeClock:
      // The clock choice is mirrored into realTimeClock2, which verifyAlertPage reads for its
      // second group of resets.
      store_.set(Setting::realTimeClock2, item);
      break;
    case Setting::individualMessageAlarm:  // hidden without a personal code
      // With no personal code the list is hidden, so its item is not stored.
      if (!personalCodeExists(store_, context_)) return;
      break;
    default:
      break;
  }
  // Every case that reaches here also stores the item under the field's own setting.
  store_.set(*setting, item);
}

// Minutes and seconds of the two spin edits, kept within 45 s and 60 min.
void AlertPage::storeLongAlertPeriod() {
  // Codeplugs of any other format major keep their stored period untouched.
  if (formatVersionMajor(store_) != kFormatWithLongAlert) return;
  const int seconds = spinValue(view_.text(kPeriodMinutes)) * 60 + spinValue(view_.text(kPeriodSeconds));
  // Example: minutes "2" and seconds "30" give 150 s; "0" and "10" give 10, raised to 45; "70" and
  // "0" give 4200, cut to 3600.
  store_.set(Setting::Long_Alert_Period, std::clamp(seconds, kShortestLongAlert, kLongestLongAlert));
}

// ---------------------------------------------------------------- check

int AlertPage::verifyAlertPage() {
  const bool firstModel = inTypeSet(pagerType(), kFirstModel);
  const bool personal = personalCodeExists(store_, context_);

  // Without the clock nothing that needs the time of day stays on.
  if (store_.get(Setting::realTimeClock) == kNo) {
    clear("cb_internationalDate", Setting::internationalDate);
    clear("cb_showTimeStamp", Setting::showTimeStamp);
    // Turning the clock off also writes realTimeClock2 off, so the realTimeClock2 block further
    // down runs in the same pass.
    store_.set(Setting::realTimeClock2, kNo);
    if (personal) clear("cb_individualMessageAlarm", Setting::individualMessageAlarm);
    clear("cb_autoAlarmTurnOn", Setting::autoAlarmTurnOn);
    clear("cb_autoOnOff", Setting::autoOnOff);
    clear("cb_autoOnOffAlert", Setting::autoOnOffAlert);
    // First-model pagers keep alarmAlwaysAudible; loadAlertLists hides that list on them.
    if (!firstModel) clear("cb_alarmAlwaysAudible", Setting::alarmAlwaysAudible);
  }

  // Disable All Alerts returns every alert option below to item 0, in the store and in its list.
  if (alertsDisabled()) {
    clear("cb_userChangableAlertMode", Setting::userChangableAlertMode);
    clear("cb_userSelectableAlerts", Setting::userSelectableAlerts);
    clear("cb_programmablePleasingAlert", Setting::programmablePleasingAlert);
    clear("cb_enableMaildropAlert", Setting::enableMaildropAlert);
    clear("cb_manualAlertReset", Setting::manualAlertReset);
    clear("cb_autoOnOffAlert", Setting::autoOnOffAlert);
    clear("cb_oorAlert", Setting::oorAlert);
    clear("cb_vibrator", Setting::vibrator);
    clear("cb_lowCellAlert", Setting::lowCellAlert);
    // "Silent OTA Programming" of the Password / OTA page: a silent pager cannot signal it.
    store_.set(Setting::silentRFProgramming, kNo);
    if (!firstModel) {
      clear("cb_keyChirp", Setting::keyChirp);
      // alarmAlwaysAudible keeps its stored value; its list is only brought back in line with it.
      view_.setSelected("cb_alarmAlwaysAudible", store_.get(Setting::alarmAlwaysAudible));
    }
    resetPleasingTune();
  }

  // Clearing the timeout here also stops the warning at the end from firing for a reminder that is
  // off.
  if (store_.get(Setting::reminderAlertInterval) == kNone)
    clear("cb_reminderAlertTimeout", Setting::reminderAlertTimeout);

  if (reminderTypes() && store_.get(Setting::reminderAlertDuration) == kChirp) {
    // A chirp reminder forces the default reminder alert to item 9 and its tone to 10, following
    // storeControl's item-plus-one rule.
    store_.set(Setting::defaultReminderAlert, kChirpAlert);
    store_.set(Setting::defaultReminderAlertTone, kChirpAlert + 1);
    view_.setSelected("cb_defaultReminderAlert", kChirpAlert);
  }

  if (store_.get(Setting::realTimeClock2) == kNo) {
    clear("cb_lowCellAlert", Setting::lowCellAlert);
    clear("cb_individualMessageAlarm", Setting::individualMessageAlarm);
    clear("cb_autoAlarmTurnOn", Setting::autoAlarmTurnOn);
  }

  if (store_.get(Setting::autoOnOff) == kNo) clear("cb_autoOnOffAlert", Setting::autoOnOffAlert);
  if (store_.get(Setting::oorTime) == kNone) clear("cb_oorAlert", Setting::oorAlert);
  // Turning off user-selectable alerts drops the pleasing alert choice and the custom tune with
  // it.
  if (store_.get(Setting::userSelectableAlerts) == kNo) {
    clear("cb_programmablePleasingAlert", Setting::programmablePleasingAlert);
    resetPleasingTune();
  }
  // A zero repeat period clears the pulse duration as well.
  if (store_.get(Setting::std4RepeatPeriod) == 0) clear("cb_std4PulseDuration", Setting::std4PulseDuration);

  // A timeout shorter than the interval never lets a reminder sound; the
  // operator is told, and may leave the page all the same.
  const int timeout = store_.get(Setting::reminderAlertTimeout);
  // The item indices are compared directly: interval 3 with timeout 2 warns, while a timeout of 0
  // ("None") never does.
  if (timeout != kNone && timeout < store_.get(Setting::reminderAlertInterval))
    operator_.showMessage(Result::ReminderLongerThanTimeout);

  // Always Ok, and recorded as the last store result, so the verify chain goes on.
  context_.lastStoreResult = Result::Ok;
  return Result::Ok;
}

// ---------------------------------------------------------------- show and refresh

// "New Alert Mode" on the pagers with per-code alerts: the codes' own
// columns take over from the default alerts, and the default reminder
// panel only matters while the reminder is more than a chirp.
void AlertPage::applyNewAlertMode() {
  // Other pager types have no per-code alert columns, so their default lists are left to
  // refreshAlertPage alone.
  if (!sixteenCodeOrConverter(store_, context_)) return;
  const bool newAlertMode = store_.get(Setting::newAlertMenu) == kYes;
  view_.setEnabled("cb_defaultAlert", !newAlertMode);
  view_.setEnabled("cb_defaultReminderAlert", !newAlertMode);
  // The panel opens only in New Alert Mode with a reminder longer than a chirp.
  const bool panel = newAlertMode && store_.get(Setting::reminderAlertDuration) != kChirp;
  for (const char* list : kReminderPanel) view_.setEnabled(list, panel);
}

void AlertPage::refreshAlertPage() {
  const int type = pagerType();
  const bool firstModel = inTypeSet(type, kFirstModel);
  const bool disabled = alertsDisabled();
  const bool clock = store_.get(Setting::realTimeClock) == kYes;
  auto enable = [this](auto lists, bool on) {
    for (const char* list : lists) view_.setEnabled(list, on);
  };

  if (disabled) {
    enable(kAlertLists, false);
    enable(kAlertOptions, false);
    // With alerts disabled every list is switched off; on pagers other than the first model,
    // alarmAlwaysAudible then follows the clock alone.
    if (!firstModel) view_.setEnabled("cb_alarmAlwaysAudible", clock);
    if (store_.get(Setting::newAlertMenu) == kYes) enable(kReminderPanel, false);
  } else {
    enable(kAlertLists, true);
    enable(kAlertOptions, true);
    // Runs after the blanket enable so it can switch the default alert lists back off.
    applyNewAlertMode();
  }

  // On the Secure group the out-of-range source only matters when an out-of-range time is set.
  if (inPagerGroup(type, PagerGroup::Secure))
    view_.setEnabled("cb_OutOfRangeSource", store_.get(Setting::oorTime) != kNone);

  if (deaf() || disabled) {
    for (const char* list : {"cb_alertFrequency", "cb_userChangableAlertMode", "cb_userSelectableAlerts",
                             "cb_programmablePleasingAlert"})
      view_.setEnabled(list, false);
  } else {
    // Pleasing alert choice follows user-selectable alerts only while the pager is neither deaf
    // nor silenced.
    view_.setEnabled("cb_programmablePleasingAlert", store_.get(Setting::userSelectableAlerts) == kYes);
  }

  if (!disabled) {
    const bool reminder = store_.get(Setting::reminderAlertInterval) != kNone;
    // The reminder lists follow the interval. The applyNewAlertMode call below then switches
    // cb_defaultReminderAlert off again in New Alert Mode, which is why it is called a second
    // time.
    for (const char* list : {"cb_reminderAlertTimeout", "cb_reminderAlertDuration", "cb_defaultReminderAlert"})
      view_.setEnabled(list, reminder);
    view_.setEnabled("cb_enableMaildropAlert", mailDropCodeExists(store_, context_));
    view_.setEnabled("cb_manualAlertReset", !deaf());
    applyNewAlertMode();

    view_.setEnabled("cb_keyChirp", !deaf() && !firstModel);
    view_.setEnabled("cb_alarmAlwaysAudible", !deaf() && clock);
  }

  const bool allowOff = store_.get(Setting::allowOff) == kYes;
  // The clock lists are set whatever Disable All Alerts holds.
  for (const char* list : {"cb_internationalDate", "cb_showTimeStamp", "cb_individualMessageAlarm"})
    view_.setEnabled(list, clock);
  view_.setEnabled("cb_autoAlarmTurnOn", clock && allowOff);
  view_.setEnabled("cb_autoOnOff", clock && allowOff);
  // With alerts disabled and the clock on, this list stays off as set above; otherwise it follows
  // the clock and allowOff.
  if (!disabled || !clock) view_.setEnabled("cb_autoOnOffAlert", clock && allowOff);

  if (!disabled && store_.get(Setting::oorTime) == kNone) view_.setEnabled("cb_oorAlert", false);

  const bool quiet = deaf() || disabled;
  // The vibrator list also needs the operator to be able to change the alert mode.
  view_.setEnabled("cb_vibrator", !quiet && store_.get(Setting::userChangableAlertMode) == kYes);
  view_.setEnabled("cb_std4RepeatPeriod", !quiet);
  view_.setEnabled("cb_std4PulseDuration", !quiet);
}

void AlertPage::showAlertPage() {
  // Every list of alertLists is selected from the store first, so refreshAlertPage decides its
  // states on values that are shown.
  for (const auto& [control, setting] : alertLists()) view_.setSelected(control, store_.get(setting));
  // The spin edits always show the stored period, so that a store on this
  // page computes it from what is shown and never from an older codeplug's.
  const int period = store_.get(Setting::Long_Alert_Period);
  // Example: a stored 150 shows as 2 minutes and 30 seconds.
  view_.setText(kPeriodMinutes, std::to_string(period / 60));
  view_.setText(kPeriodSeconds, std::to_string(period % 60));
  refreshAlertPage();
}

void AlertPage::loadAlertLists() {
  const int type = pagerType();
  const bool reminders = reminderTypes();
  view_.setItems("cb_alertDuration", alertDurationItems(reminders));
  for (const char* list : {"cb_defaultAlert", "cb_reminderAlertDuration", "cb_defaultReminderAlert"})
    view_.setVisible(list, reminders);
  const bool firstModel = inTypeSet(type, kFirstModel);
  view_.setVisible("cb_keyChirp", !firstModel);
  view_.setVisible("cb_alarmAlwaysAudible", !firstModel);
  // The auto on/off alert list is hidden on the SixteenCode group.
  view_.setVisible("cb_autoOnOffAlert", !inPagerGroup(type, PagerGroup::SixteenCode));
  view_.setVisible(kReminderPanelName, inPagerGroup(type, PagerGroup::ModelCaption));
}

}  // namespace kpps

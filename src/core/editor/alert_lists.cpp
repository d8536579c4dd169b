/*
 * Supplies the alert page's drop-down lists: a table linking each list control's name to the
 * setting it edits, and the fixed item texts that fillAlertLists loads into an EditorView. Every
 * control in the fixed table gets its items in one pass, and cb_alertDuration is filled afterwards
 * from alertDurationItems, whose length depends on whether the 30-second choice is offered. The
 * control names are the join between both tables and the view, so a renamed control must change in
 * each place.
 */
#include "editor/alert_lists.h"

#include <array>

namespace kpps {
namespace {

using Items = std::vector<std::string>;

// Shared by every yes/no list; No comes first, as item 0.
const Items kNoYes = {"No", "Yes"};
// Shared by the reminder interval and reminder timeout lists, so both offer the same times in the
// same order.
const Items kReminderTimes = {"None", "2 min", "3.07 min", "4 min", "5.07 min", "10 min", "15.07 min", "30 min"};

// Control name to setting for every alert list, cb_alertDuration included even though its items
// are not in fixedLists; alertLists hands the pairs out in this order.
constexpr std::array kLists = {
    std::pair{"cb_disableAllAlerts", Setting::disableAllAlerts},
    std::pair{"cb_alertFrequency", Setting::alertFrequency},
    std::pair{"cb_alertDuration", Setting::alertDuration},
    std::pair{"cb_defaultAlert", Setting::defaultAlert},
    std::pair{"cb_userChangableAlertMode", Setting::userChangableAlertMode},
    std::pair{"cb_userSelectableAlerts", Setting::userSelectableAlerts},
    std::pair{"cb_programmablePleasingAlert", Setting::programmablePleasingAlert},
    std::pair{"cb_reminderAlertInterval", Setting::reminderAlertInterval},
    std::pair{"cb_reminderAlertTimeout", Setting::reminderAlertTimeout},
    std::pair{"cb_reminderAlertDuration", Setting::reminderAlertDuration},
    std::pair{"cb_defaultReminderAlert", Setting::defaultReminderAlert},
    std::pair{"cb_enableMaildropAlert", Setting::enableMaildropAlert},
    std::pair{"cb_manualAlertReset", Setting::manualAlertReset},
    std::pair{"cb_lowCellAlert", Setting::lowCellAlert},
    std::pair{"cb_keyChirp", Setting::keyChirp},
    std::pair{"cb_alarmAlwaysAudible", Setting::alarmAlwaysAudible},
    std::pair{"cb_realTimeClock", Setting::realTimeClock},
    std::pair{"cb_internationalDate", Setting::internationalDate},
    std::pair{"cb_showTimeStamp", Setting::showTimeStamp},
    std::pair{"cb_individualMessageAlarm", Setting::individualMessageAlarm},
    std::pair{"cb_autoAlarmTurnOn", Setting::autoAlarmTurnOn},
    std::pair{"cb_autoOnOff", Setting::autoOnOff},
    std::pair{"cb_autoOnOffAlert", Setting::autoOnOffAlert},
    std::pair{"cb_oorTime", Setting::oorTime},
    std::pair{"cb_oorAlert", Setting::oorAlert},
    std::pair{"cb_OutOfRangeSource", Setting::OutOfRangeSource},
    std::pair{"cb_vibrator", Setting::vibrator},
    std::pair{"cb_std4RepeatPeriod", Setting::std4RepeatPeriod},
    std::pair{"cb_std4PulseDuration", Setting::std4PulseDuration},
    std::pair{"cb_fixAlert", Setting::fixAlert},
    std::pair{"cb_defaultReminderVibMode", Setting::defaultReminderVibMode},
    std::pair{"cb_defaultReminderCrescendoMode", Setting::defaultReminderCrescendoMode},
    std::pair{"cb_defaultReminderAlertMode", Setting::defaultReminderAlertMode},
    std::pair{"cb_defaultReminderAlertPattern", Setting::defaultReminderAlertPattern},
};

// Built once, on the first call, as a function-local static, so the reference it returns stays
// valid for the rest of the program. The alert duration list is left out because its items vary.
const std::vector<std::pair<const char*, Items>>& fixedLists() {
  static const std::vector<std::pair<const char*, Items>> lists = {
      {"cb_disableAllAlerts", kNoYes},
      {"cb_alertFrequency", {"3.84 KHz", "3.2  KHz", "3.0  KHz", "2.7  KHz", "2.5  KHz", "1.37 KHz", "1.24 KHz"}},
      {"cb_defaultAlert", {"STD", "PL1", "PL2", "PL3", "PL4", "PL5", "PL6", "PL7", "STD & VIB", "Chirp", "No Alert"}},
      {"cb_userChangableAlertMode", kNoYes},
      {"cb_userSelectableAlerts", kNoYes},
      {"cb_programmablePleasingAlert", {"Default", "Custom"}},
      {"cb_reminderAlertInterval", kReminderTimes},
      {"cb_reminderAlertTimeout", kReminderTimes},
      {"cb_reminderAlertDuration", {"Chirp", "2 sec", "12 sec", "30 sec"}},
      {"cb_defaultReminderAlert",
       {"STD", "PL1", "PL2", "PL3", "PL4", "PL5", "PL6", "PL7", "STD&VIB", "Chirp", "No Alert"}},
      {"cb_enableMaildropAlert", kNoYes},
      {"cb_manualAlertReset", kNoYes},
      {"cb_lowCellAlert", kNoYes},
      {"cb_keyChirp", kNoYes},
      {"cb_alarmAlwaysAudible", kNoYes},
      {"cb_realTimeClock", kNoYes},
      {"cb_internationalDate", kNoYes},
      {"cb_showTimeStamp", kNoYes},
      {"cb_individualMessageAlarm", kNoYes},
      {"cb_autoAlarmTurnOn", kNoYes},
      {"cb_autoOnOff", kNoYes},
      {"cb_autoOnOffAlert", kNoYes},
      {"cb_oorTime",
       {"None", "32 sec", "64 sec", "2 min", "3.07 min", "4 min", "5.07 min", "6 min", "10 min", "15.07 min"}},
      {"cb_oorAlert", kNoYes},
      {"cb_OutOfRangeSource", {"POCSAG SYNC", "Home ID"}},
      {"cb_vibrator", kNoYes},
      {"cb_std4RepeatPeriod", {"1 sec", "2 sec"}},
      {"cb_std4PulseDuration", {"1/16 sec", "1/8 sec"}},
      {"cb_fixAlert", {"Non Fix", "Fix"}},
      {"cb_defaultReminderVibMode", {"Continuous", "Interrupted"}},
      {"cb_defaultReminderCrescendoMode", {"General", "Escalating"}},
      {"cb_defaultReminderAlertMode", {"Alert Mode", "Alert & VIB", "VIB > Alert", "Vibrate", "Chirp", "Silent"}},
      {"cb_defaultReminderAlertPattern",
       {"STD", "PL1", "PL2", "PL3", "PL4", "PL5", "PL6", "PL7", "PL8", "UG1", "UG2", "UG3", "UG4", "UG5", "UG6",
        "UG7"}},
  };
  return lists;
}

}  // namespace

// The span views the constexpr table itself, so it never dangles, and callers can read the pairs
// but not change them.
std::span<const std::pair<const char*, Setting>> alertLists() { return kLists; }

// Fixed lists first, then the duration list in its short, two-item form; to offer 30 seconds a
// caller sets cb_alertDuration again with alertDurationItems(true).
void fillAlertLists(EditorView& view) {
  for (const auto& [control, items] : fixedLists()) view.setItems(control, items);
  view.setItems("cb_alertDuration", alertDurationItems(false));
}

// The two base durations, with 30 sec appended only when asked. Unlike the
// cb_reminderAlertDuration list it has no leading Chirp, so item 1 is 12 sec here but 2 sec there.
std::vector<std::string> alertDurationItems(bool thirtySeconds) {
  if (thirtySeconds) return {"2 sec", "12 sec", "30 sec"};
  return {"2 sec", "12 sec"};
}

}  // namespace kpps

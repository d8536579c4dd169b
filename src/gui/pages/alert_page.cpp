/*
 * Builds the Alert page in three columns of group boxes: alerts; reminder and out of range; and
 * the real time clock. Each table row gives a control name, a caption and a width in characters,
 * and rowGroup turns every row into a labelled control. Two groups extend their grids below the
 * table rows. One adds a panel of further reminder lists, and the other adds a long alert duration
 * row of minute and second boxes.
 */
#include "pages/alert_page.h"

#include <span>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "pages/captioned_rows.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

// Every name starts with cb_, so addRows makes each one a list; the number sets its width in
// characters.
constexpr CaptionedRow kAlertRows[] = {
    {"cb_disableAllAlerts", "Disable All Alerts", 5},
    {"cb_alertFrequency", "Alert Frequency", 8},
    {"cb_alertDuration", "Alert Duration", 7},
    {"cb_defaultAlert", "Default Alert", 9},
    {"cb_userChangableAlertMode", "User Changeable Alert Mode", 5},
    {"cb_userSelectableAlerts", "User Selectable Alerts", 5},
    {"cb_programmablePleasingAlert", "Programmable Pleasing Alert", 7},
    {"cb_enableMaildropAlert", "Enable MailDrop Alert", 5},
    {"cb_manualAlertReset", "Manual Alert Reset", 5},
    {"cb_lowCellAlert", "Low Battery Alert", 5},
    {"cb_keyChirp", "Key Click", 5},
    {"cb_vibrator", "Vibrator", 5},
    {"cb_std4RepeatPeriod", "Function 4 Repeat Period", 6},
    {"cb_std4PulseDuration", "Function 4 Tone Pulse", 8},
};

constexpr CaptionedRow kReminderRows[] = {
    {"cb_reminderAlertInterval", "Reminder Alert Interval", 9},
    {"cb_reminderAlertTimeout", "Reminder Alert Timeout", 9},
    {"cb_reminderAlertDuration", "Reminder Alert Duration", 7},
    {"cb_defaultReminderAlert", "Default Reminder Alert", 9},
};

// These rows go into the grid of the pnl_defaultReminder panel rather than into the group's grid.
constexpr CaptionedRow kReminderPanelRows[] = {
    {"cb_fixAlert", "Fix Reminder Alert", 8},
    {"cb_defaultReminderVibMode", "Default Reminder Vibrate Mode", 11},
    {"cb_defaultReminderCrescendoMode", "Default Reminder Escalating Mode", 11},
    {"cb_defaultReminderAlertMode", "Default Reminder Alert Mode", 11},
    {"cb_defaultReminderAlertPattern", "Default Reminder Alert Pattern", 5},
};

constexpr CaptionedRow kClockRows[] = {
    {"cb_realTimeClock", "Real Time Clock", 5},
    {"cb_internationalDate", "International Date <DD/MM/YY>", 5},
    {"cb_showTimeStamp", "Show Time Stamp", 5},
    {"cb_individualMessageAlarm", "Individual Message Alarm", 5},
    {"cb_autoAlarmTurnOn", "Auto Alarm Turn On", 5},
    {"cb_alarmAlwaysAudible", "Alarm Always Audible", 5},
    {"cb_autoOnOff", "Private Time", 5},
    {"cb_autoOnOffAlert", "Private Time Alert", 5},
};

constexpr CaptionedRow kRangeRows[] = {
    {"cb_oorTime", "Out Of Range Time", 9},
    {"cb_oorAlert", "Out Of Range Alert", 5},
    {"cb_OutOfRangeSource", "Out Of Range Source", 12},
};

// The reminder lists, and under them the panel of the pagers with per-code alerts.
QGroupBox* reminderGroup(QWidget* page) {
  auto* box = rowGroup(page, "gb_reminderAlert", "Reminder Alert", kReminderRows);
  // Reuses the grid that rowGroup gave the box, so the panel comes after the table rows.
  auto* g = qobject_cast<QGridLayout*>(box->layout());
  auto* panel = new QWidget(box);
  panel->setObjectName("pnl_defaultReminder");
  auto* rows = new QGridLayout(panel);
  // Zero margins keep the panel from adding an inset of its own to the rows beneath the group's
  // rows.
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setHorizontalSpacing(8);
  addRows(rows, panel, kReminderPanelRows);
  // The panel takes the next free row and spans both the caption column and the control column.
  g->addWidget(panel, g->rowCount(), 0, 1, 2);
  return box;
}

// "Long Alert Duration": minutes and seconds, each 0 to 60.
QGroupBox* outOfRangeGroup(QWidget* page) {
  auto* box = rowGroup(page, "gb_outOfRange", "Out Of Range and Long Alert", kRangeRows);
  auto* g = qobject_cast<QGridLayout*>(box->layout());
  const QString hint = "Enter 0~60 (Max. 45sec~60min)";
  auto* minutes = spin(box, "cs_Long_Alert_Period_m", 0, 60);
  auto* seconds = spin(box, "cs_Long_Alert_Period_s", 0, 60);
  auto* duration = new QHBoxLayout;
  duration->setSpacing(4);
  // Each spin box gets the hint and a unit label as its buddy, minutes first and then seconds.
  for (auto [field, unit] : {std::pair{minutes, "m"}, std::pair{seconds, "s"}}) {
    field->setToolTip(hint);
    duration->addWidget(field);
    auto* unitLabel = new QLabel(unit, box);
    unitLabel->setBuddy(field);
    duration->addWidget(unitLabel);
  }
  duration->addStretch();
  // The row comes after the table rows; its caption's buddy is the minutes box, and the boxes with
  // their units fill column 1.
  const int at = g->rowCount();
  QLabel* l = label(box, "lb_Long_Alert_Period", "Long Alert Duration");
  l->setBuddy(minutes);
  g->addWidget(l, at, 0);
  g->addLayout(duration, at, 1);
  return box;
}

}  // namespace

// Each column stacks its groups from the top, with the space left beneath them; the last stretch
// keeps the columns to the left.
void buildAlertPage(QWidget* page) {
  auto* columns = pageColumns(page);
  columns->addLayout(column({rowGroup(page, "gb_alerts", "Alerts", kAlertRows)}));
  columns->addLayout(column({reminderGroup(page), outOfRangeGroup(page)}));
  columns->addLayout(column({rowGroup(page, "gb_realTimeClock", "Real Time Clock", kClockRows)}));
  columns->addStretch();
}

}  // namespace kpps::pages

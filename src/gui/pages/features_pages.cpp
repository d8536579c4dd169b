/*
 * Builds the Features and More Features pages from tables that pair a control name with its
 * caption. rowGroup turns each table into a titled group, the groups are stacked into columns, and
 * the columns sit side by side in the layout that pageColumns gives the page. Each row goes in
 * below the rows already in its grid, so the order of the calls and of the table entries is the
 * order on screen. Each control is given an object name from its table entry.
 */
#include "pages/features_pages.h"

#include <span>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "pages/captioned_rows.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

// Each entry names one control and the caption shown beside it; the table order is the row order
// in the "Messages" group.
constexpr CaptionedRow kMemoryRows[] = {
    {"cb_retainErroredNumeric", "Retain Errored Numeric Msg", 6},
    {"cb_retainErroredNonNumeric", "Retain Errored Non-Num Msg", 6},
    {"cb_retainBetterMaildrop", "Retain Better MailDrop Msg", 6},
    {"cb_personalMessageNotebook", "Personal Message Notebook", 6},
    {"cb_maildropMessageNotebook", "MailDrop Message NoteBook", 6},
    {"cb_duplication", "Duplicate Message Detection", 6},
    {"cb_sourceIndependentDuplication", "Source Independent Duplication", 6},
    {"cb_sequentialLockoutPeriod", "Sequential Lockout Period", 8},
    {"cb_readTimeout", "Read Timeout", 8},
    {"cb_fastScrollTime", "Automatic Scroll Time", 8},
};

constexpr CaptionedRow kDisplayRows[] = {
    {"cb_truncatedMessageIndicator", "Truncated Message Indicator", 6},
    {"cb_badDataIndication", "Errored Data Indication", 6},
    {"cb_messageContinueIndicator", "Message Continue Indicator", 6},
    {"cb_deleteSlotNumber", "Delete Slot Number", 6},
    {"cb_stopDecodeMissSync", "Stop Decode on Miss Sync", 6},
    {"cb_allowOff", "Allow Off", 6},
    {"cb_functionMenuDisplay", "Function Menu Display", 8},
    {"cb_manualDelete", "Manual Delete", 6},
    {"cb_messageLocking", "Message Locking", 6},
    {"cb_nonVolatileMemory", "Memory Retention", 6},
    {"cb_memoryCleanup", "Delete All", 6},
};

constexpr CaptionedRow kNewerRows[] = {
    {"cb_messagePreview", "Message Preview", 6},
    {"cb_autoBacklight", "Auto Backlight", 6},
    {"ed_endMsgChar", "End of Message Character", 3},
    {"cb_maxErrorsUHB7B6", "Address Decode Errors", 6},
    {"cb_maxErrorsUHB5B4", "Data Decode Error", 6},
    {"cb_scLostNumNormalMod", "Retry After SC Fail", 7},
    {"cb_cpfUif_Paging_Auto_Backlight", "Paging Auto Backlight", 6},
    {"cb_cpfUif_Auto_Backlight_Mode", "Auto Backlight Mode", 8},
    {"cb_cpfUif_New_Msg_Auto_Display", "Auto Display Msg When Paging", 6},
};

constexpr CaptionedRow kBatteryRows[] = {
    {"cb_batteryGauge", "Enable Battery Gauge", 6},
    {"cb_batteryGaugeHiLevel", "Battery Gauge Level - High", 6},
    {"cb_batteryGaugeMedLevel", "Battery Gauge Level - Med", 6},
    {"cb_batteryGaugeLoLevel", "Battery Gauge Level - Low", 6},
    {"cb_lowCellPeriod", "Periodic Low Battery Check", 7},
    {"cb_printerEnabled", "Print Enabled", 6},
    {"cb_showMemFull", "Show Memory Full Prompt", 6},
    {"cb_zoom", "Zoom", 6},
    {"cb_toneOnlySupport", "Stop Decode Msg With Tone Only", 6},
};

// These rows go in before the duty panel in "Pager Options" and kSlotRows go in after it, so the
// panel sits between the two tables.
constexpr CaptionedRow kExtraRows[] = {
    {"cb_defaultZoom", "Default Zoom", 7},
    {"cb_timeFormat", "12/24 Time Format", 6},
    {"cb_turnOnPager", "Turn On Pager", 6},
};

constexpr CaptionedRow kSlotRows[] = {
    {"cb_EnableSingleMessage", "Enable Single Message", 6},
    {"cb_PersonalMessageSlotQty", "Personal Message Slot Qty", 15},
    {"cb_AutoDeleteMessageTime", "Auto Delete Message Time", 13},
};

constexpr CaptionedRow kCannedRows[] = {
    {"cb_B14bitDecoding", "14-Bit Decoding", 6},
    {"cb_ideoNumericCanned", "Ideo Numeric Canned Msg", 8},
    {"cb_regularCannedMsg", "Regular Canned Message", 6},
    {"ed_startCannedMsg", "Start Canned Message", 5},
    {"ed_endCannedMsg", "End Canned Message", 5},
    {"cb_displayContrast", "LCD Control", 4},
};

// The rows that close the "Time Update" group, added after the two clock rows.
constexpr CaptionedRow kClockRows[] = {
    {"cb_CrossTimeZone", "Cross Time Zone", 4},
    {"ed_MinuteOffsetforXtalTolerance", "Minute Offset for X'tal Tolerance", 4},
    {"cb_RtcUpdatewithPagerTimeCheck", "RTC Update with Pager Time Check", 6},
};

// "Time Update On Clock" hours : minutes.
void addClockRow(QGridLayout* g, QWidget* owner, const QString& name, const QString& caption) {
  // Both halves are three-character edits named from `name`: "TimeUpdatefunctionEnableTime" gives
  // "ed_TimeUpdatefunctionEnableTimeH" and "ed_TimeUpdatefunctionEnableTimeM", and the label
  // "lb_TimeUpdatefunctionEnableTime".
  auto* hours = edit(owner, "ed_" + name + "H", 3);
  auto* minutes = edit(owner, "ed_" + name + "M", 3);
  auto* time = new QHBoxLayout;
  time->setSpacing(4);
  time->addWidget(hours);
  time->addWidget(new QLabel(":", owner));
  time->addWidget(minutes);
  // The stretch keeps hours, colon and minutes together at the left of the cell instead of spread
  // across it.
  time->addStretch();
  // Reading rowCount before adding anything puts the label and the time on one new row under the
  // existing ones.
  const int at = g->rowCount();
  QLabel* l = label(owner, "lb_" + name, caption);
  // The label's shortcut moves focus to the hours edit.
  l->setBuddy(hours);
  g->addWidget(l, at, 0);
  g->addLayout(time, at, 1);
}

// Rows appear in call order: the enable list, the capcode edit eight characters wide, the on and
// off clock rows, then kClockRows.
QGroupBox* timeUpdateGroup(QWidget* page) {
  auto* box = group(page, "gb_TimeUpdateCapcode", "Time Update");
  auto* g = grid(box);
  addRow(g, box, "lb_TimeUpdateCapcodeEnable", "Time Update Enable", list(box, "cb_TimeUpdateCapcodeEnable", 6));
  addRow(g, box, "lb_TimeUpdateCapcode", "Time Update Capcode", edit(box, "ed_TimeUpdateCapcode", 8));
  addClockRow(g, box, "TimeUpdatefunctionEnableTime", "Time Update On Clock");
  addClockRow(g, box, "TimeUpdatefunctionDisableTime", "Time Update Off Clock");
  addRows(g, box, kClockRows);
  return box;
}

}  // namespace

// Three columns of one group each; the closing stretch takes the spare width so the columns stay
// packed to the left.
void buildFeaturesPage(QWidget* page) {
  auto* columns = pageColumns(page);
  columns->addLayout(column({rowGroup(page, "gb_messageMemory", "Messages", kMemoryRows)}));
  columns->addLayout(column({rowGroup(page, "gb_messageDisplay", "Display and Deletion", kDisplayRows)}));
  columns->addLayout(column({rowGroup(page, "gb_newerFeatures", "Decoding and Backlight", kNewerRows)}));
  columns->addStretch();
}

void buildMoreFeaturesPage(QWidget* page) {
  auto* columns = pageColumns(page);
  columns->addLayout(column({rowGroup(page, "gb_battery", "Battery and Display", kBatteryRows)}));

  auto* extras = rowGroup(page, "gb_displayExtras", "Pager Options", kExtraRows);
  // The extras layout is taken as a grid so that more rows can be appended to the same two columns
  // as the table rows.
  auto* g = qobject_cast<QGridLayout*>(extras->layout());
  // "User Selectable Duty Source" sits in a panel of its own that the layout shows and hides.
  auto* duty = new QWidget(extras);
  duty->setObjectName("pnl_selDutySource");
  auto* dutyRow = new QGridLayout(duty);
  // Zero margins keep the duty label and list level with the rows of the surrounding grid instead
  // of indented.
  dutyRow->setContentsMargins(0, 0, 0, 0);
  dutyRow->setHorizontalSpacing(8);
  addRow(dutyRow, duty, "lb_selDutySource", "User Selectable Duty Source", list(duty, "cb_selDutySource", 6));
  // The panel spans one row and both columns of the outer grid, so its own label and list columns
  // fill that row.
  g->addWidget(duty, g->rowCount(), 0, 1, 2);
  // kSlotRows go in after the panel, so they stay below it whether it is shown or hidden.
  addRows(g, extras, kSlotRows);

  // The extras group and the canned-message group share the middle column, one above the other.
  columns->addLayout(column({extras, rowGroup(page, "gb_cannedMessages", "Canned Messages", kCannedRows)}));
  columns->addLayout(column({timeUpdateGroup(page)}));
  columns->addStretch();
}

}  // namespace kpps::pages

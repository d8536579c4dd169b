/*
 * Builds the Password / OTA page, with the Download and Over The Air groups stacked in the left
 * column and the User Password group on the right. The user password group adds two hand-built
 * rows, timeout and key sequence, after its lists, each row appended below the previous one in its
 * grid.
 */
#include "pages/password_page.h"

#include <span>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/captioned_rows.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

constexpr CaptionedRow kDownloadRows[] = {
    {"cb_securityLevel", "Download Security Level", 9},
    {"ed_downloadPassword", "Download Password", 12},
};

constexpr CaptionedRow kOtaRows[] = {
    {"cb_rfProgramming", "OTA Programming", 5},
    {"cb_silentRFProgramming", "Silent OTA Programming", 5},
    {"ed_otaPassword", "Personal OTA Password", 12},
    {"ed_otaGroupPassword", "Group OTA Password", 12},
    {"cb_dataInversion", "Data Inversion", 5},
};

constexpr CaptionedRow kUserPasswordLists[] = {
    {"cb_fUif_User_Password_Enable", "Password Enable", 8},
    {"cb_fUif_User_Password_Level", "Password Protect Level ", 20},
};

constexpr char kKeyHint[] = "L=Left key,  R=Right key,  U=Up key,  D=Down key.";

// The timeout fields in the order shown, with their unit and hint.
struct TimeoutField {
  const char* edit;
  const char* unit;
  int chars;
  const char* hint;
};
// Hours, minutes and seconds, in the order they appear; each label takes its name from its edit,
// so "ed_cpwFc_Pswd_Timeout_h" gives "lb_cpwFc_Pswd_Timeout_h".
constexpr TimeoutField kTimeoutFields[] = {
    {"ed_cpwFc_Pswd_Timeout_h", "h", 3, "Enter hours. (Max. 12)"},
    {"ed_cpwFc_Pswd_Timeout_m", "m", 4, "Enter minutes. (Max.720)"},
    {"ed_cpwFc_Pswd_Timeout_s", "s", 6, "Enter seconds. (Max.43200)"},
};

// "Password Timeout (Max.12h)": hours, minutes and seconds side by side.
void addTimeoutRow(QGridLayout* g, QWidget* owner) {
  auto* fields = new QHBoxLayout;
  fields->setSpacing(4);
  // Remembers the hours edit, the first one made, as the buddy of the row caption.
  QWidget* first = nullptr;
  for (const TimeoutField& f : kTimeoutFields) {
    auto* e = edit(owner, f.edit, f.chars);
    e->setToolTip(f.hint);
    e->setAlignment(Qt::AlignRight);
    fields->addWidget(e);
    fields->addWidget(label(owner, "lb_" + QString(f.edit).mid(3), f.unit));
    if (!first) first = e;
  }
  fields->addStretch();
  // The row index is read once, so the caption and all three fields share one new row.
  const int at = g->rowCount();
  QLabel* l = label(owner, "lb_cpwFc_Pswd_Timeout", "Password Timeout (Max.12h)");
  l->setBuddy(first);
  g->addWidget(l, at, 0);
  g->addLayout(fields, at, 1);
}

// "User Password": the key names, the button that opens the key-sequence
// dialog, and the hidden digits the dialog starts from.
void addKeySequenceRow(QGridLayout* g, QWidget* owner) {
  auto* keys = readOnlyEdit(owner, "ed_cpwFc_Password_LRUD", 26);
  keys->setToolTip(kKeyHint);
  auto* setPassword = button(owner, "BitBtn1", "Set...");
  setPassword->setToolTip("Set user password.");
  // The digits edit is hidden and never put into a layout; it stays a child of `owner`, so it can
  // still be found by its name.
  auto* digits = readOnlyEdit(owner, "ed_cpwFc_Password", 8);
  digits->hide();
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(keys);
  row->addWidget(setPassword);
  row->addStretch();
  const int at = g->rowCount();
  QLabel* l = label(owner, "lb_cpwFc_Password_LRUD", "User Password");
  l->setBuddy(keys);
  g->addWidget(l, at, 0);
  g->addLayout(row, at, 1);
}

QGroupBox* userPasswordGroup(QWidget* page) {
  // The group is named "cb_userPassword"; its rows come in this order: the two lists, the timeout
  // row, then the key sequence.
  auto* box = group(page, "cb_userPassword", "User Password");
  auto* g = grid(box);
  addRows(g, box, kUserPasswordLists);
  addTimeoutRow(g, box);
  addKeySequenceRow(g, box);
  return box;
}

}  // namespace

void buildPasswordPage(QWidget* page) {
  auto* columns = pageColumns(page);
  columns->addLayout(column({rowGroup(page, "gb_download", "Download", kDownloadRows),
                             rowGroup(page, "gb_ota", "Over The Air", kOtaRows)}));
  columns->addLayout(column({userPasswordGroup(page)}));
  columns->addStretch();
}

}  // namespace kpps::pages

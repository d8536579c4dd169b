/*
 * Builds one code page from two grids. The upper grid lists the codes on that page with their
 * letter fields; the lower one holds each code's alert mode, alert pattern and key selector for
 * every source. Control and heading names come from the view helpers, joined to the code or page
 * number, so the editor finds each control by name. Both grids count their codes from the same
 * first code, derived from the page number.
 */
#include "pages/code_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/code_settings.h"
#include "editor/view_names.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

// Four sources: each four-letter field holds one letter per source, and each heading in the
// sources grid spans this many columns.
constexpr int kSources = 4;

constexpr char kAlertModeHint[] =
    "1 = Alert Mode, \r\n2 = Alert & VIB, \r\n3 = VIB Then Alert, \r\n4 = Vibrate, \r\n5 = Chirp, \r\n6 = Silent";

// The four-letter columns after the code type, in page order.
struct LetterColumn {
  const char* prefix;   // control name before the code number
  const char* heading;  // heading name before the page number
  const char* caption;
};

constexpr LetterColumn kFlagColumns[] = {
    {"ed_onOffDuty", "lb_onOffDuty", "On / Off Duty (Y,N)"},
    {"ed_fixAlert", "lb_fixAlert", "Fix Alert"},
    {"ed_interruptVib", "lb_interruptVib", "Interrupted Vibrate Mode"},
    {"ed_crescendo", "lb_crescendo", "Escalating Mode"},
};

// The names the editor addresses the controls by.
QString named(const std::string& name) { return QString::fromStdString(name); }
QString codeName(const char* prefix, int code) { return named(view::codeControl(prefix, code)); }
QString pageName(const char* prefix, int codePage) { return named(view::pageLabel(prefix, codePage)); }

// Code, function letters, priority, code type, history and the flag columns.
QGroupBox* codeRows(QWidget* page, int codePage) {
  // Pages count from 1: page 1 starts at code 1, and page 2 starts at kCodesPerPage + 1.
  const int first = (codePage - 1) * kCodesPerPage + 1;
  // The history column appears only when the page's first code has a history field, so every row
  // on the page follows its first code.
  const bool history = hasHistoryField(first);
  auto* box = group(page, pageName("gb_codes", codePage), "Codes");
  auto* g = grid(box);

  // The heading lambda and the rows share this counter; each row resets it to 1, so its cells fall
  // under the headings in the same order.
  int column = 1;
  auto addHeading = [&](const QString& name, const QString& caption) {
    g->addWidget(heading(box, name, caption), 0, column++);
  };
  addHeading(pageName("lb_capcode", codePage), "POCSAG Code");
  addHeading(pageName("lb_functions", codePage), "Functions (T,N,A,X)");
  addHeading(pageName("lb_priority", codePage), "Priority (Y,N)");
  addHeading(pageName("lb_codeType", codePage), "Code Type");
  if (history) addHeading(pageName("lb_history", codePage), "Maildrop History (Y,N)");
  for (const LetterColumn& c : kFlagColumns) addHeading(pageName(c.heading, codePage), c.caption);
  addHeading(pageName("lb_longAlert", codePage), "Long Alert");
  // The letters of every four-letter field belong to sources 1 to 4.
  auto* sources = label(box, pageName("lb_sources", codePage), "1 2 3 4");
  sources->setFont(QFont(box->font().family(), box->font().pointSize() - 1));
  g->addWidget(sources, 1, 2, Qt::AlignHCenter);

  for (int i = 0; i < kCodesPerPage; ++i) {
    const int code = first + i;
    // Rows 0 and 1 hold the headings and the source digits, so code rows start at row 2.
    const int row = i + 2;
    auto* capcode = edit(box, codeName("ed_code", code), 8);
    auto* rowLabel = label(box, codeName("lb_code", code), QString("Code %1").arg(code));
    rowLabel->setBuddy(capcode);
    g->addWidget(rowLabel, row, 0);
    column = 1;
    g->addWidget(capcode, row, column++, Qt::AlignHCenter);
    g->addWidget(letterEdit(box, codeName("ed_function", code), true), row, column++, Qt::AlignHCenter);
    g->addWidget(letterEdit(box, codeName("ed_priority", code), false), row, column++, Qt::AlignHCenter);
    g->addWidget(list(box, codeName("cb_codeType", code), 9), row, column++, Qt::AlignHCenter);
    if (history) g->addWidget(letterEdit(box, codeName("ed_history", code), false), row, column++, Qt::AlignHCenter);
    for (const LetterColumn& c : kFlagColumns)
      g->addWidget(letterEdit(box, codeName(c.prefix, code), true), row, column++, Qt::AlignHCenter);
    g->addWidget(check(box, named(view::longAlertCheck(code)), "Enable"), row, column++,
                 Qt::AlignHCenter);
  }
  return box;
}

// Alert mode, alert pattern and encryption key selector of each source.
QGroupBox* sourceRows(QWidget* page, int codePage) {
  const int first = (codePage - 1) * kCodesPerPage + 1;
  auto* box = group(page, pageName("gb_sourceAlerts", codePage), "Sources 1 2 3 4");
  auto* g = grid(box);
  // Column 0 holds the row captions: modes take columns 1 to 4, patterns 5 to 8 and keys 9 to 12,
  // and each heading spans its four.
  const int modes = 1, patterns = modes + kSources, keys = patterns + kSources;
  g->addWidget(heading(box, pageName("lb_alertMode", codePage), "Alert Mode"), 0, modes, 1, kSources);
  g->addWidget(heading(box, pageName("lb_alertPattern", codePage), "Alert Pattern"), 0, patterns, 1, kSources);
  auto* keyHeading = heading(box, named(view::pageLabel(view::kKeySelectorHeading, codePage)), "Encryption key");
  g->addWidget(keyHeading, 0, keys, 1, kSources);

  for (int i = 0; i < kCodesPerPage; ++i) {
    const int code = first + i;
    // Row 0 holds the headings, so code rows start at row 1.
    const int row = i + 1;
    for (int s = 1; s <= kSources; ++s) {
      auto* mode = list(box, named(view::alertControl("cb_alertMode", code, s)), 1);
      mode->setToolTip(kAlertModeHint);
      g->addWidget(mode, row, modes + s - 1);
      g->addWidget(list(box, named(view::alertControl("cb_alertPattern", code, s)), 3), row, patterns + s - 1);
      auto* key = edit(box, named(view::keySelector(code, s)), 2);
      key->setAlignment(Qt::AlignCenter);
      g->addWidget(key, row, keys + s - 1);
      // Only the first source's mode is the buddy of the row caption, and the first code's key is
      // the buddy of the key heading.
      if (s == 1) {
        auto* rowLabel = label(box, codeName("lb_sourceAlerts", code), QString("Code %1").arg(code));
        rowLabel->setBuddy(mode);
        g->addWidget(rowLabel, row, 0);
        if (i == 0) keyHeading->setBuddy(key);
      }
    }
  }
  // The button name is picked by page, so codePage must be 1 or more and within kListenButtons.
  // The button starts disabled and sits in the last code row after the key columns; that column's
  // stretch takes the spare width.
  auto* listen = button(box, view::kListenButtons[std::size_t(codePage - 1)], "Play tone");
  listen->setEnabled(false);
  g->addWidget(listen, kCodesPerPage, keys + kSources, Qt::AlignRight | Qt::AlignBottom);
  g->setColumnStretch(keys + kSources, 1);
  return box;
}

}  // namespace

// The codes grid sits above the sources grid, with the spare height left beneath both.
void buildCodePage(QWidget* page, int codePage) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 6);
  layout->setSpacing(8);
  layout->addWidget(codeRows(page, codePage));
  layout->addWidget(sourceRows(page, codePage));
  layout->addStretch();
}

}  // namespace kpps::pages

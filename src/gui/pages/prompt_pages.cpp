/*
 * Builds the prompt and source pages from the field tables. promptsOf and sourcesOf turn table
 * entries into control-name and caption pairs, and addPromptGrid lays each pair out as a label and
 * a fixed-pitch prompt edit. Prompt 1 uses page 5 fields, Prompt 2 and its three panels use page 6
 * fields, and the source pages take four sources per code.
 */
#include "pages/prompt_pages.h"

#include <vector>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/field_table.h"
#include "editor/prompt_page_fields.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

constexpr int kPromptChars = 20;
constexpr int kPromptColumns = 3;
constexpr int kSourcesPerCode = 4;
constexpr int kSourceColumns = 2;  // codes side by side in a group
constexpr char kPromptHint[] = "Enter characters.";

// Uses the view's size, so the name need not end in a null character.
QString named(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

QLineEdit* promptEdit(QWidget* parent, std::string_view control) {
  auto* e = edit(parent, named(control), kPromptChars + 1);
  // The pager shows prompts on a grid of equal cells: a fixed-pitch font
  // shows the twenty characters whole, wide letters included.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(e->font().pointSizeF());
  e->setFont(fixed);
  // This width replaces the one edit() set: 21 'W's in the fixed font plus the 14-pixel allowance,
  // one cell more than the 20 characters allowed.
  e->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(kPromptChars + 1, QChar('W'))) + 14);
  e->setMaxLength(kPromptChars);
  e->setToolTip(kPromptHint);
  return e;
}

// Label and edit pairs filled column by column, `columns` pairs wide.
void addPromptGrid(QGridLayout* g, QWidget* owner, const std::vector<std::pair<std::string, std::string>>& rows,
                   int columns) {
  // Rows per column, rounded up: 7 pairs in 3 columns give 3 per column, so the last column holds
  // one pair. With no pairs the loop never runs, so a perColumn of 0 is never divided by.
  const int perColumn = (int(rows.size()) + columns - 1) / columns;
  for (int i = 0; i < int(rows.size()); ++i) {
    const auto& [control, caption] = rows[std::size_t(i)];
    // Each pair takes two grid columns: pair 4 of that example lands in row 1, with its label in
    // column 2 and its edit in column 3.
    const int row = i % perColumn, column = 2 * (i / perColumn);
    g->addWidget(label(owner, QString::fromStdString(labelOf(control)), QString::fromStdString(caption)), row, column);
    g->addWidget(promptEdit(owner, control), row, column + 1, Qt::AlignLeft);
  }
}

std::vector<std::pair<std::string, std::string>> promptsOf(int page, PromptPanel panel) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const PromptPageField& f : promptPageFields()) {
    const FieldInfo* info = fieldInfo(f.fieldId);
    // Fields with no info entry are skipped; the rest keep the order of promptPageFields.
    if (info && info->page == page && f.panel == panel)
      rows.emplace_back(std::string(info->control), std::string(f.caption));
  }
  return rows;
}

QWidget* panel(QWidget* page, const char* name, PromptPanel which, int columns) {
  auto* frame = new QFrame(page);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  // Panels always draw on page 6 fields, the page of Prompt 2.
  addPromptGrid(grid(frame), frame, promptsOf(6, which), columns);
  return frame;
}

// Sources of codes firstCode to lastCode, four per code.
std::vector<std::pair<std::string, std::string>> sourcesOf(int firstCode, int lastCode) {
  std::vector<std::pair<std::string, std::string>> rows;
  // Source numbers run from (firstCode - 1) * 4 + 1 to lastCode * 4, so codes 5 to 6 give sources
  // 17 to 24.
  for (int k = (firstCode - 1) * kSourcesPerCode + 1; k <= lastCode * kSourcesPerCode; ++k)
    rows.emplace_back(std::string(fieldInfo(sourceFieldId(k))->control), sourceCaption(k));
  return rows;
}

// Works for both a QGroupBox and a QFrame and returns the box with its own type.
template <typename Box>
Box* sourceBox(Box* box, int firstCode, int lastCode) {
  addPromptGrid(grid(box), box, sourcesOf(firstCode, lastCode), kSourceColumns);
  return box;
}

}  // namespace

void buildPromptPage1(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(10, 10, 10, 6);

  auto* lists = new QHBoxLayout;
  for (auto [name, caption, chars] : {std::tuple{"cb_internationalPrompt", "International Prompt", 18},
                                      std::tuple{"cb_internationalCharSet", "International Character Set", 12},
                                      std::tuple{"cb_showSource", "Show Source", 5}}) {
    const QString list = name;
    // mid(3) drops "cb_", so "cb_showSource" gets "lb_showSource".
    lists->addWidget(label(page, "lb_" + list.mid(3), caption));
    // Qualified because the local `list` hides the list() factory in this scope.
    lists->addWidget(pages::list(page, list, chars));
    lists->addSpacing(12);
  }
  lists->addStretch();
  column->addLayout(lists);

  auto* prompts = new QGridLayout;
  addPromptGrid(prompts, page, promptsOf(5, PromptPanel::Main), kPromptColumns);
  column->addLayout(prompts);
  column->addStretch();
}

void buildPromptPage2(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(10, 10, 10, 6);
  auto* prompts = new QGridLayout;
  addPromptGrid(prompts, page, promptsOf(6, PromptPanel::Main), kPromptColumns);
  column->addLayout(prompts);
  column->addWidget(panel(page, kAlertModePanel, PromptPanel::AlertMode, kPromptColumns));
  auto* row = new QHBoxLayout;
  row->addWidget(panel(page, kDutyPanel, PromptPanel::Duty, 2));
  // The one-column source panel is aligned to the top, so it does not stretch to the height of the
  // duty panel beside it.
  row->addWidget(panel(page, kSourcePromptPanel, PromptPanel::Source, 1), 0, Qt::AlignTop);
  row->addStretch();
  column->addLayout(row);
  column->addStretch();
}

void buildSourcePage(QWidget* page, int firstCode) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(10, 10, 10, 6);
  // Only a firstCode of 1 builds the Source 1-8 layout; any other value builds codes 9 to 16.
  if (firstCode == 1) {
    column->addWidget(label(page, kNoSourceSupport, "There is no support"));
    column->addWidget(sourceBox(group(page, kSources1To16, ""), 1, 4));
    auto* more = new QHBoxLayout;
    // Codes 5 to 6 go in a group and codes 7 to 8 in a plain frame beside it.
    more->addWidget(sourceBox(group(page, kSources17To24, ""), 5, 6));
    auto* frame = new QFrame(page);
    frame->setObjectName(kSources25To32);
    more->addWidget(sourceBox(frame, 7, 8));
    more->addStretch();
    column->addLayout(more);
  } else {
    column->addWidget(sourceBox(group(page, kSources33To48, ""), 9, 12));
    column->addWidget(sourceBox(group(page, kSources49To64, ""), 13, 16));
  }
  column->addStretch();
}

}  // namespace kpps::pages

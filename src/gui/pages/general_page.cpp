/*
 * Builds the General page as three columns side by side. The first holds the frequencies,
 * sequential increment and memory sizes. The second holds the pager identity, its lists and the
 * options, and the third holds the information lists and the pager-type caption. Each row goes
 * into a two-column grid, with the label on the left and the control on the right, appended in
 * call order.
 */
#include "pages/general_page.h"

#include <span>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "legible_colours.h"
#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

// A captioned list: its label is "lb_" + the list's name without "cb_".
struct ListRow {
  const char* list;
  const char* caption;
  // Width of the list in average characters, passed on to list().
  int chars;
};

constexpr ListRow kPagerLists[] = {
    {"cb_deafPager", "Operating Mode", 12},
    {"cb_codingFormat", "Coding Format/Baud Rate", 12},
};

constexpr ListRow kOptionLists[] = {
    {"cb_newAlertMenu", "New Alert Mode", 12},
    {"cb_onOffDuty", "On / Off Duty", 12},
    {"cb_codeMode", "Pager Type", 12},
    {"cb_supporthomeid", "Support Home ID", 12},
    {"cb_supportrtcupdate", "Support Rtc Update", 12},
    {"cb_supportlongalert", "Support Long Alert", 12},
    {"cb_supportDualFreq", "Enable Dual Frequency", 12},
    {"cb_SupportSecure", "SupportSecure", 16},
};

constexpr ListRow kInformationLists[] = {
    {"cb_freqBand", "Band Split", 12},
    {"cb_nwBand", "Narrow / Wide Band", 12},
    {"cb_nwBandCombo", "Combo Narrow / Wide", 12},
    {"cb_PLL_Type", "PLL IC Type Selections", 14},
};

// The information labels carry the colour of the pager model's caption.
constexpr QColor kInformationColour{94, 125, 65};

// Appends a row with the label in column 0 and the field left-aligned in column 1, so fields
// narrower than the column keep to its left edge.
void addRow(QGridLayout* g, QWidget* owner, const QString& labelName, const QString& caption, QWidget* field) {
  const int row = g->rowCount();
  g->addWidget(label(owner, labelName, caption), row, 0);
  g->addWidget(field, row, 1, Qt::AlignLeft);
}

void addLists(QGridLayout* g, QWidget* owner, std::span<const ListRow> rows) {
  for (const ListRow& row : rows) {
    const QString name = row.list;
    // mid(3) drops the first three characters, so "cb_deafPager" gets the label "lb_deafPager";
    // every list name in these tables starts with a three-character prefix.
    addRow(g, owner, "lb_" + name.mid(3), row.caption, list(owner, name, row.chars));
  }
}

QGroupBox* frequencyGroup(QWidget* page, const char* groupName, const char* title, const char* editName) {
  auto* box = group(page, groupName, title);
  auto* g = grid(box);
  // Ten characters wide, for the mask's three digits, the point and five digits.
  g->addWidget(maskEdit(box, editName, kFrequencyMask, 10), 0, 0, Qt::AlignLeft);
  return box;
}

QVBoxLayout* radioColumn(QWidget* page) {
  auto* column = new QVBoxLayout;
  column->addWidget(frequencyGroup(page, "gb_frequency1", "Frequency (MHz)", "ed_frequency"));
  column->addWidget(frequencyGroup(page, "gb_frequency2", "Secondary Frequency (MHz)", "ed_frequency2"));

  auto* dual = new QGridLayout;
  // The 8-pixel left inset matches the left margin that grid() gives group contents, so this row,
  // which is not in a group, lines up with the frequency edits above.
  dual->setContentsMargins(8, 0, 0, 0);
  addRow(dual, page, "lb_dualFreqMenu", "User Selectable Frequency", list(page, "cb_dualFreqMenu", 10));
  column->addLayout(dual);

  auto* sequential = group(page, "gb_noSequentialInc", "Sequential Code Increment");
  grid(sequential)->addWidget(list(sequential, "cb_noSequentialInc", 4), 0, 0, Qt::AlignLeft);
  column->addWidget(sequential);

  auto* memory = group(page, "gb_totalMemory", "Total Memory");
  auto* g = grid(memory);
  // Both memory sizes are read-only seven-character edits that take no focus.
  addRow(g, memory, "lb_persMemSizeString", "Personal Memory", readOnlyEdit(memory, "ed_persMemSizeString", 7));
  addRow(g, memory, "lb_persMaildropString", "Maildrop Memory", readOnlyEdit(memory, "ed_persMaildropString", 7));
  column->addWidget(memory);
  column->addStretch();
  return column;
}

QVBoxLayout* pagerColumn(QWidget* page) {
  auto* column = new QVBoxLayout;
  auto* pager = group(page, "gb_pager", "Pager");
  auto* g = grid(pager);
  addRow(g, pager, "lb_serialNumber", "Serial No.", edit(pager, "ed_serialNumber", 12));
  addRow(g, pager, "lb_ICN", "Inventory Control No.", edit(pager, "ed_ICN", 12));
  // The check box goes into column 1 of a row of its own with no label, so it sits under the
  // serial and inventory edits.
  g->addWidget(check(pager, "chkInventoryFollowSn", "Inventory Follow Sn."), g->rowCount(), 1);
  auto* code1 = readOnlyEdit(pager, "ed_Code1_tmp", 8);
  // Besides being read-only, the Code 1 copy is disabled, so it also shows greyed out.
  code1->setEnabled(false);
  addRow(g, pager, "lb_Code1_tmp", "Code 1", code1);
  addLists(g, pager, kPagerLists);
  column->addWidget(pager);

  auto* options = group(page, "gb_options", "Options");
  addLists(grid(options), options, kOptionLists);
  column->addWidget(options);
  column->addStretch();
  return column;
}

QVBoxLayout* informationColumn(QWidget* page) {
  auto* column = new QVBoxLayout;
  auto* information = group(page, "gb_mfg1", "Information");
  addLists(grid(information), information, kInformationLists);
  column->addWidget(information);

  auto* model = new QHBoxLayout;
  model->setContentsMargins(8, 8, 0, 0);
  // Two labels: a fixed "Pager Type : " caption and "infolb_cus2", which starts empty; both get
  // the information colour and bold type.
  for (auto [name, caption] : {std::pair{"infolb_cus1", "Pager Type : "}, std::pair{"infolb_cus2", ""}}) {
    auto* l = label(page, name, caption);
    keepTextColour(l, kInformationColour, kBoldTextContrast);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    model->addWidget(l);
  }
  model->addStretch();
  column->addLayout(model);
  column->addStretch();
  return column;
}

}  // namespace

void buildGeneralPage(QWidget* page) {
  auto* columns = new QHBoxLayout(page);
  columns->setContentsMargins(10, 10, 10, 6);
  columns->setSpacing(12);
  // A stretch factor of 0 keeps each column at its natural width; the final stretch takes whatever
  // width is left.
  columns->addLayout(radioColumn(page), 0);
  columns->addLayout(pagerColumn(page), 0);
  columns->addLayout(informationColumn(page), 0);
  columns->addStretch();
}

}  // namespace kpps::pages

/*
 * Turns tables of captioned rows into labelled two-column grids, and lays out group boxes in
 * columns for the option pages.
 */
#include "pages/captioned_rows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "pages/page_widgets.h"

namespace kpps::pages {
namespace {

QWidget* controlFor(QWidget* owner, const CaptionedRow& row) {
  const QString name = row.control;
  // The prefix picks the widget: "ed_" makes an edit and anything else makes a list, both sized by
  // row.chars.
  if (name.startsWith("ed_")) return edit(owner, name, row.chars);
  return list(owner, name, row.chars);
}

}  // namespace

QLabel* addRow(QGridLayout* g, QWidget* owner, const QString& labelName, const QString& caption, QWidget* field) {
  // Each call appends at the grid's current row count, so the rows keep the order of the calls.
  const int at = g->rowCount();
  QLabel* l = label(owner, labelName, caption);
  l->setBuddy(field);
  g->addWidget(l, at, 0);
  g->addWidget(field, at, 1, Qt::AlignLeft);
  return l;
}

void addRows(QGridLayout* g, QWidget* owner, std::span<const CaptionedRow> rows) {
  // For example, control cb_keyChirp gets label lb_keyChirp, because mid(3) drops the
  // three-character prefix.
  for (const CaptionedRow& row : rows)
    addRow(g, owner, "lb_" + QString(row.control).mid(3), row.caption, controlFor(owner, row));
}

QGroupBox* rowGroup(QWidget* page, const char* name, const char* title, std::span<const CaptionedRow> rows) {
  auto* box = group(page, name, title);
  addRows(grid(box), box, rows);
  return box;
}

QHBoxLayout* pageColumns(QWidget* page) {
  auto* columns = new QHBoxLayout(page);
  columns->setContentsMargins(10, 10, 10, 6);
  columns->setSpacing(12);
  return columns;
}

QVBoxLayout* column(std::initializer_list<QWidget*> widgets) {
  auto* c = new QVBoxLayout;
  for (QWidget* w : widgets) c->addWidget(w);
  c->addStretch();
  return c;
}

}  // namespace kpps::pages

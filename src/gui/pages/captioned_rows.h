#pragma once
// Captioned controls in two-column grids, and the columns of group boxes
// the option pages are made of.
#include <initializer_list>
#include <span>

#include <QString>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace kpps::pages {

// A captioned control: its label is "lb_" + the control's name without its
// prefix, and shows and hides with it. `chars` sets the control's width.
struct CaptionedRow {
  const char* control;
  const char* caption;
  int chars;
};

// A label and its field in the next row of the grid; the label is the
// field's buddy.
QLabel* addRow(QGridLayout* g, QWidget* owner, const QString& labelName, const QString& caption, QWidget* field);

// One row per control: an edit for an "ed_" name, a list otherwise.
void addRows(QGridLayout* g, QWidget* owner, std::span<const CaptionedRow> rows);

// A group box holding the rows.
QGroupBox* rowGroup(QWidget* page, const char* name, const char* title, std::span<const CaptionedRow> rows);

// The page's layout: columns side by side, with the page margins.
QHBoxLayout* pageColumns(QWidget* page);
// One column: the widgets from the top, the space left under them.
QVBoxLayout* column(std::initializer_list<QWidget*> widgets);

}  // namespace kpps::pages

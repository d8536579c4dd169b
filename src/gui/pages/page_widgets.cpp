/*
 * Creates the controls of the editor pages. Each factory gives the new widget its object name
 * through named() and sets the size or behaviour of its kind. Widths come from widthOf, so a
 * control sized in characters follows the font it uses.
 */
#include "pages/page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kpps::pages {
namespace {

// For example, with an average character width of 7 pixels, a 12-character edit is 7 * 12 + 14 =
// 98 pixels wide.
int widthOf(const QWidget* widget, int chars) {
  // Room for the characters plus the frame and the text margins.
  return widget->fontMetrics().averageCharWidth() * chars + 14;
}

// Returns the same pointer with its own type, so a factory can name a widget and go on using it as
// a QLineEdit, QComboBox and so on.
template <typename W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
  return named(new QLabel(caption, parent), name);
}

QLabel* heading(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = label(parent, name, caption);
  QFont small = l->font();
  // Ninety percent of the label's own point size, so headings shrink with the font they start
  // from.
  small.setPointSizeF(small.pointSizeF() * 0.9);
  l->setFont(small);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, int chars) {
  auto* e = named(new QLineEdit(parent), name);
  e->setFixedWidth(widthOf(e, chars));
  e->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting past the key filters
  return e;
}

QLineEdit* maskEdit(QWidget* parent, const QString& name, const QString& mask, int chars) {
  auto* e = edit(parent, name, chars);
  e->setInputMask(mask);
  return e;
}

QLineEdit* letterEdit(QWidget* parent, const QString& name, bool masked) {
  auto* e = masked ? maskEdit(parent, name, kLetterMask, 4) : edit(parent, name, 4);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(e->font().pointSizeF());
  e->setFont(fixed);
  // This width replaces the one edit() set: four of the wide letter W in the fixed font plus the
  // same 14-pixel allowance, so any four letters fit.
  e->setFixedWidth(QFontMetrics(fixed).horizontalAdvance("WWWW") + 14);
  e->setAlignment(Qt::AlignCenter);
  return e;
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, int chars) {
  auto* e = edit(parent, name, chars);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

QComboBox* list(QWidget* parent, const QString& name, int chars) {
  auto* c = named(new QComboBox(parent), name);
  c->setFixedWidth(widthOf(c, chars) + 20);  // and the drop-down arrow
  return c;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption) {
  return named(new QCheckBox(caption, parent), name);
}

QSpinBox* spin(QWidget* parent, const QString& name, int low, int high) {
  auto* s = named(new QSpinBox(parent), name);
  s->setRange(low, high);
  s->setFixedWidth(widthOf(s, 3) + 24);  // three digits and the arrows
  return s;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = named(new QPushButton(caption, parent), name);
  // Not auto-default, so pressing Enter in a dialog that holds the page does not press this
  // button.
  b->setAutoDefault(false);
  return b;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title) {
  return named(new QGroupBox(title, parent), name);
}

QGridLayout* grid(QWidget* parent) {
  auto* g = new QGridLayout(parent);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(4);
  return g;
}

// Width 2, base 10, padded with '0'; the width is only a minimum, so 123 stays "123".
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace kpps::pages

#pragma once
// Small factories for the controls of the editor pages: every control gets
// its object name (the name the editor rules address it by) and the form
// settings of its kind. Grid helpers keep the page builders short.
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace kpps::pages {

QLabel* label(QWidget* parent, const QString& name, const QString& caption);
// A column heading: smaller type, wrapped, centred over its column.
QLabel* heading(QWidget* parent, const QString& name, const QString& caption);

// An edit; `chars` sets its width in average characters.
QLineEdit* edit(QWidget* parent, const QString& name, int chars);
// A mask edit ("999.99999" style masks as Qt input masks).
QLineEdit* maskEdit(QWidget* parent, const QString& name, const QString& mask, int chars);
// The four-letter fields, one letter per source, spaced under "1 2 3 4".
QLineEdit* letterEdit(QWidget* parent, const QString& name, bool masked);
// A read-only text that no rule edits.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, int chars);

// A drop-down list; its items come from the editor.
QComboBox* list(QWidget* parent, const QString& name, int chars);
QCheckBox* check(QWidget* parent, const QString& name, const QString& caption);
// A spin edit from `low` to `high`.
QSpinBox* spin(QWidget* parent, const QString& name, int low, int high);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* group(QWidget* parent, const QString& name, const QString& title);

// A grid for a group with compact spacing.
QGridLayout* grid(QWidget* parent);

// Two digits: 3 -> "03".
QString twoDigits(int n);

// The mask of the four-letter fields: four letters, shown in upper case.
inline constexpr char kLetterMask[] = ">aaaa;_";
// The frequency in MHz: three digits, the point, five digits.
inline constexpr char kFrequencyMask[] = "000.00000; ";

}  // namespace kpps::pages

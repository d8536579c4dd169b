#include "binding/editor_binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/editor_model.h"
#include "editor/entry_filters.h"
#include "editor/field_table.h"

namespace kpps {
namespace {

// The class of a field as the generic handlers see it.
std::optional<ControlClass> classOf(const QWidget* widget) {
  if (qobject_cast<const QCheckBox*>(widget)) return ControlClass::CheckBox;
  if (qobject_cast<const QComboBox*>(widget)) return ControlClass::ComboBox;
  if (auto* edit = qobject_cast<const QLineEdit*>(widget))
    return edit->inputMask().isEmpty() ? ControlClass::Edit : ControlClass::MaskEdit;
  return std::nullopt;
}

// Focus that comes and goes with a popup or another window is no entering
// or leaving of the field.
bool isFieldMove(const QEvent* event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

QStringList toStrings(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) list << QString::fromStdString(item);
  return list;
}

QStringList itemsOf(const QComboBox* combo) {
  QStringList list;
  for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
  return list;
}

// The properties that remember what a redraw last wrote into a line edit.
constexpr char kShownText[] = "kppsShownText";
constexpr char kShownInput[] = "kppsShownInput";

}  // namespace

EditorBinding::EditorBinding(EditorModel& model, QObject* parent) : QObject(parent), model_(model) {}

QString EditorBinding::inputText(const QLineEdit* edit) {
  const QString mask = edit->inputMask();
  if (mask.isEmpty()) return edit->text();
  const qsizetype separator = mask.lastIndexOf(';');
  const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask.at(separator + 1) : QChar(' ');
  QString text = edit->displayText();
  text.replace(blank, QChar(' '));
  return text;
}

void EditorBinding::attach(QWidget* root) {
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    const std::string name = widget->objectName().toStdString();
    // Pages built later are attached with a second call; bound controls stay as they are.
    if (name.empty() || controls_.contains(name)) continue;
    controls_[name] = widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->inputMask().isEmpty())
      if (auto filter = entryFilterOf(name)) edit->setMaxLength(filter->maxLength);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) buddyLabels_.push_back(label);
    if (const int id = kpps::fieldIdOf(name)) bind(widget, id);
  }
  redraw();
}

void EditorBinding::bind(QWidget* widget, int fieldId) {
  const auto controlClass = classOf(widget);
  if (!controlClass) return;
  fields_[widget] = {fieldId, *controlClass};
  widget->installEventFilter(this);
  FieldDispatcher& dispatch = model_.dispatcher();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    connect(combo, &QComboBox::activated, this, [this, combo, fieldId, &dispatch] {
      capture(combo);
      dispatch.onChange(fieldId, ControlClass::ComboBox);
      redraw();
    });
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    connect(box, &QCheckBox::clicked, this, [this, box, fieldId, &dispatch] {
      capture(box);
      dispatch.onClick(fieldId, ControlClass::CheckBox);
      redraw();
    });
  }
}

const EditorBinding::Field* EditorBinding::field(const QObject* widget) const {
  auto it = fields_.find(widget);
  return it == fields_.end() ? nullptr : &it->second;
}

int EditorBinding::fieldIdOf(const QWidget* widget) const {
  const Field* f = field(widget);
  return f ? f->id : 0;
}

QWidget* EditorBinding::control(std::string_view name) const {
  auto it = controls_.find(std::string(name));
  return it == controls_.end() ? nullptr : it->second;
}

bool EditorBinding::eventFilter(QObject* watched, QEvent* event) {
  const Field* f = redrawing_ ? nullptr : field(watched);
  if (!f) return QObject::eventFilter(watched, event);
  const Field current = *f;
  FieldDispatcher& dispatch = model_.dispatcher();
  switch (event->type()) {
    case QEvent::FocusIn:
      if (isFieldMove(event)) {
        dispatch.onEnter(current.id, current.controlClass);
        redraw();
      }
      break;
    case QEvent::FocusOut:
      if (isFieldMove(event)) {
        capture(static_cast<QWidget*>(watched));
        dispatch.onExit(current.id, current.controlClass);
        redraw();
      }
      break;
    case QEvent::MouseButtonPress:
      // Check boxes answer their click signal, after the mark has changed.
      if (current.controlClass != ControlClass::CheckBox) {
        dispatch.onClick(current.id, current.controlClass);
        redrawKeepingInput();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void EditorBinding::capture(QWidget* widget) {
  ControlState& state = model_.view().at(widget->objectName().toStdString());
  bool changed = false;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString input = inputText(edit);
    // A mask may show the text it was given differently; that is no edit.
    changed = input.toStdString() != state.text && input != edit->property(kShownInput).toString();
    state.text = input.toStdString();
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    changed = combo->currentIndex() != state.selected;
    state.selected = combo->currentIndex();
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    changed = box->isChecked() != state.checked;
    state.checked = box->isChecked();
  }
  if (changed) emit edited();
}

int EditorBinding::captureFocusedField() {
  QWidget* focused = QApplication::focusWidget();
  const Field* f = field(focused);
  if (!f) return 0;
  capture(focused);
  return f->id;
}

void EditorBinding::redraw() { redraw(false); }
void EditorBinding::redrawKeepingInput() { redraw(true); }

void EditorBinding::redraw(bool keepFocusedInput) {
  redrawing_ = true;
  const QWidget* focused = QApplication::focusWidget();
  for (const auto& [name, state] : model_.view().controls()) {
    auto it = controls_.find(name);
    if (it == controls_.end()) continue;  // a control of a page not built here
    apply(it->second, state, keepFocusedInput && it->second == focused);
  }
  // A label without a state of its own shows and hides with its control.
  for (QLabel* label : buddyLabels_)
    if (!model_.view().find(label->objectName().toStdString())) label->setHidden(label->buddy()->isHidden());
  redrawing_ = false;
  emit redrawn();
}

void EditorBinding::storeFocusedField() {
  QWidget* focused = QApplication::focusWidget();
  const Field* f = field(focused);
  if (!f) return;
  const Field current = *f;
  capture(focused);
  model_.dispatcher().onExit(current.id, current.controlClass);
  redraw();
}

void EditorBinding::apply(QWidget* widget, const ControlState& state, bool keepInput) {
  const QSignalBlocker quiet(widget);
  const QString caption = QString::fromStdString(state.caption);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString text = QString::fromStdString(state.text);
    const QString input = inputText(edit);
    const bool shown = edit->property(kShownText).toString() == text && edit->property(kShownInput).toString() == input;
    if (!keepInput && input != text && !shown) {
      edit->setText(text);
      edit->setProperty(kShownText, text);
      edit->setProperty(kShownInput, inputText(edit));
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const QStringList items = toStrings(state.items);
    if (itemsOf(combo) != items) {
      combo->clear();
      combo->addItems(items);
    }
    if (!keepInput && combo->currentIndex() != state.selected) combo->setCurrentIndex(state.selected);
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    if (!keepInput) box->setChecked(state.checked);
    if (!caption.isEmpty()) box->setText(caption);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (!caption.isEmpty()) label->setText(caption);
  } else if (auto* groupBox = qobject_cast<QGroupBox*>(widget)) {
    if (!caption.isEmpty()) groupBox->setTitle(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (!caption.isEmpty()) button->setText(caption);
  }
  widget->setEnabled(state.enabled);
  widget->setHidden(!state.visible);
}

}  // namespace kpps

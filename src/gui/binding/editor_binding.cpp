/*
 * Ties the window's widgets to the editor model by object name. attach records every named widget
 * and binds those that carry a field id. A bound field's focus, press, choice, click or value
 * change first copies the widget's content into the model's control state (capture), then calls
 * the field dispatcher, then redraws. redraw writes every control state back into its widget. The
 * redrawing_ flag and signal blockers keep those writes from being taken as edits, and two
 * properties on each line edit remember what the last redraw wrote.
 */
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
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include "editor/editor_model.h"
#include "editor/entry_filters.h"
#include "editor/field_table.h"

namespace kpps {
namespace {

// The class of a field as the generic handlers see it.
std::optional<ControlClass> classOf(const QWidget* widget) {
  // Only these four widget kinds become fields; any other widget gets no class and is not bound.
  if (qobject_cast<const QCheckBox*>(widget)) return ControlClass::CheckBox;
  if (qobject_cast<const QComboBox*>(widget)) return ControlClass::ComboBox;
  if (qobject_cast<const QSpinBox*>(widget)) return ControlClass::SpinEdit;
  if (auto* edit = qobject_cast<const QLineEdit*>(widget))
    return edit->inputMask().isEmpty() ? ControlClass::Edit : ControlClass::MaskEdit;
  return std::nullopt;
}

// Focus that comes and goes with a popup or another window is no entering
// or leaving of the field.
bool isFieldMove(const QEvent* event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  // Opening a combo's popup or switching windows moves focus but neither enters nor leaves the
  // field.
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

// The page control that holds `widget` as one of its pages, or nullptr.
QTabWidget* tabsHolding(QWidget* widget) {
  auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  // The index check makes sure the widget is itself a tab page, not some other child of the stack.
  return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

// The properties that remember what a redraw last wrote into a line edit.
constexpr char kShownText[] = "kppsShownText";
constexpr char kShownInput[] = "kppsShownInput";

}  // namespace

EditorBinding::EditorBinding(EditorModel& model, QObject* parent) : QObject(parent), model_(model) {}

QString EditorBinding::fieldText(const std::string& bytes) {
  // Each stored byte becomes one Latin-1 character.
  return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::string EditorBinding::storedText(const QString& text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  // Characters above 0xFF cannot be stored as one byte and become '?'.
  for (QChar c : text) bytes.push_back(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
  return bytes;
}

QString EditorBinding::inputText(const QLineEdit* edit) {
  const QString mask = edit->inputMask();
  if (mask.isEmpty()) return edit->text();
  // The mask's blank character follows its last ';', and is a space when none is given. For
  // example, with mask "999;_" the display "12_" becomes "12 ".
  const qsizetype separator = mask.lastIndexOf(';');
  const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask.at(separator + 1) : QChar(' ');
  QString text = edit->displayText();
  text.replace(blank, QChar(' '));
  return text;
}

void EditorBinding::attach(QWidget* root) {
  // findChildren searches the whole tree below root, not only its direct children.
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    const std::string name = widget->objectName().toStdString();
    // Pages built later are attached with a second call; bound controls stay as they are.
    if (name.empty() || controls_.contains(name)) continue;
    controls_[name] = widget;
    // Unmasked edits take their length limit from the field's entry filter; masked ones are
    // limited by their mask.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->inputMask().isEmpty())
      if (auto filter = entryFilterOf(name)) edit->setMaxLength(filter->maxLength);
    // Labels with a buddy are kept so that redraw can hide them along with their control.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) buddyLabels_.push_back(label);
    // A field id of 0 means the name is no field, and the widget is only recorded.
    if (const int id = kpps::fieldIdOf(name)) bind(widget, id);
  }
  // Fills the newly attached controls from the model at once.
  redraw();
}

void EditorBinding::bind(QWidget* widget, int fieldId) {
  const auto controlClass = classOf(widget);
  if (!controlClass) return;
  fields_[widget] = {fieldId, *controlClass};
  widget->installEventFilter(this);
  FieldDispatcher& dispatch = model_.dispatcher();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The handlers are connected to activated and clicked, which come from the user and not from
    // setCurrentIndex or setChecked, so a redraw does not set them off.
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
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    // valueChanged also fires on setValue, hence the guard. Keeping the input leaves the number
    // the user is typing untouched.
    connect(spin, &QSpinBox::valueChanged, this, [this, spin, fieldId, &dispatch] {
      if (redrawing_) return;
      capture(spin);
      dispatch.onChange(fieldId, ControlClass::SpinEdit);
      redrawKeepingInput();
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
  // During a redraw, showing, hiding or disabling widgets moves focus, and those moves must not
  // reach the dispatcher.
  const Field* f = redrawing_ ? nullptr : field(watched);
  if (!f) return QObject::eventFilter(watched, event);
  // A copy, so the id and class stay fixed through the dispatcher calls that follow.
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
        // The content is captured before onExit, so the dispatcher sees what was typed.
        capture(static_cast<QWidget*>(watched));
        dispatch.onExit(current.id, current.controlClass);
        redraw();
      }
      break;
    case QEvent::MouseButtonPress:
      // Check boxes answer their click signal, after the mark has changed.
      if (current.controlClass != ControlClass::CheckBox) {
        // Other fields report the press before the widget itself handles it, and keep their typed
        // input through the redraw.
        dispatch.onClick(current.id, current.controlClass);
        redrawKeepingInput();
      }
      break;
    default:
      break;
  }
  // Events are never consumed; the widget still receives every one.
  return QObject::eventFilter(watched, event);
}

void EditorBinding::capture(QWidget* widget) {
  // Every bound control must have a state in the view under its object name.
  ControlState& state = model_.view().at(widget->objectName().toStdString());
  bool changed = false;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString input = inputText(edit);
    const std::string text = storedText(input);
    // A mask may show the text it was given differently; that is no edit.
    changed = text != state.text && input != edit->property(kShownInput).toString();
    state.text = text;
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // A list that shows no item keeps the value it was given.
    if (combo->currentIndex() >= 0) {
      changed = combo->currentIndex() != state.selected;
      state.selected = combo->currentIndex();
    }
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    changed = box->isChecked() != state.checked;
    state.checked = box->isChecked();
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    const std::string value = std::to_string(spin->value());
    changed = value != state.text;
    state.text = value;
  }
  // The edited signal is emitted only for a real change, not for each capture.
  if (changed) emit edited();
}

// Returns 0, and captures nothing, when the focus is not in a bound field.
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
    // Only the focused widget keeps its input; every other widget is rewritten.
    apply(it->second, state, keepFocusedInput && it->second == focused);
  }
  // A label without a state of its own shows and hides with its control.
  for (QLabel* label : buddyLabels_)
    if (!model_.view().find(label->objectName().toStdString())) label->setHidden(label->buddy()->isHidden());
  // A rule that refused a field asks for the focus back in it, once the
  // focus change under way (often the one that stored the field) is over.
  if (QWidget* refused = control(model_.view().takeFocusRequest()))
    QTimer::singleShot(0, refused, [refused] {
      // A control on a hidden page or inside a hidden parent does not take the focus.
      if (refused->isVisibleTo(refused->window())) refused->setFocus(Qt::OtherFocusReason);
    });
  redrawing_ = false;
  emit redrawn();
}

// Stores the focused field as if the focus had left it: capture, then onExit, then a redraw.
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
  // The blocker silences the widget's own signals while its state is written.
  const QSignalBlocker quiet(widget);
  const QString caption = QString::fromStdString(state.caption);
  if (QTabWidget* tabs = tabsHolding(widget)) {
    // A page: its caption is its tab's; the page control shows and hides it.
    if (!caption.isEmpty()) tabs->setTabText(tabs->indexOf(widget), caption);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString text = fieldText(state.text);
    const QString input = inputText(edit);
    // True while the edit still holds exactly what the last redraw wrote, even if the mask changed
    // how it looks. The text is rewritten only when the input differs from the state and is not
    // that unchanged display.
    const bool shown = edit->property(kShownText).toString() == text && edit->property(kShownInput).toString() == input;
    if (!keepInput && input != text && !shown) {
      edit->setText(text);
      edit->setProperty(kShownText, text);
      edit->setProperty(kShownInput, inputText(edit));
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const QStringList items = toStrings(state.items);
    // The items are replaced only when they differ, so an unchanged list keeps its current entry.
    if (itemsOf(combo) != items) {
      combo->clear();
      combo->addItems(items);
    }
    // A value without an item shows as a blank list.
    const int index = state.selected >= 0 && state.selected < combo->count() ? state.selected : -1;
    if (!keepInput && combo->currentIndex() != index) combo->setCurrentIndex(index);
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    bool number = false;
    // Text that is not a number leaves the spin box's value as it is.
    const int value = QString::fromStdString(state.text).toInt(&number);
    if (!keepInput && number && spin->value() != value) spin->setValue(value);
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
  // Enabling and visibility apply to every control except tab pages, which returned above.
  widget->setEnabled(state.enabled);
  widget->setHidden(!state.visible);
}

}  // namespace kpps

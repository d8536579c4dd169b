#pragma once
// Binds the editor window's controls to the editor model by object name.
// Every control whose name has a FieldId gets the generic handling of its
// control class (edit, mask edit, combo box, check box): entering it enters
// the field, leaving it or pressing Enter stores it, a change or a click goes
// to the model's dispatch. After every step the controls are redrawn from
// the model's view state. The page rules stay in the model.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace kpps {

class EditorModel;
struct ControlState;
enum class ControlClass;

class EditorBinding : public QObject {
  Q_OBJECT
 public:
  explicit EditorBinding(EditorModel& model, QObject* parent = nullptr);

  // Binds every named control under `root` not bound yet; run once the
  // pages are built (and again for pages built later).
  void attach(QWidget* root);

  // Copies the view state onto every control.
  void redraw();
  // The same, but leaves the input of the focused field alone (it is being
  // typed in and not stored yet).
  void redrawKeepingInput();

  // Copies the focused field's input into the view and returns its FieldId;
  // 0 when the focus is on no field.
  int captureFocusedField();

  // The control of that object name, or nullptr.
  QWidget* control(std::string_view name) const;
  // FieldId of a bound control; 0 for any other widget.
  int fieldIdOf(const QWidget* widget) const;

  // What a line edit holds as the field text: the mask's blanks read as spaces.
  static QString inputText(const QLineEdit* edit);

  // A stored text as a field shows it, and a field's text as the store keeps
  // it: one character per byte both ways (a character no byte stands for
  // becomes "?").
  static QString fieldText(const std::string& bytes);
  static std::string storedText(const QString& text);

  // Stores the focused field as leaving it would (its page's rules run and
  // may refuse the value with their message).
  void storeFocusedField();

 signals:
  // The controls show the model again: after every store, click and change.
  void redrawn();
  // The operator changed the value of a field (typed, picked or clicked
  // something other than what it showed).
  void edited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Field {
    int id;
    ControlClass controlClass;
  };

  void bind(QWidget* widget, int fieldId);
  void capture(QWidget* widget);
  void apply(QWidget* widget, const ControlState& state, bool keepInput);
  void redraw(bool keepFocusedInput);
  const Field* field(const QObject* widget) const;

  EditorModel& model_;
  std::unordered_map<std::string, QWidget*> controls_;
  std::unordered_map<const QObject*, Field> fields_;
  std::vector<QLabel*> buddyLabels_;  // labels that show and hide with their control
  bool redrawing_ = false;
};

}  // namespace kpps

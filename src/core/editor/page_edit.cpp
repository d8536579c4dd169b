/*
 * Runs a named setting's value through the editor page that shows it, as if the operator had
 * entered it, and reports what the page's rules did. A private EditorModel is driven with a
 * Recorder as its operator, so messages and boxes are collected rather than shown. Before the
 * first entry every page with its own handler is laid out and displayed once. enter then writes
 * the value into the page's control, fires the handler that the operator's action would fire, runs
 * the page's leave check, and sorts the collected codes into warnings, a first refusal and notes.
 */
#include "editor/page_edit.h"

#include <algorithm>

#include "app/messages.h"
#include "editor/editor_model.h"
#include "editor/field_table.h"
#include "editor/setting_edit.h"

namespace kpps {

// Collects what the page rules would show; answers every question No.
class PageEditor::Recorder : public Operator {
 public:
  void showMessage(int code, const MessageArgs&) override {
    // Each code is kept once, in the order first shown.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  // Any confirmation the rules ask for is answered No, and any password prompt gets no password.
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
  void showBox(const MessageText& box) override { boxes.push_back(box.text); }

  std::vector<int> codes;
  std::vector<std::string> boxes;
};

namespace {

// The field of a page with its own rules that shows the setting.
const FieldInfo* pageFieldOf(Setting setting, const FieldDispatcher& dispatcher) {
  const std::string_view name = settingInfo(setting).name;
  for (const FieldInfo& field : allFields())
    if (field.setting == name && field.page > 4 && dispatcher.handler(field.page)) return &field;
  return nullptr;
}

// A code counts as a warning only by its message caption.
bool isWarning(int code) { return messageFor(code).caption == "WARNING"; }

}  // namespace

// recorder_ is declared before model_, so it already exists when the model is handed *recorder_.
PageEditor::PageEditor(Codeplug& codeplug)
    : codeplug_(codeplug), recorder_(std::make_unique<Recorder>()),
      model_(std::make_unique<EditorModel>(codeplug, *recorder_)) {}

PageEditor::~PageEditor() = default;

bool PageEditor::handles(Setting setting) const { return pageFieldOf(setting, model_->dispatcher()) != nullptr; }

void PageEditor::showPages() {
  // Runs once per PageEditor.
  if (shown_) return;
  shown_ = true;
  model_->context().editorLock = false;
  for (int page : kDisplayOrder)
    if (PageHandler* h = page > 4 ? model_->dispatcher().handler(page) : nullptr) h->applyLayout();
  for (int page : kDisplayOrder)
    if (PageHandler* h = page > 4 ? model_->dispatcher().handler(page) : nullptr) h->display();
  // Messages raised by layout and display are dropped so they are not charged to the first entry.
  recorder_->codes.clear();
  recorder_->boxes.clear();
}

PageEntry PageEditor::enter(Setting setting, const SettingsStore& checked) {
  PageEntry entry;
  const FieldInfo* field = pageFieldOf(setting, model_->dispatcher());
  if (!field) return entry;
  showPages();
  FieldDispatcher& dispatch = model_->dispatcher();
  PageHandler* page = dispatch.handler(field->page);
  ControlState& control = model_->view().at(field->control);

  switch (field->controlClass) {
    case ControlClass::ComboBox: {
      const int item = page->itemOfValue(field->id, checked.get(setting));
      // A value with no list item is not entered: for example, value 5 on a three-item list, or -1
      // from itemOfValue; the note names the value the codeplug keeps.
      if (item < 0 || item >= int(control.items.size())) {
        entry.notes.push_back(std::string(settingInfo(setting).name) + " " + std::to_string(checked.get(setting)) +
                              " is no item of its list on this pager: it stays " +
                              settingValueText(codeplug_.store, setting));
        return entry;
      }
      control.selected = item;
      break;
    }
    case ControlClass::CheckBox:
      control.checked = checked.get(setting) != 0;
      break;
    default:
      control.text = settingValueText(checked, setting);
      break;
  }

  // Captured after the control is set but before any handler runs, so it is the store's value
  // before the page's rules.
  const std::string before = settingValueText(codeplug_.store, setting);
  dispatch.setActivePage(field->page);
  switch (field->controlClass) {
    // Lists and spin edits fire onChange, check boxes onClick, and other controls onExit.
    case ControlClass::ComboBox: dispatch.onChange(field->id, field->controlClass); break;
    case ControlClass::CheckBox: dispatch.onClick(field->id, field->controlClass); break;
    case ControlClass::SpinEdit: dispatch.onChange(field->id, field->controlClass); break;
    default: dispatch.onExit(field->id, field->controlClass); break;
  }
  // The check the page runs before it may be left.
  dispatch.checkBeforeMove(field->page);

  for (int code : recorder_->codes) {
    // Warnings are collected up to the first code that is not a warning; that code becomes the
    // refusal, and any later codes are dropped.
    if (!isWarning(code)) {
      entry.refused = code;
      break;
    }
    entry.warnings.push_back(code);
  }
  entry.notes = recorder_->boxes;
  recorder_->codes.clear();
  recorder_->boxes.clear();
  // A value the page's rules did not take, or put back.
  const std::string after = settingValueText(codeplug_.store, setting);
  // A note is added only when nothing was refused, the store did not change and the requested
  // value differs: a store at 0 asked to take 1 and still at 0 gets one.
  if (entry.refused == Result::Ok && after == before && after != settingValueText(checked, setting))
    entry.notes.push_back(std::string(settingInfo(setting).name) + " stays " + after + ": the page's rules do not take " +
                          settingValueText(checked, setting) + " here");
  return entry;
}

}  // namespace kpps

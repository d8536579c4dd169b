#pragma once
// The editor side of the main window: builds the editor pages
// into the page control, binds them to the editor model, and owns the page
// navigation and the help line under the pages.
#include <memory>

#include <QObject>

#include "binding/editor_binding.h"
#include "binding/entry_key_filter.h"
#include "binding/page_navigator.h"
#include "binding/prompt_keys.h"
#include "common/result_codes.h"

class QMainWindow;
class QPlainTextEdit;
class QTabWidget;

namespace kpps {

struct AppState;
struct Codeplug;
class EditorModel;
class Operator;

class EditorPages : public QObject {
  Q_OBJECT
 public:
  // Takes the page control out of the window's centre and puts it back
  // above the help line.
  EditorPages(QMainWindow& window, QTabWidget& pages, Codeplug& codeplug, Operator& op);
  ~EditorPages() override;

  EditorModel& model() { return *model_; }
  EditorBinding& binding() { return *binding_; }
  PageNavigator& navigator() { return *navigator_; }
  QPlainTextEdit* helpLine() const { return helpLine_; }

  // After a read or a load: the pages laid out for the pager type and every
  // field shown from the store.
  void showCodeplug(const AppState& state);
  // Stores the focused field and validates every page; Result::Ok when all are valid.
  int commit();

 private:
  Codeplug& codeplug_;
  std::unique_ptr<EditorModel> model_;
  QPlainTextEdit* helpLine_ = nullptr;
  std::unique_ptr<EditorBinding> binding_;
  std::unique_ptr<EntryKeyFilter> keyFilter_;
  std::unique_ptr<PromptKeys> promptKeys_;
  std::unique_ptr<PageNavigator> navigator_;
};

}  // namespace kpps

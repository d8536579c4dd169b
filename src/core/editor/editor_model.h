#pragma once
// The editor behind the main window: the view state of every control, the
// editor state, the generic field dispatch and the routines of each page.
// The routines of every page built so far are registered here.
#include "codeplug/codeplug.h"
#include "editor/code_pages.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/features_page.h"
#include "editor/field_dispatch.h"
#include "editor/more_features_page.h"
#include "editor/password_page.h"
#include "editor/prompt_pages.h"
#include "app/operator.h"

namespace kpps {

class EditorModel {
 public:
  EditorModel(Codeplug& codeplug, Operator& op);
  EditorModel(const EditorModel&) = delete;
  EditorModel& operator=(const EditorModel&) = delete;

  EditorView& view() { return view_; }
  EditorContext& context() { return context_; }
  FieldDispatcher& dispatcher() { return dispatcher_; }
  CodePages& codePages() { return codePages_; }
  PromptPages& promptPages() { return promptPages_; }
  FeaturesPage& featuresPage() { return featuresPage_; }
  MoreFeaturesPage& moreFeaturesPage() { return moreFeaturesPage_; }
  PasswordPage& passwordPage() { return passwordPage_; }
  SettingsStore& store() { return codeplug_.store; }

  // Registers the routines of another page (5 to 12).
  void setPageHandler(int page, PageHandler* handler) { dispatcher_.setHandler(page, handler); }

  // After a read or load: lift the editor lock, lay every page out for the
  // pager type, then display every page from the store, in the order of
  // kDisplayOrder.
  void showCodeplug();

  // Every page shown again from the store; the prompt pages take their
  // language again from what they show.
  void showAllPages();

  // Before Write Pager and Set To Defaults on editor page `page`: on the
  // password page of a pager at the maximum security level the operator is
  // reminded to record the password.
  void remindToRecordPassword(int page);

  // Set To Defaults (F9) on editor page `page`: the reminder, confirmation
  // -95, then every setting back to its default under the image's own
  // values and every page shown again, the field transfer counting as
  // accepted. Result::Ok when done, Result::Stopped when the operator said
  // No, or the decoder's code (shown) with the codeplug left as it was.
  int setToDefaults(int page);

  // The "Play tone" buttons of the Code pages: play the alert pattern
  // chosen in the pattern list entered last.
  void playSelectedPattern();

  // After each pager programmed in sequential mode: advance the Individual
  // codes by the sequential increment and the inventory number by one.
  void advanceAfterSequentialWrite();

 private:
  Codeplug& codeplug_;
  Operator& operator_;
  EditorView view_;
  EditorContext context_;
  FieldDispatcher dispatcher_;
  CodePages codePages_;
  PromptPages promptPages_;
  FeaturesPage featuresPage_;
  MoreFeaturesPage moreFeaturesPage_;
  PasswordPage passwordPage_;
};

}  // namespace kpps

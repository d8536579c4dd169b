#pragma once
// The generic enter, exit, click and change handling of the editor's
// controls, the commit-and-validate step and the verify chain. Page rules
// live in PageHandlers registered by page index (pages 0 to 4 share one).
// The handler of page 9 opens the pleasing alert editor for field 103 from
// its enterField and storeField.
#include <array>
#include <span>
#include <string_view>

#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/field_table.h"
#include "editor/page_handler.h"
#include "editor/page_indexes.h"

namespace kpps {

constexpr int kNoPatternField = 9999;
constexpr int kFirstPatternField = 345;  // cb_alertPattern01_1
constexpr int kLastPatternField = 408;   // cb_alertPattern16_4
constexpr int kLanguageField = 35;       // cb_internationalPrompt

// The pages whose checks form the verify chain, in order: Code pages,
// prompt memory, Alert, Password / OTA, Features, More Features.
inline constexpr std::array kVerifyChain = {kGeneralPage, kFirstPromptPage, kAlertPage,
                                           kPasswordPage, kFeaturesPage,    kMoreFeaturesPage};

// The order in which the pages are laid out and displayed after a read or a
// load: Code pages, prompts, sources, Alert, Password / OTA, Features, More Features.
inline constexpr std::array kDisplayOrder = {kGeneralPage, kFirstPromptPage, kFirstSourcePage, kAlertPage,
                                             kPasswordPage, kFeaturesPage,    kMoreFeaturesPage};

// Focus state of the editor window.
struct FocusState {
  int activeFieldId = 0;   // the field being committed
  int currentField = 0;    // the field last entered
  int helpContext = 994;   // the field last entered or clicked (994: home page)
  int selectedPatternField = kNoPatternField;
  int selectedPattern = kNoPatternField;
};

class FieldDispatcher {
 public:
  FieldDispatcher(EditorView& view, EditorContext& context) : view_(view), context_(context) {}

  // Registers the routines of a page; the handler must outlive the dispatcher.
  void setHandler(int page, PageHandler* handler);
  PageHandler* handler(int page) const;

  void setActivePage(int page) { activePage_ = page; }
  int activePage() const { return activePage_; }
  // Tag of the page control, used when the focused control has no FieldId.
  void setPageControlTag(int tag) { pageControlTag_ = tag; }

  // Control events. The window has already copied the operator's input into
  // the view (text, selection, check mark) before exit, click and change.
  void onEnter(int fieldId, ControlClass controlClass);
  void onExit(int fieldId, ControlClass controlClass);
  void onClick(int fieldId, ControlClass controlClass);
  void onChange(int fieldId, ControlClass controlClass);

  // Stores the focused field, then runs the verify chain; Result::Ok when
  // everything is valid. Page changes, Save and Write Pager go on only then.
  int commitAndValidate(int focusedFieldId);

  // The verify chain alone; stops at the first check that does not return
  // Result::Ok.
  int runVerifyChain();

  // The check before an F11/F12 move from a page; Result::Ok allows the move.
  int checkBeforeMove(int page);

  // Show a page after a page change.
  void showPage(int page);

  // F11 (back) and F12 (forward): check the active page, then show the
  // previous or next visible page, wrapping around. Returns the page shown
  // afterwards (the active page when its check failed).
  int movePage(bool forward, std::span<const bool> visiblePages);

  // Every key the form sees before its shortcuts: records the field and
  // refreshes the Code page states.
  void beforeShortcut(int focusedFieldId);

  const FocusState& focus() const { return focus_; }

 private:
  void focusNote(int fieldId, bool combo);
  int store(int fieldId);

  EditorView& view_;
  EditorContext& context_;  // holds the last store result
  std::array<PageHandler*, kPageCount> handlers_{};
  int activePage_ = kHomePage;
  int pageControlTag_ = 0;
  FocusState focus_;
};

// The help line under the pages.
std::string_view helpLineFor(int page);

// The next visible page for F12 (forward) or F11, wrapping around; the
// current page when no other page is visible.
int nextVisiblePage(int current, std::span<const bool> visiblePages, bool forward);

}  // namespace kpps

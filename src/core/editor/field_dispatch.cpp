/*
 * Routes the editor window's control events to the PageHandler registered for the active page and
 * keeps the focus state. Enter, click and change update the help context and the listen buttons
 * through focusNote. Exit, click and change commit a field through store, which keeps the
 * handler's result as the context's last store result. commitAndValidate stores the focused field,
 * then runs the verify chain, which stops at the first failing page check; movePage checks the
 * active page before nextVisiblePage picks the target. Every route looks its handler up by the
 * active page, so setActivePage or showPage must set it first.
 */
#include "editor/field_dispatch.h"

#include "editor/view_names.h"

namespace kpps {
namespace {

// Pages 0 to 4 share the code page routines; mask edits and check boxes are handled only on these
// pages.
bool isCodePage(int page) { return page >= 0 && page <= 4; }
bool isPromptOrSourcePage(int page) { return page >= 5 && page <= 8; }
// The alert pattern lists; a pick in one of them enables the listen buttons.
bool isPatternField(int id) { return id >= kFirstPatternField && id <= kLastPatternField; }



}  // namespace

// An index outside 0 to kPageCount-1 is ignored, and handler() returns nullptr for it.
void FieldDispatcher::setHandler(int page, PageHandler* handler) {
  if (page >= 0 && page < kPageCount) handlers_[static_cast<std::size_t>(page)] = handler;
}

PageHandler* FieldDispatcher::handler(int page) const {
  return page >= 0 && page < kPageCount ? handlers_[static_cast<std::size_t>(page)] : nullptr;
}

// Only a combo box can become the selected pattern field; any other control sets kNoPatternField,
// which lies outside 345 to 408 and so disables the listen buttons. When they are enabled, the
// selected pattern is the item index the list shows, e.g. 2 when its third item is picked.
void FieldDispatcher::focusNote(int fieldId, bool combo) {
  focus_.helpContext = fieldId;
  focus_.selectedPatternField = combo ? fieldId : kNoPatternField;
  const bool listen = isPatternField(focus_.selectedPatternField);
  for (const char* button : view::kListenButtons) view_.setEnabled(button, listen);
  if (listen) {
    const FieldInfo* f = fieldInfo(fieldId);
    focus_.selectedPattern = f ? view_.selected(f->control) : kNoPatternField;
  } else {
    focus_.selectedPattern = kNoPatternField;
  }
}

int FieldDispatcher::store(int fieldId) {
  PageHandler* h = handler(activePage_);
  // With no handler for the active page nothing is stored, and the previous result is returned
  // unchanged.
  if (!h) return context_.lastStoreResult;
  context_.lastStoreResult = h->storeField(fieldId);
  return context_.lastStoreResult;
}

void FieldDispatcher::onEnter(int fieldId, ControlClass controlClass) {
  const bool combo = controlClass == ControlClass::ComboBox;
  // Mask edits and check boxes off the code pages, and every spin edit, leave the focus state
  // untouched and reach no handler.
  if ((controlClass == ControlClass::MaskEdit || controlClass == ControlClass::CheckBox) &&
      !isCodePage(activePage_))
    return;
  if (controlClass == ControlClass::SpinEdit) return;  // spin edits keep their own handlers
  focusNote(fieldId, combo);
  focus_.currentField = fieldId;
  if (PageHandler* h = handler(activePage_)) h->enterField(fieldId, controlClass);
}

void FieldDispatcher::onExit(int fieldId, ControlClass controlClass) {
  // Exit stores edits on pages 0 to 12 and mask edits only on the code pages; combo boxes, check
  // boxes and spin edits store on change or click instead.
  switch (controlClass) {
    case ControlClass::Edit:
      if (activePage_ >= 0 && activePage_ <= 12) store(fieldId);
      break;
    case ControlClass::MaskEdit:
      if (isCodePage(activePage_)) store(fieldId);
      break;
    default:
      break;
  }
}

void FieldDispatcher::onClick(int fieldId, ControlClass controlClass) {
  if (controlClass == ControlClass::SpinEdit) return;
  focusNote(fieldId, controlClass == ControlClass::ComboBox);
  if (controlClass == ControlClass::CheckBox) store(fieldId);
}

void FieldDispatcher::onChange(int fieldId, ControlClass controlClass) {
  // A spin edit stores as its value changes; the other classes store on exit or click.
  if (controlClass == ControlClass::SpinEdit) {
    store(fieldId);
    return;
  }
  if (controlClass != ControlClass::ComboBox) return;
  // A list's pick counts as a click on it: the "Play tone" buttons play
  // what the alert pattern list shows now.
  if (fieldId == focus_.selectedPatternField) focusNote(fieldId, true);
  if (activePage_ >= 6 && activePage_ <= 8) {
    context_.lastStoreResult = Result::Ok;  // these lists need no store
    return;
  }
  store(fieldId);
}

int FieldDispatcher::runVerifyChain() {
  // Starting at Result::Ok lets a chain made only of pages without handlers pass; otherwise the
  // result is the last one run, which is the first failure if any.
  int result = Result::Ok;
  for (int page : kVerifyChain) {
    PageHandler* h = handler(page);
    if (!h) continue;  // a page without routines has nothing to check
    result = h->verifyInChain();
    if (result != Result::Ok) break;
  }
  return result;
}

int FieldDispatcher::commitAndValidate(int focusedFieldId) {
  // A focused control outside 1 to 628 has no field of its own, so the page control's tag is
  // committed instead.
  focus_.activeFieldId =
      focusedFieldId >= kFirstFieldId && focusedFieldId <= kLastFieldId ? focusedFieldId : pageControlTag_;
  const bool promptPage = activePage_ == 5 || activePage_ == 6;
  if (!(promptPage && focus_.activeFieldId == kLanguageField)) store(focus_.activeFieldId);
  return runVerifyChain();
}

int FieldDispatcher::checkBeforeMove(int page) {
  // The encryption page is never checked before a move.
  if (page == kEncryptionPage) return Result::Ok;
  // The prompt and source pages share the prompt memory check.
  PageHandler* h = handler(isPromptOrSourcePage(page) ? 5 : page);
  return h ? h->verify() : Result::Ok;
}

void FieldDispatcher::showPage(int page) {
  activePage_ = page;
  if (PageHandler* h = handler(page)) h->show();
}

int FieldDispatcher::movePage(bool forward, std::span<const bool> visiblePages) {
  // A failed check keeps the active page and shows nothing. A backward move refreshes the Code
  // page states before the next page is shown.
  if (checkBeforeMove(activePage_) != Result::Ok) return activePage_;
  const int next = nextVisiblePage(activePage_, visiblePages, forward);
  if (!forward)
    if (PageHandler* codePages = handler(0)) codePages->refresh();
  showPage(next);
  return next;
}

void FieldDispatcher::beforeShortcut(int focusedFieldId) {
  if (PageHandler* codePages = handler(0)) codePages->refresh();
  focus_.activeFieldId =
      focusedFieldId >= kFirstFieldId && focusedFieldId <= kLastFieldId ? focusedFieldId : pageControlTag_;
}

std::string_view helpLineFor(int page) {
  if (page >= 0 && page <= 12)
    return "F1-Help  |  F2-Program Pager  |  F9-Set To Defaults  |  F10-Exit  |  F11-Prev  |  F12-Next";
  return "";
}

int nextVisiblePage(int current, std::span<const bool> visiblePages, bool forward) {
  const int count = static_cast<int>(visiblePages.size());
  if (count == 0) return current;
  for (int step = 1; step <= count; ++step) {
    // The second modulo keeps the index in range when stepping back past page 0: current 0, one
    // step back, count 15 gives ((-1 % 15) + 15) % 15 = 14. The last step lands on current itself,
    // so current comes back when it is the only visible page or when none is visible.
    const int page = ((current + (forward ? step : -step)) % count + count) % count;
    if (visiblePages[static_cast<std::size_t>(page)]) return page;
  }
  return current;
}

}  // namespace kpps

/*
 * Connects the page routine objects to the field dispatcher by page number and runs the actions
 * that cover the whole editor. These actions are showing a codeplug, redisplaying every page, Set
 * To Defaults with its reminder and confirmation, previewing alert tones, and the sequential-mode
 * advance. The page objects share the view and context members by reference. Those members are
 * declared before the pages, so they already exist when the pages are built.
 */
#include "editor/editor_model.h"

#include <algorithm>
#include <vector>

#include "editor/alert_tones.h"
#include "editor/page_indexes.h"
#include "editor/set_to_defaults.h"
#include "app/messages.h"

namespace kpps {

EditorModel::EditorModel(Codeplug& codeplug, Operator& op)
    : codeplug_(codeplug),
      operator_(op),
      dispatcher_(view_, context_),
      codePages_(codeplug.store, view_, context_, op),
      promptPages_(codeplug, view_, context_, op),
      featuresPage_(codeplug.store, view_, context_, op),
      moreFeaturesPage_(codeplug.store, view_, context_, op, featuresPage_),
      passwordPage_(codeplug, view_, context_, op) {
  // This points into the codeplug, so the model must not outlive it.
  context_.firmwareFlags = &codeplug.pager.firmwareFlags;
  // The general page through page 4 share the one code-pages object.
  for (int page = kGeneralPage; page <= 4; ++page) dispatcher_.setHandler(page, &codePages_);
  for (int page = kFirstPromptPage; page <= kLastSourcePage; ++page) dispatcher_.setHandler(page, &promptPages_);
  dispatcher_.setHandler(kFeaturesPage, &featuresPage_);
  dispatcher_.setHandler(kMoreFeaturesPage, &moreFeaturesPage_);
  dispatcher_.setHandler(kPasswordPage, &passwordPage_);
}

void EditorModel::showCodeplug() {
  context_.editorLock = false;
  // Pages that share their routines are laid out and displayed once.
  std::vector<PageHandler*> handlers;
  // A handler registered for several pages is kept once, at its first place in kDisplayOrder.
  for (int page : kDisplayOrder)
    if (PageHandler* h = dispatcher_.handler(page); h && std::find(handlers.begin(), handlers.end(), h) == handlers.end())
      handlers.push_back(h);
  // Every page is laid out before any page is displayed.
  for (PageHandler* h : handlers) h->applyLayout();
  for (PageHandler* h : handlers) h->display();
}

void EditorModel::showAllPages() {
  codePages_.showCodePages(0);
  promptPages_.show();
  // The language is reloaded after show() and before the prompt pages are shown, so it follows
  // what was just shown.
  promptPages_.reloadLanguage();
  promptPages_.showPromptPages();
  // A page with no registered handler is skipped.
  for (int page : {kAlertPage, kPasswordPage, kFeaturesPage, kMoreFeaturesPage})
    if (PageHandler* h = dispatcher_.handler(page)) h->display();
}

void EditorModel::remindToRecordPassword(int page) {
  // Any nonzero security level triggers the reminder.
  if (page == kPasswordPage && codeplug_.store.get(Setting::securityLevel) != 0)
    operator_.showBox(recordPasswordReminder());
}

int EditorModel::setToDefaults(int page) {
  remindToRecordPassword(page);
  // Any answer other than Yes stops without changing anything.
  if (operator_.confirm(Result::ConfirmDefaults) != kAnswerYes) return Result::Stopped;
  // On failure the error is shown and returned, and the pages are not redisplayed.
  if (const int decoded = restoreDefaultsUnderImage(codeplug_); decoded != Result::Ok) {
    operator_.showMessage(decoded);
    return decoded;
  }
  showAllPages();
  context_.lastStoreResult = Result::Ok;
  return Result::Ok;
}

void EditorModel::playSelectedPattern() {
  previewAlertPattern(operator_, codeplug_.store, dispatcher_.focus().selectedPattern);
}

void EditorModel::advanceAfterSequentialWrite() {
  // The codes advance by the current sequential step, then the inventory number advances.
  codePages_.advanceSequentialCodes(codePages_.sequentialStep());
  codePages_.advanceInventoryNumber();
}

}  // namespace kpps

#include "editor/editor_model.h"

#include "editor/page_indexes.h"
#include "editor/set_to_defaults.h"
#include "app/messages.h"

namespace kpps {
namespace {

const MessageText kRecordPasswordReminder{"successfully", "Please record your password.\nPress OK button to continue",
                                          MessageIcon::Information};

}  // namespace

EditorModel::EditorModel(Codeplug& codeplug, Operator& op)
    : codeplug_(codeplug),
      operator_(op),
      dispatcher_(view_, context_),
      codePages_(codeplug.store, view_, context_, op),
      promptPages_(codeplug, view_, context_, op) {
  context_.firmwareFlags = &codeplug.pager.firmwareFlags;
  for (int page = 0; page <= 4; ++page) dispatcher_.setHandler(page, &codePages_);
  for (int page = kFirstPromptPage; page <= kLastSourcePage; ++page) dispatcher_.setHandler(page, &promptPages_);
}

void EditorModel::showCodeplug() {
  context_.editorLock = false;
  codePages_.applyPagerTypeLayout();
  codePages_.showCodePages(0);
  promptPages_.show();
}

void EditorModel::showAllPages() {
  codePages_.showCodePages(0);
  promptPages_.show();
  promptPages_.reloadLanguage();
  promptPages_.showPromptPages();
}

void EditorModel::remindToRecordPassword(int page) {
  if (page == kPasswordPage && codeplug_.store.get(Setting::securityLevel) != 0)
    operator_.showBox(kRecordPasswordReminder);
}

int EditorModel::setToDefaults(int page) {
  remindToRecordPassword(page);
  if (operator_.confirm(Result::ConfirmDefaults) != kAnswerYes) return Result::Stopped;
  if (const int decoded = restoreDefaultsUnderImage(codeplug_); decoded != Result::Ok) {
    operator_.showMessage(decoded);
    return decoded;
  }
  showAllPages();
  context_.lastStoreResult = Result::Ok;
  return Result::Ok;
}

void EditorModel::advanceAfterSequentialWrite() {
  codePages_.advanceSequentialCodes(codePages_.sequentialStep());
  codePages_.advanceInventoryNumber();
}

}  // namespace kpps

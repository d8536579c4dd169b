#include "editor/editor_model.h"

namespace kpps {

EditorModel::EditorModel(Codeplug& codeplug, Operator& op)
    : codeplug_(codeplug),
      dispatcher_(view_, context_),
      codePages_(codeplug.store, view_, context_, op) {
  context_.firmwareFlags = &codeplug.pager.firmwareFlags;
  for (int page = 0; page <= 4; ++page) dispatcher_.setHandler(page, &codePages_);
}

void EditorModel::showCodeplug() {
  context_.editorLock = false;
  codePages_.applyPagerTypeLayout();
  codePages_.showCodePages(0);
}

void EditorModel::advanceAfterSequentialWrite() {
  codePages_.advanceSequentialCodes(codePages_.sequentialStep());
  codePages_.advanceInventoryNumber();
}

}  // namespace kpps

#include "gui_operator.h"

#include "dialogs.h"
#include "app/messages.h"

namespace kpps {

void GuiOperator::showMessage(int code, const MessageArgs& args) { dialogs_.show(messageFor(code, args)); }

int GuiOperator::confirm(int code) { return dialogs_.ask(confirmationFor(code), confirmationDefaultsToNo(code)); }

std::optional<std::string> GuiOperator::askPassword(const std::string& prompt) {
  const auto answer = dialogs_.askPassword(QString::fromStdString(prompt));
  if (!answer) return std::nullopt;
  return answer->toStdString();
}

void GuiOperator::progress(int percent, const std::string& status) {
  if (progress_) progress_(percent, status);
}

void GuiOperator::showText(const std::string& caption, const std::string& text) {
  dialogs_.show({caption, text, MessageIcon::Error});
}

void GuiOperator::showBox(const MessageText& box) { dialogs_.show(box); }

int GuiOperator::askMemorySizeAndSerial() { return memoryDialog_ ? memoryDialog_() : Operator::askMemorySizeAndSerial(); }

}  // namespace kpps

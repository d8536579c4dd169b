/*
 * Carries out the Operator calls for the window: messages, questions and passwords go through
 * Dialogs, while progress, tones and the memory dialog go to callbacks that may be unset, in which
 * case progress and tones do nothing.
 */
#include "gui_operator.h"

#include <QCoreApplication>
#include <QTimer>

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

// A dialog with no opener is ignored; the zero-delay timer queues the opener on the event loop.
void GuiOperator::openDialogLater(PageDialog dialog) {
  auto it = openers_.find(dialog);
  if (it == openers_.end()) return;
  // From the event loop, once the focus change or click that asked is over.
  QTimer::singleShot(0, QCoreApplication::instance(), it->second);
}

void GuiOperator::playTones(const ToneSequence& tones) {
  if (playTones_) playTones_(tones);
}

// Without a memory dialog callback the base Operator's answer is used.
int GuiOperator::askMemorySizeAndSerial() { return memoryDialog_ ? memoryDialog_() : Operator::askMemorySizeAndSerial(); }

}  // namespace kpps

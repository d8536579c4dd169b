/*
 * Headless Dialogs: show and ask each print one line to standard error, ask always answers No, and
 * show records whether an error-icon message was shown.
 */
#include "console_dialogs.h"

#include <cstdio>

#include <QString>

namespace kpps {
namespace {

// "kestra-pps: CAPTION: text", the text's line breaks as spaces.
void printLine(const MessageText& message) {
  // simplified also collapses runs of spaces and trims both ends.
  const QString text = QString::fromStdString(message.text).replace('\n', ' ').simplified();
  std::fprintf(stderr, "kestra-pps: %s: %s\n", message.caption.c_str(), text.toLocal8Bit().constData());
}

}  // namespace

void ConsoleDialogs::show(const MessageText& message) {
  errorShown_ |= message.icon == MessageIcon::Error;
  printLine(message);
}

int ConsoleDialogs::ask(const MessageText& question, bool) {
  printLine(question);
  return kAnswerNo;
}

}  // namespace kpps

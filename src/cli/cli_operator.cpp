/*
 * CliOperator does the operator's part of a load, save or pager session at a terminal, writing
 * everything to standard error. Each message, confirmation, password request and text first closes
 * any open progress line so that it starts on a line of its own. Every message code is kept in
 * shown_ for wasShown. When askPassword finds no password it sets passwordMissing_, and a later
 * Cancelled message then becomes a hint to give --password, so the order of those two calls
 * matters. Progress goes to standard error only when it is a terminal, rewriting one line with a
 * carriage return.
 */
#include "cli_operator.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "interrupt.h"
#include "app/messages.h"

namespace kpps::cli {

void CliOperator::showMessage(int code, const MessageArgs& args) {
  endProgress();
  shown_.insert(code);
  // The pager asked for a password nobody gave: say what to do rather than
  // that the operator cancelled.
  if (code == Result::Cancelled && passwordMissing_) {
    std::fprintf(stderr, "kpps: error %d: the pager is protected by a password: give --password\n", code);
    return;
  }
  resultError(code, args);
}

int CliOperator::confirm(int code) {
  endProgress();
  const MessageText m = confirmationFor(code);
  bool yes = yes_;
  // A missing or silent pager would otherwise be retried for ever.
  if (yes && code == Result::ConfirmRetry) yes = retriesLeft_-- > 0;
  std::fprintf(stderr, "kpps: %s -> %s\n", oneLine(m.text).c_str(), yes ? "Yes" : "No");
  return yes ? kAnswerYes : kAnswerNo;
}

std::optional<std::string> CliOperator::askPassword(const std::string& prompt) {
  endProgress();
  if (password_) return password_;
  // With no terminal on standard input nobody can answer, so no prompt is printed and the password
  // counts as missing.
  if (!::isatty(STDIN_FILENO)) {
    passwordMissing_ = true;
    return std::nullopt;
  }
  std::fprintf(stderr, "%s: ", prompt.c_str());
  std::string line;
  if (!std::getline(std::cin, line)) {
    passwordMissing_ = true;
    return std::nullopt;
  }
  return line;
}

void CliOperator::progress(int percent, const std::string& status) {
  // When progress is hidden or standard error is not a terminal, lastPercent_ stays -1, so
  // endProgress never prints a stray newline.
  if (!progressShown_ || !::isatty(STDERR_FILENO)) return;
  if (percent == lastPercent_ && status == lastStatus_) return;
  lastPercent_ = percent;
  lastStatus_ = status;
  std::fprintf(stderr, "\r%s %3d%%", status.c_str(), percent);
}

bool CliOperator::cancelRequested() { return interruptRequested(); }

void CliOperator::endProgress() {
  // -1 means no progress line is open; any other value means the last "\r" line still needs its
  // newline.
  if (lastPercent_ < 0) return;
  std::fprintf(stderr, "\n");
  lastPercent_ = -1;
}

void CliOperator::showText(const std::string& caption, const std::string& text) {
  endProgress();
  std::fprintf(stderr, "kpps: %s: %s\n", caption.c_str(), oneLine(text).c_str());
}

void CliOperator::showBox(const MessageText& box) { showText(box.caption, box.text); }

}  // namespace kpps::cli

#include "cli_operator.h"

#include <cctype>
#include <cstdio>

#include "link/messages.h"

namespace kpps::cli {

std::string messageLine(int code, const MessageArgs& args) {
  const MessageText message = messageFor(code, args);
  std::string kind;
  for (char c : message.caption) kind += char(std::tolower(static_cast<unsigned char>(c)));
  return "kpps: " + kind + " " + std::to_string(code) + ": " + oneLine(message.text);
}

void CliOperator::showMessage(int code, const MessageArgs& args) {
  std::fprintf(stderr, "%s\n", messageLine(code, args).c_str());
}

int CliOperator::confirm(int code) {
  std::fprintf(stderr, "kpps: confirm %d: %s -> %s\n", code, oneLine(confirmationFor(code).text).c_str(),
               answerYes_ ? "Yes (--yes)" : "No (give --yes to answer Yes)");
  return answerYes_ ? kAnswerYes : kAnswerNo;
}

std::optional<std::string> CliOperator::askPassword(const std::string&) { return password_; }

// Pager operations run to completion without a gauge on the command line.
void CliOperator::progress(int, const std::string&) {}

}  // namespace kpps::cli

#pragma once
// The command-line tool's operator: every message is one line on stderr,
// confirmations are answered Yes only when the command was given --yes,
// a password comes from the command line or the question is cancelled.
#include <optional>
#include <string>

#include "link/operator.h"

namespace kpps::cli {

// "kpps: error <code>: <text>" on one line; "warning" and "information"
// instead of "error" for codes of those kinds.
std::string messageLine(int code, const MessageArgs& args = {});

class CliOperator : public Operator {
 public:
  explicit CliOperator(bool answerYes = false, std::optional<std::string> password = std::nullopt)
      : answerYes_(answerYes), password_(std::move(password)) {}

  void showMessage(int code, const MessageArgs& args = {}) override;
  int confirm(int code) override;
  std::optional<std::string> askPassword(const std::string& prompt) override;
  void progress(int percent, const std::string& status) override;

 private:
  bool answerYes_;
  std::optional<std::string> password_;
};

}  // namespace kpps::cli

#pragma once
// The operator at a terminal: messages go to standard error in the form of
// resultError, confirmations are answered by --yes (otherwise No; the retry
// of a pager that does not answer at most `retries` times), the pager
// password comes from --password or, on a terminal, from a prompt.
#include <optional>
#include <set>
#include <string>

#include "app/operator.h"

namespace kpps::cli {

class CliOperator : public Operator {
 public:
  CliOperator(bool yes, std::optional<std::string> password, int retries = 0)
      : yes_(yes), password_(std::move(password)), retriesLeft_(retries) {}

  void showMessage(int code, const MessageArgs& args) override;
  int confirm(int code) override;
  std::optional<std::string> askPassword(const std::string& prompt) override;
  void progress(int percent, const std::string& status) override;
  void showText(const std::string& caption, const std::string& text) override;
  void showBox(const MessageText& box) override;
  // Ctrl+C, once a pager session has started catching it.
  bool cancelRequested() override;

  bool wasShown(int code) const { return shown_.count(code) != 0; }
  // The pager asked for a password that neither --password nor a terminal gave.
  bool passwordMissing() const { return passwordMissing_; }
  void endProgress();
  // Several fixtures at once would mix their progress lines.
  void hideProgress() { progressShown_ = false; }

 private:
  bool yes_;
  std::optional<std::string> password_;
  int retriesLeft_;
  bool passwordMissing_ = false;
  bool progressShown_ = true;
  std::set<int> shown_;
  int lastPercent_ = -1;
  std::string lastStatus_;
};

}  // namespace kpps::cli

#pragma once
// The operator as the desktop application meets it: numbered messages and
// confirmations as message boxes, progress on the status bar and the
// progress window.
#include <functional>

#include "link/operator.h"

namespace kpps {

class Dialogs;

class GuiOperator : public Operator {
 public:
  using ProgressSink = std::function<void(int percent, const std::string& status)>;

  GuiOperator(Dialogs& dialogs, ProgressSink progress) : dialogs_(dialogs), progress_(std::move(progress)) {}

  void showMessage(int code, const MessageArgs& args = {}) override;
  int confirm(int code) override;
  std::optional<std::string> askPassword(const std::string& prompt) override;
  void progress(int percent, const std::string& status) override;

 private:
  Dialogs& dialogs_;
  ProgressSink progress_;
};

}  // namespace kpps

#pragma once
// The operator as the desktop application meets it: numbered messages and
// confirmations as message boxes, progress on the status bar and the
// progress window.
#include <functional>
#include <map>

#include "app/operator.h"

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
  void showText(const std::string& caption, const std::string& text) override;
  void showBox(const MessageText& box) override;
  int askMemorySizeAndSerial() override;
  void openDialogLater(PageDialog dialog) override;
  void playTones(const ToneSequence& tones) override;

  // Opens the memory size and serial number dialog; without one the
  // programming of an unprogrammed pager stops.
  void setMemoryDialog(std::function<int()> dialog) { memoryDialog_ = std::move(dialog); }

  // How the window opens a page's dialog (and redraws the pages after it).
  void setDialogOpener(PageDialog dialog, std::function<void()> open) { openers_[dialog] = std::move(open); }

  // What sounds the tones (the window's tone player); without it nothing does.
  void setTonePlayer(std::function<void(const ToneSequence&)> play) { playTones_ = std::move(play); }

 private:
  Dialogs& dialogs_;
  ProgressSink progress_;
  std::function<int()> memoryDialog_;
  std::map<PageDialog, std::function<void()>> openers_;
  std::function<void(const ToneSequence&)> playTones_;
};

}  // namespace kpps

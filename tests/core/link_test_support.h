#pragma once
// Test doubles for the pager link: an operator that answers from a script
// and records what it was shown, and a serial line whose far end is a
// scripted responder on a virtual clock.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/clock.h"
#include "app/operator.h"
#include "link/serial_line.h"

namespace kpps::testing {

class ScriptedOperator : public Operator {
 public:
  void showMessage(int code, const MessageArgs& args) override {
    shown.push_back(code);
    lastArgs = args;
  }
  int confirm(int code) override {
    confirmations.push_back(code);
    if (answers.empty()) return kAnswerNo;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> askPassword(const std::string& prompt) override {
    prompts.push_back(prompt);
    return password;
  }
  void progress(int percent, const std::string& phase) override {
    ++progressCalls;
    progressLog.emplace_back(percent, phase);
    if (cancelAt && !cancelled) cancelled = cancelAt(percent, phase);
  }
  bool cancelRequested() override { return cancelled; }
  void showText(const std::string& caption, const std::string& text) override {
    texts.push_back(caption + ": " + text);
  }
  int askMemorySizeAndSerial() override {
    ++memoryDialogs;
    return memoryDialogResult;
  }

  std::vector<int> shown;
  MessageArgs lastArgs;
  std::vector<int> confirmations;
  std::deque<int> answers;  // confirmation answers, then No
  std::optional<std::string> password;
  std::vector<std::string> prompts;
  std::vector<std::string> texts;
  int progressCalls = 0;
  std::vector<std::pair<int, std::string>> progressLog;  // percent, phase text
  int memoryDialogs = 0;
  int memoryDialogResult = 0;
  // Cancels the operation from the first progress report it holds true for.
  std::function<bool(int percent, const std::string& phase)> cancelAt;
  bool cancelled = false;
};

// The far end answers each written byte with bytes that arrive after a
// delay (on the virtual clock). A read waits for the next byte up to its
// timeout.
class ScriptedLine : public SerialLine {
 public:
  struct Arrival {
    Byte value;
    Millis delay{0};
  };
  using Responder = std::function<std::vector<Arrival>(Byte written)>;

  ScriptedLine(VirtualClock& clock, Responder responder) : clock_(clock), responder_(std::move(responder)) {}

  OpenResult open(const std::string& name) override {
    if (failOpen || open_) return {false, "No such device: " + name + "."};
    open_ = true;
    openRates.push_back(settings().bitRate);
    return {true, {}};
  }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  bool purge() override {
    pending_.clear();
    return open_;
  }
  bool readByte(Byte& out, Millis timeout) override {
    if (!open_) return false;
    if (pending_.empty() || pending_.front().second > clock_.now() + timeout) {
      clock_.advance(timeout);
      return false;
    }
    if (pending_.front().second > clock_.now()) clock_.advance(pending_.front().second - clock_.now());
    out = pending_.front().first;
    pending_.pop_front();
    return true;
  }
  bool writeByte(Byte value, Millis) override {
    if (!open_) return false;
    written.push_back(value);
    Millis at = clock_.now();
    for (const Arrival& a : responder_(value)) {
      at += a.delay;
      pending_.emplace_back(a.value, at);
    }
    return true;
  }

  bool failOpen = false;
  std::vector<Byte> written;
  std::vector<unsigned> openRates;

 private:
  VirtualClock& clock_;
  Responder responder_;
  std::deque<std::pair<Byte, Millis>> pending_;
  bool open_ = false;
};

}  // namespace kpps::testing

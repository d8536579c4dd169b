#pragma once
// The operator of the core tests: records every message, box and
// confirmation and answers confirmations as the test sets `answer`.
#include <optional>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/operator.h"

namespace kpps::test {

class ScriptedOperator : public Operator {
 public:
  std::vector<int> messages;
  std::vector<int> confirmations;
  std::vector<MessageText> boxes;
  std::vector<PageDialog> dialogs;
  std::vector<ToneSequence> tones;  // every sequence played, in order
  int answer = kAnswerYes;

  void showMessage(int code, const MessageArgs& = {}) override { messages.push_back(code); }
  int confirm(int code) override {
    confirmations.push_back(code);
    return answer;
  }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
  void showBox(const MessageText& box) override { boxes.push_back(box); }
  void openDialogLater(PageDialog dialog) override { dialogs.push_back(dialog); }
  void playTones(const ToneSequence& played) override { tones.push_back(played); }
};

}  // namespace kpps::test

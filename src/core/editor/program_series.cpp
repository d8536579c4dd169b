/*
 * Supports a production run. SeriesPositions hands out positions under one mutex, so several
 * fixture threads can share it. codeplugAtPosition builds a pager's codeplug by replaying the
 * sequential-write advance on a copy of the first codeplug. advancingCodes lists the codes that
 * change from pager to pager, and seriesLogLine formats one CSV record. The EditorModel instances
 * here run against SilentOperator: every confirmation gets No, every password request gets
 * nothing, and messages and progress are dropped.
 */
#include "editor/program_series.h"

#include <cstdio>

#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/editor_model.h"

namespace kpps {
namespace {

// Advancing the codes asks nothing of the operator.
class SilentOperator : public Operator {
 public:
  void showMessage(int, const MessageArgs&) override {}
  // Any question asked while the codes advance is declined.
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text) {
  // Text without a special character is returned unquoted.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    // Inner quotes are doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string trimmed(const std::string& text) {
  // Only spaces are trimmed, not tabs. A text of only spaces gives an empty string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> SeriesPositions::take() {
  std::lock_guard lock(mutex_);
  // Returned positions go out before fresh ones, lowest first because std::set is ordered. This
  // way a failed pager's codes are reused at once.
  if (!returned_.empty()) {
    const int position = *returned_.begin();
    returned_.erase(returned_.begin());
    return position;
  }
  // When every position has been handed out and none is returned, the result is nullopt.
  if (next_ >= count_) return std::nullopt;
  return next_++;
}

void SeriesPositions::programmed(int) {
  std::lock_guard lock(mutex_);
  // The position is not recorded; only the count grows, and complete() compares that count with
  // count_.
  ++programmed_;
}

void SeriesPositions::giveBack(int position) {
  std::lock_guard lock(mutex_);
  returned_.insert(position);
}

int SeriesPositions::programmedCount() const {
  std::lock_guard lock(mutex_);
  return programmed_;
}

bool SeriesPositions::complete() const {
  std::lock_guard lock(mutex_);
  return programmed_ >= count_;
}

Codeplug codeplugAtPosition(const Codeplug& first, int position) {
  Codeplug c = first;
  SilentOperator op;
  EditorModel editor(c, op);
  // Position k replays k advances, so the cost grows with the position. Position 0 returns an
  // unchanged copy.
  for (int k = 0; k < position; ++k) editor.advanceAfterSequentialWrite();
  return c;
}

std::vector<std::string> advancingCodes(const Codeplug& codeplug) {
  // The copy leaves the caller's codeplug untouched while the editor model runs.
  Codeplug c = codeplug;
  SilentOperator op;
  EditorModel editor(c, op);
  std::vector<std::string> codes;
  // Only codes up to the count the code pages apply are considered.
  for (int n = 1; n <= editor.codePages().applicableCodes(); ++n) {
    const std::string& code = c.store.text(codeSetting(Setting::code01, n));
    if (c.store.get(codeSetting(Setting::codeType01, n)) == kIndividual && !isBlankCode(code))
      codes.push_back(codeText(codeNumber(code)));
  }
  return codes;
}

std::string seriesLogLine(const SeriesLogEntry& e) {
  std::string codes;
  for (const std::string& code : e.codes) codes += (codes.empty() ? "" : " ") + code;
  char seconds[32];
  // One decimal place, so 12.34 seconds is logged as 12.3.
  std::snprintf(seconds, sizeof seconds, "%.1f", e.seconds);
  // The result code is written as a bare number. Every text field goes through csvField.
  return csvField(e.time) + "," + csvField(e.port) + "," + csvField(trimmed(e.serialNumber)) + "," + csvField(codes) +
         "," + csvField(trimmed(e.inventoryNumber)) + "," + std::to_string(e.result) + "," + seconds;
}

}  // namespace kpps

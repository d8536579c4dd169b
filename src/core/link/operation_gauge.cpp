/*
 * Turns the phase and byte counts of a pager operation into one percentage. Each phase of a
 * program owns a share of the range, while a read owns 0..99 whole, and moveTo maps a fraction of
 * the current share onto that range. moveTo never lets the percentage fall or pass 99, and report
 * tells the operator only when the percent or the text has changed. Only finish reports 100.
 */
#include "link/operation_gauge.h"

#include <algorithm>

#include "app/operator.h"

namespace kpps {
namespace {

// The gauge shows 100 only for an operation that succeeded.
constexpr int kLastBeforeSuccess = 99;

}  // namespace

std::string phaseText(OperationPhase phase, int secondsLeft) {
  switch (phase) {
    case OperationPhase::Reading: return "Reading pager";
    case OperationPhase::Programming: return "Programming";
    case OperationPhase::Storing:
      return "Pager is storing the codeplug (" + std::to_string(std::max(secondsLeft, 0)) + " s left)";
    case OperationPhase::SettingClock: return "Setting the clock";
  }
  return {};
}

// A program spends most of its time waiting while the pager stores its
// memory; the shares follow the time each phase takes on a real pager.
OperationGauge::Share OperationGauge::shareOf(OperationPhase phase) const {
  // A read uses one share whatever the phase.
  if (kind_ == OperationKind::Read) return {0, kLastBeforeSuccess};
  switch (phase) {
    case OperationPhase::Reading: return {0, 20};
    case OperationPhase::Programming: return {20, 40};
    case OperationPhase::Storing: return {40, 95};
    case OperationPhase::SettingClock: return {95, kLastBeforeSuccess};
  }
  return {0, kLastBeforeSuccess};
}

void OperationGauge::start(OperationKind kind) {
  kind_ = kind;
  running_ = true;
  percent_ = 0;
  reported_ = false;
  phase_ = OperationPhase::Reading;
  report(0, phaseText(phase_));
}

void OperationGauge::startIfIdle(OperationKind kind) {
  if (!running_) start(kind);
}

void OperationGauge::enter(OperationPhase phase) {
  if (!running_) return;
  phase_ = phase;
  moveTo(0.0, phaseText(phase));
}

void OperationGauge::transfer(std::size_t done, std::size_t total) {
  if (!running_ || total == 0) return;
  moveTo(double(std::min(done, total)) / double(total), phaseText(phase_));
}

void OperationGauge::storing(Millis left, Millis total) {
  if (!running_) return;
  if (phase_ != OperationPhase::Storing) phase_ = OperationPhase::Storing;
  const long long leftMs = std::max<long long>(left.count(), 0);
  // Rounds up, so 1 ms left shows as 1 s and 0 shows as 0.
  const int seconds = int((leftMs + 999) / 1000);
  // With 8500 total and 2125 left this gives 0.75, and moveTo turns it into 40 + int(0.75*55) =
  // 81.
  const double fraction = total.count() > 0 ? 1.0 - double(leftMs) / double(total.count()) : 1.0;
  moveTo(std::clamp(fraction, 0.0, 1.0), phaseText(OperationPhase::Storing, seconds));
}

void OperationGauge::finish() {
  if (!running_) return;
  // Reports 100 with the last text, skipping the 99 cap that moveTo keeps.
  running_ = false;
  report(100, text_);
}

void OperationGauge::moveTo(double fraction, const std::string& text) {
  const Share share = shareOf(phase_);
  // Truncates: halfway through Programming gives 20 + int(0.5*20) = 30.
  const int percent = share.from + int(fraction * (share.to - share.from));
  report(std::min(std::max(percent, percent_), kLastBeforeSuccess), text);
}

void OperationGauge::report(int percent, const std::string& text) {
  // Since start clears reported_, the first report after it always goes out, even at an unchanged
  // 0 %.
  if (reported_ && percent == percent_ && text == text_) return;
  reported_ = true;
  percent_ = percent;
  text_ = text;
  op_.progress(percent_, text_);
}

}  // namespace kpps

#pragma once
// One gauge for a whole pager operation. The conversations say which phase
// they are in and how far the codeplug block has moved; the gauge turns that
// into one percentage for the operator, with the phase's name. The
// percentage never goes back (a retry or a second pass holds it where it
// was) and stays below 100 until the operation has succeeded.
#include <cstddef>
#include <string>

#include "link/serial_line.h"

namespace kpps {

class Operator;

enum class OperationKind { Read, Program };

enum class OperationPhase {
  Reading,       // the pager's codeplug comes in (also the verification read)
  Programming,   // the codeplug goes out
  Storing,       // the pager writes its memory
  SettingClock,  // the pager's clock is set
};

// "Reading pager", "Programming", "Pager is storing the codeplug (N s left)",
// "Setting the clock".
std::string phaseText(OperationPhase phase, int secondsLeft = 0);

class OperationGauge {
 public:
  explicit OperationGauge(Operator& op) : op_(op) {}

  // A new operation at 0 %, reported as the first phase of its kind.
  void start(OperationKind kind);
  // Starts the operation unless one is running.
  void startIfIdle(OperationKind kind);
  bool running() const { return running_; }

  // The operation has reached `phase`; its share of the gauge begins. A
  // phase entered again keeps the gauge where it is.
  void enter(OperationPhase phase);
  // `done` of `total` bytes of the phase's block have moved.
  void transfer(std::size_t done, std::size_t total);
  // The storage wait: `left` of `total` remain.
  void storing(Millis left, Millis total);
  // The operation succeeded: 100 %. Also ends it.
  void finish();
  // The operation ended without success; the gauge stays where it is.
  void stop() { running_ = false; }

  int percent() const { return percent_; }
  OperationKind kind() const { return kind_; }
  OperationPhase phase() const { return phase_; }

 private:
  // Where the phase's share lies, in percent of the whole operation.
  struct Share {
    int from;
    int to;
  };
  Share shareOf(OperationPhase phase) const;
  // Moves to `fraction` (0..1) of the current phase's share.
  void moveTo(double fraction, const std::string& text);
  void report(int percent, const std::string& text);

  Operator& op_;
  OperationKind kind_ = OperationKind::Read;
  OperationPhase phase_ = OperationPhase::Reading;
  bool running_ = false;
  int percent_ = 0;
  std::string text_;
  bool reported_ = false;
};

}  // namespace kpps

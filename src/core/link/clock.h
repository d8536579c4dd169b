#pragma once
// Time for the pager protocol: a monotonic "now" for its windows, waits of
// fixed length, and the local date and time that the pager clock is set to.
// The steady clock sleeps; the virtual clock only advances a counter, so
// tests of the protocol run without real waits.
#include <chrono>
#include <ctime>

#include "link/serial_line.h"

namespace kpps {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Millis now() = 0;
  virtual void wait(Millis length) = 0;
  virtual std::tm localTime() = 0;

  // Waits until `deadline` (no wait when it has passed).
  void waitUntil(Millis deadline) {
    const Millis left = deadline - now();
    if (left.count() > 0) wait(left);
  }
};

class SteadyClock : public Clock {
 public:
  Millis now() override;
  void wait(Millis length) override;
  std::tm localTime() override;
};

class VirtualClock : public Clock {
 public:
  Millis now() override { return now_; }
  void wait(Millis length) override { now_ += length; }
  void advance(Millis length) { now_ += length; }
  std::tm localTime() override { return localTime_; }
  void setLocalTime(const std::tm& t) { localTime_ = t; }

 private:
  Millis now_{0};
  std::tm localTime_{};
};

}  // namespace kpps

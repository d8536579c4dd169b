#include "link/clock.h"

#include <thread>

namespace kpps {

Millis SteadyClock::now() {
  return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

// Sleeps rather than spins: the waits are between 10 ms and 21 s, and the
// scheduler's granularity is far finer than the protocol needs.
void SteadyClock::wait(Millis length) {
  if (length.count() > 0) std::this_thread::sleep_for(length);
}

std::tm SteadyClock::localTime() {
  const std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

}  // namespace kpps

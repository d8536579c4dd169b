#include "in_process_line.h"

#include <algorithm>

namespace kpps::sim {
namespace {

using Micros = std::chrono::microseconds;

// One byte with start and stop bits.
Micros byteTime(unsigned bitRate) { return Micros(10'000'000 / (bitRate ? bitRate : 4800)); }

}  // namespace

OpenResult InProcessLine::open(const std::string& name) {
  if (open_ || failOpen) return {false, "No such device: " + name + "."};
  open_ = true;
  ++opens;
  openRate = settings().bitRate;
  dropArrived();  // came while the line was closed
  return {true, {}};
}

void InProcessLine::dropArrived() {
  while (!received_.empty() && received_.front().at <= clock_.now()) received_.pop_front();
}

bool InProcessLine::purge() {
  dropArrived();
  return open_;
}

bool InProcessLine::readByte(Byte& out, Millis timeout) {
  const Millis deadline = clock_.now() + timeout;
  while (open_ && !received_.empty() && received_.front().at <= deadline) {
    const Arrival a = received_.front();
    received_.pop_front();
    clock_.waitUntil(std::chrono::ceil<Millis>(a.at));
    if (a.bitRate != openRate) continue;
    out = a.value;
    return true;
  }
  if (hungUp()) return false;  // at once: nothing more will come
  clock_.waitUntil(deadline);
  return false;
}

bool InProcessLine::writeByte(Byte value, Millis) {
  if (!open_) return false;
  pager_.tick(clock_.now());
  if (!pager_.hears(openRate, value)) return true;  // sent, but the pager does not hear it
  Micros at = std::max<Micros>(clock_.now(), lastArrival_);
  if (pace) at += byteTime(openRate);  // the byte written reaches the pager
  for (const PagerOutput& o : pager_.receive(value, clock_.now())) {
    at += o.delayBefore;
    if (pace) at += byteTime(o.bitRate);
    received_.push_back({o.value, o.bitRate, at});
  }
  lastArrival_ = at;
  return true;
}

}  // namespace kpps::sim

#include "in_process_line.h"

namespace kpps::sim {

OpenResult InProcessLine::open(const std::string& name) {
  if (open_ || failOpen) return {false, "No such device: " + name + "."};
  open_ = true;
  ++opens;
  openRate = settings().bitRate;
  received_.clear();
  return {true, {}};
}

bool InProcessLine::purge() {
  received_.clear();
  return open_;
}

bool InProcessLine::readByte(Byte& out, Millis timeout) {
  if (!open_ || received_.empty()) {
    clock_.advance(timeout);
    return false;
  }
  out = received_.front();
  received_.pop_front();
  return true;
}

bool InProcessLine::writeByte(Byte value, Millis) {
  if (!open_) return false;
  pager_.tick(clock_.now());
  if (!pager_.hears(openRate, value)) return true;  // sent, but the pager does not hear it
  for (const PagerOutput& o : pager_.receive(value, clock_.now()))
    if (o.bitRate == openRate) received_.push_back(o.value);
  return true;
}

}  // namespace kpps::sim

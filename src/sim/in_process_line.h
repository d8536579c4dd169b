#pragma once
// A serial line wired straight to a pager model, on a virtual clock: no
// device, no threads, no real waits. A read with nothing to read advances
// the clock by its timeout. Bytes on a line set to another bit rate than the
// pager runs at are lost, as on the wire.
#include <deque>

#include "link/clock.h"
#include "pager_model.h"

namespace kpps::sim {

class InProcessLine : public SerialLine {
 public:
  InProcessLine(PagerModel& pager, VirtualClock& clock) : pager_(pager), clock_(clock) {}

  OpenResult open(const std::string& name) override;
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  bool purge() override;
  bool readByte(Byte& out, Millis timeout) override;
  bool writeByte(Byte value, Millis timeout) override;

  // Opens fail while set (a missing device).
  bool failOpen = false;
  int opens = 0;
  unsigned openRate = 0;  // bit rate of the current open

 private:
  PagerModel& pager_;
  VirtualClock& clock_;
  std::deque<Byte> received_;
  bool open_ = false;
};

}  // namespace kpps::sim

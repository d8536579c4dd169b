#pragma once
// A serial line wired straight to a pager model, on a virtual clock: no
// device, no threads, no real waits. A read with nothing to read advances
// the clock by its timeout; a byte the pager sends after a pause arrives
// that much later. With `pace` every byte also takes its time on the wire
// at the line's rate, so that bytes still on the way arrive after a purge
// as they would from a real pager. Bytes on a line set to another bit rate
// than the pager runs at are lost, as on the wire.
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
  bool hungUp() const override { return open_ && pager_.hungUp(); }

  // Opens fail while set (a missing device).
  bool failOpen = false;
  bool pace = false;
  int opens = 0;
  unsigned openRate = 0;  // bit rate of the current open

 private:
  PagerModel& pager_;
  VirtualClock& clock_;
  struct Arrival {
    Byte value;
    unsigned bitRate;  // a byte sent at another rate than the line's is lost
    std::chrono::microseconds at;
  };
  void dropArrived();

  std::deque<Arrival> received_;
  std::chrono::microseconds lastArrival_{0};
  bool open_ = false;
};

}  // namespace kpps::sim

#pragma once
// A pager of the 4096-byte types waits for its codeplug only while it hears
// from the program. While the memory size and serial number dialog is open,
// the port stays open and such a pager gets 0x55 every 300 ms.
#include <chrono>

#include "link/tdcomm.h"

namespace kpps {

class PortKeepAlive {
 public:
  static constexpr std::chrono::milliseconds kInterval{300};

  // Opens the port when the pager type needs to hear from the program;
  // a null port sends nothing.
  PortKeepAlive(TDComm* port, int pagerType);
  ~PortKeepAlive() { stop(); }
  PortKeepAlive(const PortKeepAlive&) = delete;
  PortKeepAlive& operator=(const PortKeepAlive&) = delete;

  bool running() const { return running_; }
  // One 0x55 while running.
  void tick();
  // No more bytes; the port is closed.
  void stop();
  int bytesSent() const { return bytesSent_; }

 private:
  TDComm* port_;
  bool running_ = false;
  int bytesSent_ = 0;
};

}  // namespace kpps

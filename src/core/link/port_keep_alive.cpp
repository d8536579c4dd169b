/*
 * Running needs a port, a pager type in the keep-open set and a successful open; tick then writes
 * one byte.
 */
#include "link/port_keep_alive.h"

#include "codeplug/pager_types.h"

namespace kpps {
namespace {

constexpr Byte kKeepAliveByte = 0x55;

}  // namespace

PortKeepAlive::PortKeepAlive(TDComm* port, int pagerType) : port_(port) {
  running_ = port_ && inTypeSet(pagerType, kKeepsPortOpen) && port_->open();
}

void PortKeepAlive::tick() {
  // Only bytes the port accepted are counted.
  if (running_ && port_->writeByte(kKeepAliveByte)) ++bytesSent_;
}

void PortKeepAlive::stop() {
  if (!running_) return;
  running_ = false;
  port_->close();
}

}  // namespace kpps

/*
 * Wraps a SerialLine for the pager protocol: open sets rate and framing first and reports failures
 * through onOpenFailure; byte calls fail at once while closed.
 */
#include "link/tdcomm.h"

namespace kpps {

bool TDComm::open() {
  if (open_) {
    // Opening twice is a caller's fault; the port ends up closed so that the
    // next operation starts clean.
    line_.close();
    open_ = false;
    failOpen(portName_ + " was already open.");
    return false;
  }
  // During an exchange the line opens at 4800; otherwise at the rate the rate command names.
  bitRate_ = exchangeInProgress ? 4800 : bitRateOf(rateCommand);
  line_.setBitRate(bitRate_);
  line_.setParity(parityCode_);
  line_.setDataSize(dataSizeCode_);
  line_.setStopBits(stopBitsCode_);
  const OpenResult r = line_.open(portName_);
  if (!r.ok) {
    failOpen(r.reason);
    return false;
  }
  open_ = true;
  // Purged after opening so stale bytes don't reach the first read.
  line_.purge();
  return true;
}

void TDComm::failOpen(const std::string& reason) {
  if (!onOpenFailure) return;
  std::string text = "Can not open com port.";
  if (!reason.empty()) text += "\n" + reason;
  onOpenFailure("Error", text);
}

bool TDComm::close() {
  if (!open_) return false;
  line_.close();
  open_ = false;
  return true;
}

bool TDComm::purge() { return open_ && line_.purge(); }

bool TDComm::readByte(Byte& out) { return open_ && line_.readByte(out, timeouts_.read); }

bool TDComm::readByteWithin(Byte& out, Millis longest) {
  // The longest wait is extended by the normal read timeout, unlike readByteFor, which uses the
  // wait alone.
  return open_ && line_.readByte(out, longest + timeouts_.read);
}

bool TDComm::readByteFor(Byte& out, Millis wait) { return open_ && line_.readByte(out, wait); }

bool TDComm::writeByte(Byte value) { return open_ && line_.writeByte(value, timeouts_.write); }

}  // namespace kpps

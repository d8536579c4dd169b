#pragma once
// The byte level of the pager conversation: the handshake that wakes the
// pager and returns its type, echoed block writes, block reads and the block
// checksum. Each returns 0 or a negative result code.
#include <functional>
#include <span>
#include <string>

#include "link/clock.h"
#include "link/link_timings.h"
#include "link/operation_gauge.h"
#include "link/tdcomm.h"
#include "app/operator.h"

namespace kpps {

// What every exchange works with: the port, the time source, the waits and
// the operation's gauge.
struct Link {
  TDComm& port;
  Clock& clock;
  Operator& op;
  LinkTimings timings;
  OperationGauge* gauge = nullptr;  // none: nothing is reported
  bool codeplugTransfer = false;    // the block moving is the codeplug

  // Only the codeplug block moves the gauge; frames, records and the clock
  // bytes are too short to show.
  void progress(std::size_t done, std::size_t total) {
    if (gauge && codeplugTransfer) gauge->transfer(done, total);
  }
  // The operator has asked to stop; asked between bytes.
  bool cancelled() { return op.cancelRequested(); }
};

// Reopens the port at 4800 bit/s, sends the rate command and polls for the
// pager type. 0 with `pagerType` set, or -16, -114, -131.
int handshakeWithReopen(Link& link, Byte rateCommand, int& pagerType);

// On the already open port. `accepts` says which type codes are an answer;
// any other byte ends with -16.
int handshakeWithoutReopen(Link& link, Byte rateCommand, int& pagerType,
                           const std::function<bool(int)>& accepts);

// Receives out.size() bytes; -16 on the first missing byte, -141 when the
// operator cancels between two bytes.
int readBlock(Link& link, std::span<Byte> out);

// Sends the bytes, each followed by its echo; `sum` gets the 8-bit sum of
// the bytes sent. -16 on a failed write or missing echo, -141 when the
// operator cancels between two bytes.
int writeBlock(Link& link, std::span<const Byte> data, Byte& sum);

// After a conversation cut off in the middle: takes whatever the pager still
// sends off the line until it has been quiet for the pager's idle time, so
// that the pager waits for a handshake again when the port is next opened.
void letPagerFallQuiet(Link& link);

// A block read from the pager is whole when its bytes add up to 0xFF.
bool blockChecksumOk(std::span<const Byte> block);
Byte sum8(std::span<const Byte> bytes);

}  // namespace kpps

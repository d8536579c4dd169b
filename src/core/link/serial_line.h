#pragma once
// One serial device, moved a byte at a time. The pager protocol needs no more
// than this; the POSIX implementation serves real ports and pseudo-terminals,
// the tests and the virtual pager plug in their own.
#include <chrono>
#include <string>

#include "common/bytes.h"

namespace kpps {

using Millis = std::chrono::milliseconds;

// Line settings applied at the next open. Codes as the communication setup
// stores them: parity 0 none, 1 odd, 2 even; data size = data bits - 5;
// stop bits 0 one, 1 two.
struct LineSettings {
  unsigned bitRate = 57600;
  int parityCode = 0;
  int dataSizeCode = 3;
  int stopBitsCode = 0;
};

struct OpenResult {
  bool ok = false;
  std::string reason;  // plain words for the operator when !ok; may be empty
};

class SerialLine {
 public:
  virtual ~SerialLine() = default;

  void setBitRate(unsigned rate) { settings_.bitRate = rate; }
  void setParity(int code) { settings_.parityCode = code; }
  void setDataSize(int code) { settings_.dataSizeCode = code; }
  void setStopBits(int code) { settings_.stopBitsCode = code; }
  const LineSettings& settings() const { return settings_; }

  // Opens the named device with the current settings.
  virtual OpenResult open(const std::string& name) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  // Discards whatever waits in both directions.
  virtual bool purge() = 0;

  // One byte within `timeout`; false when none came.
  virtual bool readByte(Byte& out, Millis timeout) = 0;

  // One byte accepted within `timeout`; false otherwise.
  virtual bool writeByte(Byte value, Millis timeout) = 0;

  // The device hung up since it was opened (a USB adapter pulled out): every
  // read and write fails at once until it is opened again.
  virtual bool hungUp() const { return false; }

 private:
  LineSettings settings_;
};

}  // namespace kpps

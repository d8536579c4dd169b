#pragma once
// The application's serial port: remembers the port name and line settings,
// opens the line at the bit rate the protocol currently names, and moves
// single bytes with the fixed per-byte timeouts.
#include <functional>
#include <string>

#include "link/clock.h"
#include "link/link_codes.h"
#include "link/serial_line.h"

namespace kpps {

// Per-byte timeouts of the port.
struct PortTimeouts {
  Millis read{500};
  Millis write{500};
};

class TDComm {
 public:
  explicit TDComm(SerialLine& line) : line_(line) {}

  void setPortName(std::string name) { portName_ = std::move(name); }
  const std::string& portName() const { return portName_; }
  void setBitRate(unsigned rate) { bitRate_ = rate; }
  void setParity(int code) { parityCode_ = code; }
  void setDataSize(int code) { dataSizeCode_ = code; }
  void setStopBits(int code) { stopBitsCode_ = code; }
  unsigned bitRate() const { return bitRate_; }
  void setTimeouts(PortTimeouts t) { timeouts_ = t; }

  // Tells the operator that the port failed to open ("Can not open com
  // port." with caption "Error", and the reason where one is known).
  std::function<void(const std::string& caption, const std::string& text)> onOpenFailure;

  // The protocol's state that decides the open rate: 4800 while a handshake
  // runs, otherwise the rate the current rate command names.
  Byte rateCommand = rate_command::k4800;
  bool exchangeInProgress = false;

  bool isOpen() const { return open_; }
  bool open();
  bool close();
  bool purge();
  bool readByte(Byte& out);
  bool writeByte(Byte value);
  // One byte that may come any time within `longest` (plus the read
  // timeout): the answer of a pager that works for a while first.
  bool readByteWithin(Byte& out, Millis longest);
  // One byte within exactly `wait`: one step of a longer wait.
  bool readByteFor(Byte& out, Millis wait);
  // The line hung up since this open (a USB adapter pulled out): nothing
  // more will come until the port is opened again.
  bool hungUp() const { return open_ && line_.hungUp(); }

  SerialLine& line() { return line_; }

 private:
  void failOpen(const std::string& reason);

  SerialLine& line_;
  std::string portName_ = "COM1";
  unsigned bitRate_ = 57600;
  int parityCode_ = 0;
  int dataSizeCode_ = 3;
  int stopBitsCode_ = 0;
  PortTimeouts timeouts_;
  bool open_ = false;
};

}  // namespace kpps

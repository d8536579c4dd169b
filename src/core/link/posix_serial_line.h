#pragma once
// A serial device through termios: USB adapters, on-board ports and
// pseudo-terminals alike. The device is opened exclusively; line controls a
// device does not support (DTR/RTS on a pseudo-terminal, a parity it
// refuses) are skipped rather than treated as a failure.
#include "link/serial_line.h"

namespace kpps {

class PosixSerialLine : public SerialLine {
 public:
  PosixSerialLine() = default;
  ~PosixSerialLine() override { close(); }
  PosixSerialLine(const PosixSerialLine&) = delete;
  PosixSerialLine& operator=(const PosixSerialLine&) = delete;

  OpenResult open(const std::string& name) override;
  void close() override;
  bool isOpen() const override { return fd_ >= 0; }
  bool purge() override;
  bool readByte(Byte& out, Millis timeout) override;
  bool writeByte(Byte value, Millis timeout) override;
  bool hungUp() const override { return hungUp_; }

 private:
  bool hangUp();

  int fd_ = -1;
  bool hungUp_ = false;
};

// The reason an open failed, in the operator's words, from errno.
std::string openFailureReason(int error, const std::string& name);

}  // namespace kpps

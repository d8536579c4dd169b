#pragma once
// The far end of a serial port that only counts: the keep-alive bytes (0x55)
// written while it is open. Reads time out.
#include <string>

#include "link/serial_line.h"

namespace kpps::test {

class CountingLine : public SerialLine {
 public:
  OpenResult open(const std::string&) override {
    open_ = true;
    return {true, {}};
  }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  bool purge() override { return open_; }
  bool readByte(Byte&, Millis) override { return false; }
  bool writeByte(Byte value, Millis) override {
    if (!open_) return false;
    written += value == 0x55;
    return true;
  }
  int written = 0;

 private:
  bool open_ = false;
};

}  // namespace kpps::test

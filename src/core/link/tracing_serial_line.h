#pragma once
// A serial line that logs every byte and line event with a timestamp
// (milliseconds since the trace started) before passing it on.
#include <chrono>
#include <ostream>

#include "link/serial_line.h"

namespace kpps {

class TracingSerialLine : public SerialLine {
 public:
  TracingSerialLine(SerialLine& inner, std::ostream& log);

  OpenResult open(const std::string& name) override;
  void close() override;
  bool isOpen() const override { return inner_.isOpen(); }
  bool purge() override;
  bool readByte(Byte& out, Millis timeout) override;
  bool writeByte(Byte value, Millis timeout) override;
  bool hungUp() const override { return inner_.hungUp(); }

 private:
  std::ostream& stamp();

  SerialLine& inner_;
  std::ostream& log_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace kpps

/*
 * Wraps another serial line: each call goes to the inner line first, then one timestamped line
 * telling the event and its outcome goes to the log, so the log keeps the order of the calls. The
 * inner line and the stream are held by reference and must outlive the wrapper.
 */
#include "link/tracing_serial_line.h"

#include <cstdio>

namespace kpps {

TracingSerialLine::TracingSerialLine(SerialLine& inner, std::ostream& log)
    : inner_(inner), log_(log), start_(std::chrono::steady_clock::now()) {}

// Prints the time since construction in milliseconds, right-aligned to ten characters: 1234567 µs
// prints "  1234.567 ".
std::ostream& TracingSerialLine::stamp() {
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
  char text[32];
  std::snprintf(text, sizeof text, "%10.3f ", double(us.count()) / 1000.0);
  return log_ << text;
}

OpenResult TracingSerialLine::open(const std::string& name) {
  // The wrapper's own settings are copied onto the inner line just before it opens, so the inner
  // line opens with them.
  inner_.setBitRate(settings().bitRate);
  inner_.setParity(settings().parityCode);
  inner_.setDataSize(settings().dataSizeCode);
  inner_.setStopBits(settings().stopBitsCode);
  const OpenResult r = inner_.open(name);
  stamp() << "open " << name << " " << settings().bitRate << " bit/s" << (r.ok ? "" : " failed: " + r.reason) << "\n";
  return r;
}

void TracingSerialLine::close() {
  inner_.close();
  stamp() << "close\n";
}

bool TracingSerialLine::purge() {
  const bool ok = inner_.purge();
  stamp() << "purge\n";
  return ok;
}

namespace {
std::string hex(Byte b) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", b);
  return text;
}
}  // namespace

bool TracingSerialLine::readByte(Byte& out, Millis timeout) {
  const bool ok = inner_.readByte(out, timeout);
  // A failed read is told apart afterwards by asking the inner line whether it hung up; otherwise
  // it counts as a timeout.
  if (ok) stamp() << "rx " << hex(out) << "\n";
  else if (inner_.hungUp()) stamp() << "rx hang-up\n";
  else stamp() << "rx timeout " << timeout.count() << " ms\n";
  return ok;
}

bool TracingSerialLine::writeByte(Byte value, Millis timeout) {
  const bool ok = inner_.writeByte(value, timeout);
  stamp() << "tx " << hex(value) << (ok ? "" : " failed") << "\n";
  return ok;
}

}  // namespace kpps

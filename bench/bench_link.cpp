// Wall time of reading and programming a virtual pager over a
// pseudo-terminal, against the floor: the time the bytes need on the wire at
// their rate (10 bits a byte, both ways, every echo counted), plus every wait
// the protocol makes, plus the time the virtual pager takes to store a
// programmed block (2 s). The virtual pager paces both directions at the
// rate. CPU time is the whole process, the virtual pager's thread included.
//
//   build/bench/bench_link
//
// Counters: floor_s, wall_to_floor (wall time / floor), wire_s, waits_s.
#include <benchmark/benchmark.h>

#include <string>

#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "virtual_pager.h"

namespace kpps {
namespace {

using Seconds = std::chrono::duration<double>;

class QuietOperator : public Operator {
 public:
  void showMessage(int, const MessageArgs&) override {}
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

// Passes every byte on and adds up the time it takes on the wire.
class WireTimeLine : public SerialLine {
 public:
  explicit WireTimeLine(SerialLine& inner) : inner_(inner) {}
  OpenResult open(const std::string& name) override {
    inner_.setBitRate(settings().bitRate);
    inner_.setParity(settings().parityCode);
    inner_.setDataSize(settings().dataSizeCode);
    inner_.setStopBits(settings().stopBitsCode);
    return inner_.open(name);
  }
  void close() override { inner_.close(); }
  bool isOpen() const override { return inner_.isOpen(); }
  bool purge() override { return inner_.purge(); }
  bool readByte(Byte& out, Millis timeout) override { return count(inner_.readByte(out, timeout)); }
  bool writeByte(Byte value, Millis timeout) override { return count(inner_.writeByte(value, timeout)); }
  bool hungUp() const override { return inner_.hungUp(); }

  Seconds wire{0};

 private:
  bool count(bool moved) {
    if (moved) wire += Seconds(10.0 / settings().bitRate);
    return moved;
  }
  SerialLine& inner_;
};

// The steady clock, adding up the waits the protocol makes.
class WaitCountingClock : public Clock {
 public:
  Millis now() override { return inner_.now(); }
  void wait(Millis length) override {
    if (length.count() > 0) waits += length;
    inner_.wait(length);
  }
  std::tm localTime() override { return inner_.localTime(); }

  Seconds waits{0};

 private:
  SteadyClock inner_;
};

enum class Operation { Read, Program, ProgramFullWaits };

void runLink(benchmark::State& state, Operation operation) {
  const int type = int(state.range(0));
  const unsigned rate = unsigned(state.range(1));
  sim::PagerConfig config;
  config.pagerType = type;
  sim::VirtualPager pager(config);
  std::string error;
  if (!pager.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  PosixSerialLine device;
  WireTimeLine line(device);
  WaitCountingClock clock;
  QuietOperator op;
  Codeplug codeplug;
  LinkSettings settings;
  settings.portName = pager.portPath();
  settings.bitRate = rate;
  settings.timings.fullStorageWait = operation == Operation::ProgramFullWaits;
  PagerLink link(line, clock, op, codeplug, settings);
  const bool read = operation == Operation::Read;
  if (!read && link.read() != Result::Ok) {
    state.SkipWithError("the first read failed");
    return;
  }
  Seconds wire{0}, waits{0}, wall{0};
  int runs = 0;
  for (auto _ : state) {
    line.wire = Seconds(0);
    clock.waits = Seconds(0);
    const auto start = std::chrono::steady_clock::now();
    const int r = read ? link.read() : link.program();
    wall += std::chrono::steady_clock::now() - start;
    if (r != Result::Ok) {
      state.SkipWithError(("the operation failed with " + std::to_string(r)).c_str());
      return;
    }
    wire += line.wire;
    waits += clock.waits;
    ++runs;
  }
  // A full wait covers the pager's store time; otherwise the program waits
  // for the pager as long as it stores.
  const Seconds store = operation == Operation::Program ? Seconds(config.storeTime) : Seconds(0);
  const double floor = (wire.count() + waits.count()) / runs + store.count();
  state.counters["wire_s"] = wire.count() / runs;
  state.counters["waits_s"] = waits.count() / runs;
  state.counters["floor_s"] = floor;
  state.counters["wall_to_floor"] = wall.count() / runs / floor;
}

void BM_LinkRead(benchmark::State& state) { runLink(state, Operation::Read); }
void BM_LinkProgram(benchmark::State& state) { runLink(state, Operation::Program); }
void BM_LinkProgramFullWaits(benchmark::State& state) { runLink(state, Operation::ProgramFullWaits); }

// Pager types 152 (2048 bytes) and 177 (4096 bytes), at 4800 and 57600 bit/s.
#define KPPS_LINK_CASES                                                                                  \
  ->Args({152, 4800})->Args({152, 57600})->Args({177, 4800})->Args({177, 57600})->Iterations(1)        \
      ->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime()

BENCHMARK(BM_LinkRead) KPPS_LINK_CASES;
BENCHMARK(BM_LinkProgram) KPPS_LINK_CASES;
BENCHMARK(BM_LinkProgramFullWaits)
    ->Args({177, 57600})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace kpps

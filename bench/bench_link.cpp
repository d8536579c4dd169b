// Wall time of reading and programming a virtual pager over a
// pseudo-terminal, against the time the bytes need on the wire at the rate
// (the floor: 10 bits per byte; programming moves each byte twice, as the
// pager echoes it, after the verification read). CPU time is the whole
// process, the virtual pager's thread included.
//
//   build/bench/bench_link
#include <benchmark/benchmark.h>

#include <string>

#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "virtual_pager.h"

namespace kpps {
namespace {

class QuietOperator : public Operator {
 public:
  void showMessage(int, const MessageArgs&) override {}
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

enum class Operation { Read, Program };

void runLink(benchmark::State& state, Operation operation) {
  const int type = int(state.range(0));
  const unsigned rate = unsigned(state.range(1));
  sim::PagerConfig config;
  config.pagerType = type;
  config.storeTime = Millis{50};
  sim::VirtualPager pager(config);
  std::string error;
  if (!pager.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  PosixSerialLine line;
  SteadyClock clock;
  QuietOperator op;
  Codeplug codeplug;
  LinkSettings settings;
  settings.portName = pager.portPath();
  settings.bitRate = rate;
  // The virtual pager stores in 50 ms; do not wait for a real pager's time.
  settings.timings.storeCompletion2048 = Millis{100};
  settings.timings.storeCompletion4096 = Millis{100};
  PagerLink link(line, clock, op, codeplug, settings);
  if (operation == Operation::Program && link.read() != 1) {
    state.SkipWithError("the first read failed");
    return;
  }
  for (auto _ : state) {
    const int r = operation == Operation::Read ? link.read() : link.program();
    if (r != (operation == Operation::Read ? 1 : 0)) {
      state.SkipWithError(("the operation failed with " + std::to_string(r)).c_str());
      return;
    }
  }
  const double block = inTypeSet(type, kBlock4096) ? 4096 : 2048;
  const double bytesOnWire = operation == Operation::Read ? block : 3 * block;
  state.counters["wire_floor_s"] = bytesOnWire * 10 / rate;
  state.counters["block_bytes"] = block;
}

void BM_LinkRead(benchmark::State& state) { runLink(state, Operation::Read); }
void BM_LinkProgram(benchmark::State& state) { runLink(state, Operation::Program); }

// Pager types 152 (2048 bytes) and 177 (4096 bytes), at 4800 and 57600 bit/s.
#define KPPS_LINK_CASES                                                                                  \
  ->Args({152, 4800})->Args({152, 57600})->Args({177, 4800})->Args({177, 57600})->Iterations(1)        \
      ->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime()

BENCHMARK(BM_LinkRead) KPPS_LINK_CASES;
BENCHMARK(BM_LinkProgram) KPPS_LINK_CASES;

}  // namespace
}  // namespace kpps

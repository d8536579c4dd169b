// Decode and encode of a whole codeplug: one load and one save of a
// 2048-byte (layout D) and a 4096-byte (layout H) image.
#include <benchmark/benchmark.h>

#include "codec/codec.h"
#include "codeplug/codeplug.h"

namespace {

// Writes the pager type both through setPagerType and into byte 1, fills a few frequency and code
// settings, and encodes the store so that the loop starts from an encoded image.
kpps::Codeplug encodedCodeplug(int type) {
  using namespace kpps;
  Codeplug codeplug;
  codeplug.image.setPagerType(type);
  codeplug.image.at(0x001) = Byte(type);
  codeplug.image.at(0x096) = 0x18;
  codeplug.image.at(0x097) = 0xC0;
  SettingsStore& s = codeplug.store;
  s.set(Setting::freqBand, 1);
  s.set(Setting::packedPrompts, 1);
  s.setText(Setting::frequency, "148.01250");
  s.setText(Setting::frequency2, "149.00000");
  // nthSetting counts from code01 at 0, so the codes are 1000, 1008, … up to 1120 for code 15.
  for (int code = 0; code < 16; ++code)
    s.setText(nthSetting(Setting::code01, code), std::to_string(1000 + 8 * code));
  codeplug.synthValid = true;
  encodeImage(codeplug);
  return codeplug;
}

void roundTrip(benchmark::State& state, int type) {
  kpps::Codeplug codeplug = encodedCodeplug(type);
  // Each iteration decodes the image into the store and encodes it back; ClobberMemory keeps the
  // image writes from being dropped.
  for (auto _ : state) {
    benchmark::DoNotOptimize(kpps::decodeImage(codeplug));
    benchmark::DoNotOptimize(kpps::encodeImage(codeplug));
    benchmark::ClobberMemory();
  }
  // One item per round trip, so items per second count whole round trips.
  state.SetItemsProcessed(state.iterations());
}

void BM_RoundTrip2048(benchmark::State& state) { roundTrip(state, 145); }
void BM_RoundTrip4096(benchmark::State& state) { roundTrip(state, 177); }

}  // namespace

BENCHMARK(BM_RoundTrip2048);
BENCHMARK(BM_RoundTrip4096);

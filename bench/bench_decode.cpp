// Decoding one image of each layout family into the store.
#include <benchmark/benchmark.h>

#include <random>

#include "codec/codec.h"

namespace {

void decodeRandomImage(benchmark::State& state) {
  const int type = int(state.range(0));
  kpps::Codeplug codeplug;
  std::mt19937 random(1);
  // A fixed seed makes every run decode the same pseudo-random bytes over the whole capacity.
  for (std::size_t i = 0; i < kpps::kImageCapacity; ++i) codeplug.image.at(i) = kpps::Byte(random());
  codeplug.image.at(0x096) = 0x18;
  codeplug.image.at(0x097) = 0xC0;
  // This is set after the random fill so the fill cannot overwrite the type.
  codeplug.image.setPagerType(type);
  for (auto _ : state) benchmark::DoNotOptimize(kpps::decodeImage(codeplug));
}

BENCHMARK(decodeRandomImage)->Arg(116)->Arg(113)->Arg(151)->Arg(179);

}  // namespace

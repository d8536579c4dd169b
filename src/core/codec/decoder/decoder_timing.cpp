#include "codec/decoder/decoder_timing.h"

#include <algorithm>
#include <optional>

#include "codeplug/pager_types.h"

namespace kpps {
namespace {

constexpr int kBand900MHz = 6;

// Warm-ups 1 to 3 by coding format (row) and band class (column: other bands
// wide, other bands narrow, 900 MHz wide, 900 MHz narrow).
constexpr int kWarmups123[3][4][3] = {
    {{3, 1, 7}, {7, 1, 6}, {13, 1, 1}, {11, 4, 1}},     // POCSAG 512
    {{7, 4, 13}, {19, 4, 13}, {33, 2, 1}, {31, 4, 1}},  // POCSAG 1200
    {{14, 4, 30}, {37, 4, 1}, {57, 4, 1}, {57, 4, 1}},  // POCSAG 2400
};

// Warm-up 0 (the processor's switch to its fast clock) by coding format; the
// pagers of layouts D to H need longer.
constexpr int kWarmup0[3] = {3, 7, 14};
constexpr int kWarmup0Newer[3] = {4, 9, 17};

constexpr int kExitTimeout[3] = {5, 12, 24};

}  // namespace

DecoderTiming decoderTimingFor(int codingFormat, int nwBand, int freqBand, int pagerType) {
  const int row = std::clamp(codingFormat, 0, 2);
  const int column = (freqBand == kBand900MHz ? 2 : 0) + (nwBand == 1 ? 1 : 0);
  const std::optional<Layout> layout = layoutOf(pagerType);
  const bool newer = layout && *layout >= Layout::D;
  DecoderTiming timing{};
  timing.warmup[0] = newer ? kWarmup0Newer[row] : kWarmup0[row];
  for (int i = 0; i < 3; ++i) timing.warmup[i + 1] = kWarmups123[row][column][i];
  timing.exitTimeout = kExitTimeout[row];
  return timing;
}

void storeDecoderTiming(SettingsStore& store, const DecoderTiming& timing) {
  for (int i = 0; i < 4; ++i) {
    store.set(nthSetting(Setting::proposedWarmup0, i), timing.warmup[i]);
    store.set(nthSetting(Setting::cpbRF_Warmup0_Bitnum, i), timing.warmup[i]);
  }
  store.set(Setting::proposedExitTout, timing.exitTimeout);
  store.set(Setting::cpbPsd_Exit_TOUT, timing.exitTimeout);
}

void reloadDecoderTiming(SettingsStore& store, int codingFormat, int nwBand) {
  storeDecoderTiming(store, decoderTimingFor(codingFormat, nwBand, store.get(Setting::freqBand),
                                             store.get(Setting::pagerType)));
}

}  // namespace kpps

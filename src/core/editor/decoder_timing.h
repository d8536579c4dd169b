#pragma once
// The decoder warm-up and exit-timeout values that follow from the coding
// format, the band and the channel width. The coding format store rule and
// the decoder parameter decoding both reload them.
#include <array>

#include "settings/settings_store.h"

namespace kpps {

constexpr int kBand900MHz = 6;  // freqBand index of the 900 MHz band split

struct DecoderTiming {
  std::array<int, 4> warmup{};  // cpbRF_Warmup0_Bitnum .. cpbRF_Warmup3_Bitnum
  int exitTimeout = 0;          // cpbPsd_Exit_TOUT
};

// codingFormat 0 (512), 1 (1200), 2 (2400); nwBand 0 Wide, 1 Narrow.
// Out-of-range indexes are taken as the nearest valid one.
DecoderTiming decoderTimingFor(int pagerType, int codingFormat, int freqBand, int nwBand);

// Writes the timing into the decoder parameters of the store.
void applyDecoderTiming(SettingsStore& store, const DecoderTiming& timing);

}  // namespace kpps

#pragma once
// The warm-up lengths and the exit timeout the decoder parameter block is
// written with: they follow the coding format, the band and the pager type
// rather than anything the operator entered.
#include "settings/settings_store.h"

namespace kpps {

struct DecoderTiming {
  int warmup[4];  // cpbRF_Warmup0_Bitnum to cpbRF_Warmup3_Bitnum
  int exitTimeout;  // cpbPsd_Exit_TOUT
  friend bool operator==(const DecoderTiming&, const DecoderTiming&) = default;
};

// The timing for a coding format (0 POCSAG 512, 1 POCSAG 1200, 2 POCSAG 2400;
// other values count as the nearest of these), a band width (`nwBand`:
// 0 wide, 1 narrow), a band split selection (6 is the 900 MHz band) and a
// pager type.
DecoderTiming decoderTimingFor(int codingFormat, int nwBand, int freqBand, int pagerType);

// Puts a timing into the store, both as the timing proposal and as the
// warm-ups and exit timeout to write.
void storeDecoderTiming(SettingsStore& store, const DecoderTiming& timing);

// reloadDecoderTiming: the timing for `codingFormat` and `nwBand`, with the
// band split and pager type the store holds. (The General page passes the
// band split its list currently shows through decoderTimingFor instead.)
void reloadDecoderTiming(SettingsStore& store, int codingFormat, int nwBand);

}  // namespace kpps

/*
 * Picks warm-up and exit-timeout values from fixed tables: the row is the coding format, and the
 * column is the band and channel width. applyDecoderTiming then writes the four warm-ups and the
 * timeout into the store.
 */
#include "editor/decoder_timing.h"

#include <algorithm>

#include "editor/pager_groups.h"

namespace kpps {
namespace {

// [coding format][other band Wide, other Narrow, 900 MHz Wide, 900 MHz Narrow]
// -> warm-up 1 to 3.
constexpr int kWarmups[3][4][3] = {
    {{3, 1, 7}, {7, 1, 6}, {13, 1, 1}, {11, 4, 1}},
    {{7, 4, 13}, {19, 4, 13}, {33, 2, 1}, {31, 4, 1}},
    {{14, 4, 30}, {37, 4, 1}, {57, 4, 1}, {57, 4, 1}},
};
constexpr int kWarmup0[3] = {3, 7, 14};
constexpr int kWarmup0Fast[3] = {4, 9, 17};
constexpr int kExitTimeout[3] = {5, 12, 24};

}  // namespace

DecoderTiming decoderTimingFor(int pagerType, int codingFormat, int freqBand, int nwBand) {
  const int row = std::clamp(codingFormat, 0, 2);
  // Any band other than kBand900MHz counts as "other", and any nwBand other than 1 counts as Wide.
  // For example, freqBand 6 with nwBand 1 gives column 3, and codingFormat 5 is clamped to row 2.
  const int column = (freqBand == kBand900MHz ? 2 : 0) + (nwBand == 1 ? 1 : 0);
  DecoderTiming timing;
  timing.warmup[0] = inPagerGroup(pagerType, PagerGroup::FastWarmup) ? kWarmup0Fast[row] : kWarmup0[row];
  for (int i = 0; i < 3; ++i) timing.warmup[i + 1] = kWarmups[row][column][i];
  timing.exitTimeout = kExitTimeout[row];
  return timing;
}

void applyDecoderTiming(SettingsStore& store, const DecoderTiming& timing) {
  // Writes the four warm-ups into the settings counted from cpbRF_Warmup0_Bitnum, with warmup[0]
  // going to Warmup0.
  for (int i = 0; i < 4; ++i) store.set(nthSetting(Setting::cpbRF_Warmup0_Bitnum, i), timing.warmup[i]);
  store.set(Setting::cpbPsd_Exit_TOUT, timing.exitTimeout);
}

}  // namespace kpps

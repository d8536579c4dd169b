/*
 * Classifies frequencies into the bands of kBandRanges by whole megahertz. A single frequency
 * takes the first band whose range holds it, while a pair is first classified alone and then falls
 * back to the VHF codes.
 */
#include "codeplug/band_split.h"

namespace kpps {
namespace {

// Megahertz are truncated, so 152'987'500 Hz counts as 152. A negative frequency gives −1, which
// matches no band.
std::int64_t wholeMHz(std::int64_t hertz) { return hertz < 0 ? -1 : hertz / 1'000'000; }

bool within(std::int64_t mhz, int low, int high) { return mhz >= low && mhz <= high; }

// Bands a frequency resolves to on its own in a pair.
int classAlone(std::int64_t mhz) {
  // Only bands 0, 3, 4, 5 and 6 resolve alone; frequencies in any other band fall through to the
  // VHF rule.
  for (int band : {0, 3, 4, 5, 6})
    if (within(mhz, kBandRanges[band].lowMHz, kBandRanges[band].highMHz)) return band;
  return kNoBand;
}

// VHF codes: 1 and 2 the bands, 7 a wild card for 152 MHz, 0 none.
int vhfCode(std::int64_t mhz) {
  if (within(mhz, 143, 151)) return 1;
  if (within(mhz, 153, 162)) return 2;
  if (mhz == 152) return 7;
  return 0;
}

}  // namespace

const BandRange* bandRange(int band, bool wideBand2) {
  if (band < 0 || band >= int(kBandRanges.size())) return nullptr;
  if (band == 2 && wideBand2) return &kWideBand2;
  return &kBandRanges[std::size_t(band)];
}

int bandMatches(std::int64_t hertz, int band) {
  // Band 2 is always widened here, so 163 MHz matches band 2 even though bandOfFrequency returns
  // band 3 for it.
  const BandRange* range = bandRange(band, true);
  if (!range || !within(wholeMHz(hertz), range->lowMHz, range->highMHz)) return kNoBand;
  return band;
}

int bandMatches(std::int64_t mainHertz, std::int64_t secondHertz, int band) {
  return bandMatches(mainHertz, band) == band && bandMatches(secondHertz, band) == band ? band : kNoBand;
}

int bandOfFrequency(std::int64_t hertz) {
  const std::int64_t mhz = wholeMHz(hertz);
  for (int band = 0; band < int(kBandRanges.size()); ++band)
    if (within(mhz, kBandRanges[band].lowMHz, kBandRanges[band].highMHz)) return band;
  return kNoBand;
}

PairBand bandOfFrequencyPair(std::int64_t mainHertz, std::int64_t secondHertz) {
  const int a = classAlone(wholeMHz(mainHertz));
  const int b = classAlone(wholeMHz(secondHertz));
  // Two resolved but different classes give kNoBand for the pair, while the classes themselves are
  // kept.
  if (a != kNoBand && b != kNoBand) return {a == b ? a : kNoBand, a, b};
  // The codes are AND-ed: 1 with 2 gives 0 and no band, 7 with 1 gives band 1, 7 with 2 gives band
  // 2, and 7 with 7 gives band 1.
  const int both = vhfCode(wholeMHz(mainHertz)) & vhfCode(wholeMHz(secondHertz));
  const int band = (both == 1 || both == 7) ? 1 : both == 2 ? 2 : kNoBand;
  return {band, band, band};
}

}  // namespace kpps

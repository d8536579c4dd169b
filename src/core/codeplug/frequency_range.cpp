/*
 * Checks the main and second receiver frequencies against the stored band, with the rule chosen by
 * pager family. Dual-frequency families test the pair, new VHF band B pagers use bandMatches, and
 * the rest use bandOfFrequency. A result of 1 means the frequencies are in band. Otherwise the
 * band's limits go into the message arguments and the range error is returned.
 */
#include "codeplug/frequency_range.h"

#include "codeplug/band_split.h"
#include "codeplug/pager_families.h"

namespace kpps {
namespace {

constexpr int kNewVhfBandBFamily = 8;
constexpr int kDualFrequencyFamilies[] = {9, 11, 13, 14, 15, 18, 19, 20, 21};

bool inDualFrequencyFamily(int pagerType) {
  for (int family : kDualFrequencyFamilies)
    if (inPagerFamily(pagerType, family)) return true;
  return false;
}

// Dual-frequency pagers always see band 2 as 152 to 163 MHz.
bool wideBand2(int pagerType, std::optional<std::string_view> pagerSerial) {
  return inDualFrequencyFamily(pagerType) || newVhfBandB(pagerType, pagerSerial);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Parses like frequencyHertzOfText rounding down: digits past the sixth decimal place are read and
// dropped. For example, "152.0125" gives 152 MHz plus 125 scaled by 100, which is 152012500 Hz.
std::int64_t frequencyHertzFloor(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int64_t megahertz = 0;
  int wholeDigits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++wholeDigits) {
    // A seventh whole digit fails, so megahertz stays below one million.
    if (wholeDigits == 6) return -1;
    megahertz = megahertz * 10 + (text[i] - '0');
  }
  std::int64_t hertz = 0;
  int places = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i)
      if (places < 6) {
        hertz = hertz * 10 + (text[i] - '0');
        ++places;
      }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Trailing characters other than spaces fail, as does a text with no digits such as "."; "5." is
  // accepted as 5 MHz.
  if (i != text.size() || (wholeDigits == 0 && places == 0)) return -1;
  for (; places < 6; ++places) hertz *= 10;
  return megahertz * 1'000'000 + hertz;
}

bool newVhfBandB(int pagerType, std::optional<std::string_view> pagerSerial) {
  if (!inPagerFamily(pagerType, kNewVhfBandBFamily)) return false;
  // With no serial known the pager counts as new; otherwise the serial is compared with the
  // threshold as text, character by character.
  return !pagerSerial || *pagerSerial >= kNewVhfBandBSerial;
}

void loadBandLimits(int band, int pagerType, std::optional<std::string_view> pagerSerial, MessageArgs& args) {
  // When bandRange gives no range, both limits are reported as 0.
  const BandRange* range = bandRange(band, wideBand2(pagerType, pagerSerial));
  args.lowerMHz = range ? double(range->lowLimitMHz) : 0.0;
  args.upperMHz = range ? double(range->highLimitMHz) : 0.0;
}

int checkFrequencyRange(const SettingsStore& store, int pagerType, std::optional<std::string_view> pagerSerial,
                        MessageArgs& args) {
  const int band = store.get(Setting::freqBand);
  const std::int64_t main = frequencyHertzFloor(store.text(Setting::frequency));
  bool inBand = false;
  // A band outside the table is never in range, so the error is always reported for it.
  if (band >= 0 && band < int(kBandRanges.size())) {
    if (inDualFrequencyFamily(pagerType)) {
      if (store.get(Setting::bandSplitStored)) {
        const std::int64_t second =
            store.get(Setting::supportDualFreq) == 1 ? frequencyHertzFloor(store.text(Setting::frequency2)) : main;
        // bandMatches yields the band that matched, and the result is compared with the stored
        // band.
        inBand = bandMatches(main, second, band) == band;
      } else {
        // The band is not kept in older images: it follows from the pair.
        const PairBand pair = bandOfFrequencyPair(main, frequencyHertzFloor(store.text(Setting::frequency2)));
        inBand = pair.mainClass == band && pair.secondClass == band;
      }
    } else if (newVhfBandB(pagerType, pagerSerial)) {
      inBand = bandMatches(main, band) == band;
    } else {
      inBand = bandOfFrequency(main) == band;
    }
  }
  if (inBand) return 1;
  // The limits are loaded only on failure, so the arguments are untouched when the check passes.
  loadBandLimits(band, pagerType, pagerSerial, args);
  return kErrorFrequencyRange;
}

}  // namespace kpps

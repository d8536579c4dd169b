/*
 * Decides whether the stored receiver frequency, and the second frequency of dual-frequency types,
 * lies in the selected band, choosing one of three band rules by pager type. On failure it writes
 * the band's limits into the caller's arguments for the range message, using the wide band 2 for
 * dual-frequency types and new VHF band B pagers.
 */
#include "checks/frequency_range.h"

#include "codeplug/band_split.h"
#include "codeplug/frequency_text.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

// Dual-frequency pagers always see band 2 as 152 to 163 MHz.
bool wideBand2(int pagerType, std::optional<std::string_view> pagerSerial) {
  return inTypeSet(pagerType, kDualFrequency) || newVhfBandB(pagerType, pagerSerial);
}

}  // namespace

bool newVhfBandB(int pagerType, std::optional<std::string_view> pagerSerial) {
  if (!inTypeSet(pagerType, kNewVhfBandB)) return false;
  // A missing serial counts as new; otherwise the text comparison runs character by character, so
  // "ANNPKCA001" passes and "ANNPKB9999" does not.
  return !pagerSerial || *pagerSerial >= kNewVhfBandBSerial;
}

void loadBandLimits(int band, int pagerType, std::optional<std::string_view> pagerSerial, MessageArgs& args) {
  // A band with no entry gives a null range and so the limits 0 and 0.
  const BandRange* range = bandRange(band, wideBand2(pagerType, pagerSerial));
  args.lowerMHz = range ? double(range->lowLimitMHz) : 0.0;
  args.upperMHz = range ? double(range->highLimitMHz) : 0.0;
}

int checkFrequencyRange(const SettingsStore& store, int pagerType, std::optional<std::string_view> pagerSerial,
                        MessageArgs& args) {
  const int band = store.get(Setting::freqBand);
  // The main frequency is rounded down to whole hertz before any band rule uses it.
  const std::int64_t main = frequencyHertzOfText(store.text(Setting::frequency), HertzRounding::Down);
  bool inBand = false;
  // An out-of-range band index leaves inBand false, so the check fails and prints limits of 0 and
  // 0.
  if (band >= 0 && band < int(kBandRanges.size())) {
    if (inTypeSet(pagerType, kDualFrequency)) {
      if (store.get(Setting::bandSplitStored)) {
        // When the second frequency is not enabled, the main frequency stands in for both.
        const std::int64_t second = store.get(Setting::supportDualFreq) == 1
                                        ? frequencyHertzOfText(store.text(Setting::frequency2), HertzRounding::Down)
                                        : main;
        inBand = bandMatches(main, second, band) == band;
      } else {
        // The band is not kept in older images: it follows from the pair.
        const std::int64_t second = frequencyHertzOfText(store.text(Setting::frequency2), HertzRounding::Down);
        const PairBand pair = bandOfFrequencyPair(main, second);
        inBand = pair.mainClass == band && pair.secondClass == band;
      }
    } else if (newVhfBandB(pagerType, pagerSerial)) {
      inBand = bandMatches(main, band) == band;
    } else {
      // Other types check only the main frequency.
      inBand = bandOfFrequency(main) == band;
    }
  }
  if (inBand) return Result::Ok;
  loadBandLimits(band, pagerType, pagerSerial, args);
  return Result::FrequencyRange;
}

}  // namespace kpps

#include "checks/save_checks.h"

#include <optional>

#include "codec/synth_search.h"
#include "codec/encode_for_programming.h"
#include "checks/frequency_range.h"

namespace kpps {

int checkFrequencyBeforeSave(const Codeplug& codeplug, MessageArgs& args) {
  // A save has read no pager serial number: family 8 takes the wide band 2.
  const int range = checkFrequencyRange(codeplug.store, codeplug.image.pagerType(), std::nullopt, args);
  if (range != Result::Ok) return range;
  // The search fills the synthesiser records; the save's encoder runs it
  // again on its own copy.
  Codeplug trial = codeplug;
  const int searched = prepareSynthesiser(trial, codeplug.store.get(Setting::PLL_Type));
  return searched < 0 ? searched : Result::Ok;
}

}  // namespace kpps

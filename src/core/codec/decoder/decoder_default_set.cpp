/*
 * Fills a settings store with the decoder block's default set. It copies the fixed values, and
 * writes each option value both as the value to write and as its read-back. It then sets the FSK
 * inversion from the frequency text and recomputes the warm-ups and exit timeout from the stored
 * coding format, band width, band split and pager type.
 */
#include <string_view>

#include "codec/decoder/decoder_block_places.h"
#include "codec/decoder/decoder_defaults.h"
#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoder_timing.h"

namespace kpps {
namespace {

// Band split 0 ("VHF D (High)") covers 137 to 142 MHz; the FSK data of those
// receivers arrives inverted.
bool inBandSplit0(std::string_view frequency) {
  if (frequency.size() < 3) return false;
  int megahertz = 0;
  // Only the first three characters count, as whole megahertz: "138.625" gives 138, which is
  // inside the split, and a non-digit among them gives false.
  for (char c : frequency.substr(0, 3)) {
    if (c < '0' || c > '9') return false;
    megahertz = megahertz * 10 + (c - '0');
  }
  return megahertz >= 137 && megahertz <= 142;
}

}  // namespace

void loadDefaultDecoderParameters(SettingsStore& store) {
  for (const auto& [setting, value] : kDefaultDecoderValues) store.set(setting, value);
  for (const auto& [setting, value] : kDefaultOptionValues) {
    store.set(setting, value);
    store.set(decoderReadBackOf(setting), value);
  }
  store.set(Setting::cpfPsd_Data_Inverse, inBandSplit0(store.text(Setting::frequency)) ? 1 : 0);
  reloadDecoderTiming(store, store.get(Setting::codingFormat), store.get(Setting::nwBand));
}

}  // namespace kpps

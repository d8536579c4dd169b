/*
 * Writes the stop-decode and 14-bit options into the general block, each only in the layouts where
 * the decoders read it there.
 */
#include "codec/decoder/decoding_options.h"

#include <optional>

#include "codeplug/pager_types.h"

namespace kpps {

void writeDecodingOptionBits(Codeplug& codeplug, bool longAlertWord) {
  const std::optional<Layout> layout = layoutOf(codeplug.image.pagerType());
  if (!layout || *layout == Layout::H) return;
  const SettingsStore& store = codeplug.store;
  const bool olderLayout = *layout <= Layout::C;
  if (olderLayout)
    codeplug.image.setBit(kStopDecodeMissSyncByte, 4, store.get(Setting::stopDecodeMissSync) != 0);
  // Layouts D to G skip bit 7 while 0x075 holds the long-alert high byte.
  if (olderLayout || !longAlertWord)
    codeplug.image.setBit(kB14bitDecodingByte, 7, store.get(Setting::B14bitDecoding) != 0);
}

}  // namespace kpps

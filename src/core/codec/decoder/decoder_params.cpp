#include "codec/decoder/decoder_params.h"

#include <algorithm>

#include "codeplug/pager_types.h"
#include "codec/decoder/decoder_block_places.h"
#include "codec/decoder/decoder_defaults.h"
#include "codec/decoder/decoder_tables.h"
#include "codec/decoder/decoder_timing.h"

namespace kpps {
namespace {

namespace b = decoder_block;

DecoderTiming timingFor(const SettingsStore& store, int pagerType) {
  return decoderTimingFor(store.get(Setting::codingFormat), store.get(Setting::nwBand),
                          store.get(Setting::freqBand), pagerType);
}

// Layouts D to F and H write several values from rules instead of from the
// settings; this puts them into `values`, the settings the write takes.
void forceLayoutsDtoHValues(SettingsStore& values, const SettingsStore& store, int pagerType) {
  const DecoderTiming timing = timingFor(store, pagerType);
  for (int i = 0; i < 4; ++i)
    values.set(nthSetting(Setting::cpbRF_Warmup0_Bitnum, i), timing.warmup[i]);
  values.set(Setting::cpbPsd_Exit_TOUT, timing.exitTimeout);

  values.set(Setting::cpfPsd_Data_Inverse, store.get(Setting::dataInversion) != 0);

  // Layout D (types 145, 146, 149, 150) sleeps a fixed 544 bit periods.
  if (layoutOf(pagerType) == Layout::D) values.set(Setting::cpwNonSync_Sleep_Bitnum, 544);

  for (const auto& [setting, value] : kDefaultOptionValues) values.set(setting, value);

  // The dual-frequency pagers get their own tuning: the 32-bit preamble
  // window, their own tolerances in slots 8, 9 and 13, and a shorter sleep.
  if (inTypeSet(pagerType, kDualFrequency)) {
    values.set(Setting::cpbPsd_Reserved0_bit4, 1);                           // 0x68 -> 0x78
    values.set(Setting::preAllowErr, 4);                                     // slot 8 00, slot 9 bit 0 1
    values.set(Setting::scAllowErr, values.get(Setting::scAllowErr) & ~1);   // slot 9 bit 1 0
    values.set(Setting::s5AllowLost, values.get(Setting::s5AllowLost) | 3);  // slot 13 11
    values.set(Setting::cpwNonSync_Sleep_Bitnum, 511);
  }
}

void writeLayoutCTables(CodeplugImage& image, const DecoderBlockPlaces& places,
                        const SettingsStore& store) {
  std::span<Byte> sampling = image.span(places.sampleTiming, 2 * kSampleTimingCount);
  const auto counts = sampleTimingTable(store.get(Setting::cpwSmpl_Ta2_Val_Tbl) & 3);
  for (std::size_t i = 0; i < kSampleTimingCount; ++i)
    writeLittleEndian(sampling.subspan(2 * i, 2), counts[i]);
  std::ranges::copy(fskDecisionTable(store.get(Setting::cpbPsd_Reserved1_bit7)),
                    image.span(places.fskTable, kFskTableSize).begin());
}

}  // namespace

void decodeDecoderParameters(Codeplug& codeplug) {
  const CodeplugImage& image = codeplug.image;
  const std::optional<DecoderBlockPlaces> places = decoderBlockPlaces(image.pagerType());
  if (!places) return;
  SettingsStore& store = codeplug.store;

  // Everything as the image holds it; the warm-ups, the exit timeout and the
  // option values go to their read-backs.
  for (const DecoderFieldRun& run : decoderFieldRuns())
    if (run.settingBit == 0)
      store.set(decoderReadBackOf(run.setting), *readDecoderField(image, *places, run.setting));

  // Values that are written from defaults or rules, not from what was read.
  for (const auto& [setting, value] : kDefaultOptionValues) store.set(setting, value);
  store.set(Setting::preAllowErr, kDefaultPreAllowErr);
  storeDecoderTiming(store, timingFor(store, image.pagerType()));
}

void encodeDecoderParameters(Codeplug& codeplug) {
  CodeplugImage& image = codeplug.image;
  const int pagerType = image.pagerType();
  const std::optional<DecoderBlockPlaces> places = decoderBlockPlaces(pagerType);
  if (!places) return;
  const SettingsStore& store = codeplug.store;

  SettingsStore values = store;
  if (places->variant == DecoderBlockVariant::LayoutsDtoH)
    forceLayoutsDtoHValues(values, store, pagerType);
  // Slots 11 and 12 are shared with scLostNumNormalMod, which every encoder
  // writes there last.
  values.set(Setting::s3AllowLost, store.get(Setting::scLostNumNormalMod));

  for (const DecoderFieldRun& run : decoderFieldRuns())
    if (run.settingBit == 0) writeDecoderField(image, *places, run.setting, values.get(run.setting));

  // toneOnlySupport shares the last parameter byte: layout C writes the byte
  // whole, the others keep bits 0-6.
  const std::size_t toneOnly = places->blockBase + b::kToneOnly;
  const bool toneOnlySupport = store.get(Setting::toneOnlySupport) != 0;
  if (places->variant == DecoderBlockVariant::LayoutC) {
    image.at(toneOnly) = toneOnlySupport ? 0x80 : 0x00;
    writeLayoutCTables(image, *places, store);
  } else {
    image.setBit(toneOnly, 7, toneOnlySupport);
  }
}

void writeRateSlotBits(CodeplugImage& image, int codingFormat, bool newestModel) {
  // Two-bit rate values of slots 18 to 22 for POCSAG 1200 and POCSAG 2400.
  constexpr int kFirstSlot = 18;
  constexpr unsigned kRateBits[2][5] = {{3, 1, 0, 3, 0}, {2, 2, 0, 2, 1}};
  if (newestModel || (codingFormat != 1 && codingFormat != 2)) return;
  const std::optional<DecoderBlockPlaces> places = decoderBlockPlaces(image.pagerType());
  if (!places || places->variant != DecoderBlockVariant::LayoutsDtoH) return;
  for (int i = 0; i < 5; ++i) {
    Byte& third = image.at(slotThirdByte(*places, kFirstSlot + i));
    third = withBits(third, 0, 2, kRateBits[codingFormat - 1][i]);
  }
}

}  // namespace kpps

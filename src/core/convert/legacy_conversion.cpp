#include "convert/legacy_conversion.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "codeplug/band_split.h"
#include "codec/decoders.h"
#include "codeplug/field_writer.h"
#include "codec/synth_search.h"
#include "defaults/factory_codeplug.h"
#include "defaults/defaults.h"
#include "common/text_functions.h"
#include "codec/value_maps.h"

namespace kpps {
namespace {

// Places of the legacy models (byte offsets of the legacy image).
constexpr std::size_t kLegacyCodes = 0x018;           // codes 1-4, three bytes each
constexpr std::size_t kLegacyFunctions = 0x024;       // codes 1-2 in bytes 0-3, codes 3-4 in bytes 4-7
constexpr std::size_t kLegacyDecoderControl = 0x013;  // coding format and data inversion
constexpr std::size_t kLegacyFrequency = 0x049;       // three bytes, units of 100 Hz
constexpr std::string_view kBlankLegacyCode = "0000F0";
constexpr int kLegacyCodeCount = 4;
constexpr std::uint32_t kFrequencyModulus = 10'000'000;

// The general block copied from the legacy image over the template.
constexpr std::size_t kGeneralBlockSize = 0x0ec;

// The rules of the plain layout A decode a legacy type the type table does
// not know (204).
constexpr int kPlainLayoutAType = 33;

// Kept bytes of layout A reset by the conversion.
constexpr std::size_t kKeptVectorCount = 21;
constexpr std::size_t kKeptPatchCount = 222;

// The synthesiser defaults of a band.
struct BandSynth {
  int referenceHz, type, multiplier, ifHz;
  Byte control, reference;
};
constexpr int kIf21 = 21'400'000, kIf45 = 45'000'000;
constexpr BandSynth kVhf{20'950'000, 0, 2, kIf21, 0x39, 0x41};
constexpr BandSynth kUhf{20'950'000, 0, 4, kIf21, 0x3b, 0x41};
constexpr BandSynth k900{12'800'000, 2, 4, kIf45, 0x9b, 0x21};
constexpr int kLegacyStepHz = 12'500;

const BandSynth* synthOfBand(int band) {
  if (band >= 0 && band <= 3) return &kVhf;
  if (band == 4 || band == 5) return &kUhf;
  if (band == 6) return &k900;
  return nullptr;
}

std::uint32_t legacyFrequencyUnits(const CodeplugImage& legacy) {
  const std::uint32_t raw = (std::uint32_t(legacy.at(kLegacyFrequency)) << 16) |
                            (std::uint32_t(legacy.at(kLegacyFrequency + 1)) << 8) | legacy.at(kLegacyFrequency + 2);
  return raw % kFrequencyModulus;
}

std::string legacyFrequencyText(std::uint32_t units) {
  char text[16];
  std::snprintf(text, sizeof text, "%03u.%04u", unsigned(units / 10000), unsigned(units % 10000));
  return text;
}

std::string blankFunctionLetters(int type, int code) {
  constexpr int kType35 = 35;  // the Korean model: its blank codes read "NIII", code 2 "IIII"
  if (type == kType35) return code == 1 ? "IIII" : "NIII";
  return "TNAA";
}

}  // namespace

void decodeLegacyImage(Codeplug& codeplug) {
  const CodeplugImage& legacy = codeplug.legacyImage;
  const int type = legacy.pagerType();
  const int rulesType = pagerTypeInfo(type) ? type : kPlainLayoutAType;

  // The layout A decoder over the legacy bytes; the places that differ follow.
  const auto view = std::make_unique<Codeplug>();
  view->image = legacy;
  view->image.setPagerType(rulesType);
  view->store = codeplug.store;
  view->offsets.load(rulesType);
  decodeLayoutsAtoC(*view);
  SettingsStore& s = view->store;

  for (int code = 0; code < kLegacyCodeCount; ++code) {
    const std::size_t at = kLegacyCodes + 3 * std::size_t(code);
    const Byte bytes[3] = {legacy.at(at), legacy.at(at + 1), legacy.at(at + 2)};
    const std::string hex = bytesToHex(bytes);
    const bool blank = hex == kBlankLegacyCode;
    s.setText(nthSetting(Setting::code01, code),
              blank ? std::string(7, ' ') : capcodeFromReversedAddressText(hex, bytes[2] >> 4));
    std::string letters;
    if (blank) {
      letters = blankFunctionLetters(type, code);
      s.set(nthSetting(Setting::codeType01, code), 0);
    } else {
      const std::size_t first = kLegacyFunctions + 4 * std::size_t(code / 2);
      for (std::size_t i = 0; i < 4; ++i) {
        const Byte b = legacy.at(first + i);
        letters += functionLetterOfCode(code % 2 == 1 ? highNibble(b) : lowNibble(b));
      }
    }
    s.setText(nthSetting(Setting::function01, code), letters);
  }

  const Byte control = legacy.at(kLegacyDecoderControl);
  s.set(Setting::dataInversion, bitOf(control, 3) ? 0 : 1);
  s.set(Setting::codingFormat, bitOf(control, 1) ? 2 : bitOf(control, 0));
  s.setText(Setting::frequency, legacyFrequencyText(legacyFrequencyUnits(legacy)));
  codeplug.synthValid = false;
  codeplug.store = std::move(view->store);
}

int convertLegacyImage(Codeplug& codeplug) {
  const CodeplugImage& legacy = codeplug.legacyImage;
  const int band = bandOfFrequency(std::int64_t(legacyFrequencyUnits(legacy)) * 100);
  const BandSynth* synth = synthOfBand(band);
  if (!synth) return kErrorNoBand;

  const auto work = std::make_unique<Codeplug>(codeplug);
  Codeplug& cp = *work;
  cp.store.set(Setting::modelCode, 0);
  // The built-in template: the factory codeplug of type 49.
  if (makeFactoryCodeplug(cp, kLegacyTargetType, {cp.store.get(Setting::memorySizeKB), std::nullopt, ""}) != 0)
    return kErrorNoBand;
  std::copy_n(legacy.all().begin(), kGeneralBlockSize, cp.image.all().begin());
  cp.image.setPagerType(kLegacyTargetType);

  // Every setting takes its default, then what the legacy image holds.
  loadDefaultSettings(cp, legacy.pagerType());
  const SettingsStore defaults49 = [&] {
    Codeplug d;
    d.store = cp.store;
    loadDefaultSettings(d, kLegacyTargetType);
    return d.store;
  }();
  decodeLegacyImage(cp);
  // The fields the type-32 layout lacks take the conversion defaults once,
  // here rather than at every save; the band's synthesiser defaults follow.
  constexpr int kType32 = 32;
  if (legacy.pagerType() == kType32) loadConversionDefaults(cp, kLegacyTargetType);

  cp.store.set(Setting::pagerType, kLegacyTargetType);
  cp.image.at(head::kPagerType) = Byte(kLegacyTargetType);
  cp.offsets.load(kLegacyTargetType);
  cp.synthValid = true;
  cp.store.set(Setting::zoom, 1);
  cp.store.setText(Setting::zoomInPrompt, "ZOOM IN");
  cp.store.setText(Setting::zoomOutPrompt, "ZOOM OUT");
  cp.store.setText(Setting::contrastAdjustValue, defaults49.text(Setting::contrastAdjustValue));
  cp.store.setText(Setting::IconContrastAdjustValue, defaults49.text(Setting::IconContrastAdjustValue));

  // The synthesiser defaults of the band.
  cp.store.set(Setting::freqBand, band);
  SynthRecord main = synthRecord(cp.store, Receiver::Main);
  main.referenceHz = synth->referenceHz;
  main.type = synth->type;
  main.multiplier = synth->multiplier;
  main.ifHz = synth->ifHz;
  main.stepHz = kLegacyStepHz;
  setSynthRecord(cp.store, Receiver::Main, main);
  FieldWriter out(cp.image, cp.offsets);
  out.set(Field::synthControl, synth->control);
  out.set(Field::synthReference, synth->reference);

  // The kept bytes of layout A, written back by the encoder.
  cp.store.setText(Setting::keptVectors, bytesToHex(std::vector<Byte>(kKeptVectorCount, 0xF3)));
  cp.store.setText(Setting::keptPatchArea, bytesToHex(std::vector<Byte>(kKeptPatchCount, 0x00)));

  cp.loadedPagerType = kLegacyTargetType;
  codeplug = std::move(cp);
  return Result::Ok;
}

}  // namespace kpps

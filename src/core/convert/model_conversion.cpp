#include "convert/model_conversion.h"

#include <algorithm>

#include "codec/codec.h"
#include "codeplug/field_writer.h"
#include "files/record_filler.h"
#include "checks/save_checks.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "codec/decoder/decoder_params.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

// The source types the converter takes: the older models of layout A, and
// layout C, which is the way to the newer layouts.
constexpr std::size_t kLayoutASize = 1024;

bool isLayoutC(int type) { return layoutOf(type) == Layout::C; }

// Settings carried from the editor into the converted codeplug: the prompt
// pages (with their default flags) and the Code pages, which the converter
// shows in the layout of the target model.
struct SettingRange {
  Setting first, last;
};
constexpr SettingRange kPromptSettings{Setting::powerUpPrompt, Setting::source64Prompt};
constexpr SettingRange kCodePageSettings{Setting::code01, Setting::alertPattern16_4};
// Prompts only the dual-frequency types keep.
constexpr Setting kDualFrequencyPrompts[] = {Setting::DualFrequencyMenuPrompt, Setting::PriorityScanPrompt};

void copySettings(SettingsStore& to, const SettingsStore& from, SettingRange range) {
  for (int i = int(range.first); i <= int(range.last); ++i) {
    const Setting s = static_cast<Setting>(i);
    to.set(s, from.get(s));
    to.setText(s, from.text(s));
  }
}

// Image places of the normalisation of layout A contents as layout C.
namespace a_to_c {
constexpr std::size_t kModelClass = 0x007;
constexpr char kLayoutCModelClass = '3';
constexpr std::size_t kZoomA = 0x02c, kZoomC = 0x030;  // bit 7
constexpr std::size_t kOldBlockA = 0x300, kOldBlockC = 0x700, kOldBlockSize = 34;
constexpr std::size_t kNewerSlots = 0x784, kNewerSlotsSize = 48;
constexpr std::size_t kKeptByteA = 0x2ff, kKeptByteC = 0x7c9;
constexpr std::size_t kReminderTone = 0x0b9, kDefaultTone = 0x0ba;
constexpr Byte kReminderToneValue = 0xA0, kDefaultToneValue = 0x10;
constexpr std::size_t kVectorTable = 0x7cc, kVectorTableEnd = 0x800;
constexpr std::size_t kPromptArea = 0x0ec, kPromptAreaEnd = 0x600;
constexpr int kConvertedDecoderLimit = 2;  // maxErrors and lost sync of a converted codeplug
}  // namespace a_to_c

// Image places of the remapping of layout C into layout D.
namespace c_to_d {
constexpr std::size_t kSlotsC = 0x784, kSlotsD = 0x754, kSlotsSize = 46;
constexpr std::size_t kFunctionsC = 0x024, kFunctionsD = 0x018, kFunctionsSize = 12;
constexpr std::size_t kCleared614 = 0x614, kCleared614Size = 130;
constexpr std::size_t kDisplayFlags = 0x03c, kOldZoom = 0x030;
constexpr std::size_t kOption0 = 0x7c5, kOption1 = 0x7c6, kPatchLimits = 0x7ca;
constexpr std::size_t kPatchArea = 0x722, kPatchAreaSize = 146;
constexpr std::size_t kVectorTable = 0x7cc, kVectorTableEnd = 0x800;
struct Run {
  std::size_t at, count;
};
constexpr Run kClearedRuns[] = {{0x043, 8}, {0x04b, 8}, {0x0bf, 10}, {0x0da, 2}, {0x0eb, 1}};
constexpr std::size_t kPromptArea = 0x0ec, kPromptAreaEnd = 0x49c;
}  // namespace c_to_d

void normaliseLayoutAAsC(Codeplug& c) {
  using namespace a_to_c;
  CodeplugImage& image = c.image;
  image.at(kModelClass) = Byte(kLayoutCModelClass);
  const bool zoom = bitOf(image.at(kZoomA), 7);
  image.at(kZoomA) = withBit(image.at(kZoomA), 7, false);
  image.at(kZoomC) = withBit(image.at(kZoomC), 7, zoom);
  std::copy_n(image.all().begin() + kOldBlockA, kOldBlockSize, image.all().begin() + kOldBlockC);
  std::fill_n(image.all().begin() + kNewerSlots, kNewerSlotsSize, Byte(0));
  image.at(kKeptByteC) = image.at(kKeptByteA);
  image.at(kReminderTone) = kReminderToneValue;
  image.at(kDefaultTone) = kDefaultToneValue;
  std::fill(image.all().begin() + kVectorTable, image.all().begin() + kVectorTableEnd, Byte(0xF3));
}

// The file text of a type-48, 49, 113 or 117 codeplug as the type-113
// codeplug of layout C: read strictly, filled to 128 records, read again
// leniently (type 113), normalised, decoded, given the prompts of
// `prompts` and encoded as a type-113 save encodes it.
ConversionResult toLayoutC(std::string_view text, const SettingsStore* prompts) {
  ConversionResult out;
  const auto strict = isCodeplugFile(text) ? parseCodeplugFile(text) : std::nullopt;
  if (!strict || strict->intoLegacyImage ||
      !(isConvertibleType(strict->pagerType) || isLayoutC(strict->pagerType))) {
    out.result = Result::InvalidArchive;
    return out;
  }
  const bool fromLayoutA = strict->dataBytes == kLayoutASize;
  out.afterBackup = filledCodeplugFileText(text);
  const auto padded = parsePaddedCodeplugFile(out.afterBackup);
  if (!padded) {
    out.result = Result::InvalidArchive;
    return out;
  }

  auto c = std::make_unique<Codeplug>();
  applyCodeplugFile(*c, *padded);
  c->offsets.load(kLayoutCType);
  loadDefaultSettings(*c, kLayoutCType);
  applyFileSettings(c->store, *padded);
  c->store.set(Setting::pagerType, kLayoutCType);
  if (fromLayoutA) normaliseLayoutAAsC(*c);
  const int decoded = decodeImage(*c);
  if (decoded != Result::Ok) {
    out.result = decoded;
    return out;
  }
  if (fromLayoutA) {
    using namespace a_to_c;
    loadDefaultDecoderParameters(c->store);
    c->store.set(Setting::maxErrorsUHB7B6, kConvertedDecoderLimit);
    c->store.set(Setting::maxErrorsUHB5B4, kConvertedDecoderLimit);
    c->store.set(Setting::scLostNumNormalMod, kConvertedDecoderLimit);
  }
  if (prompts) {
    using namespace a_to_c;
    std::fill(c->image.all().begin() + kPromptArea, c->image.all().begin() + kPromptAreaEnd, Byte(0));
    copySettings(c->store, *prompts, kPromptSettings);
  }
  const int encoded = encodeImage(*c);
  if (encoded != Result::Ok) {
    out.result = encoded;
    return out;
  }
  out.result = Result::Ok;
  out.codeplug = std::move(c);
  return out;
}

// The type-145 image of the model from the layout C codeplug `c`: the
// places the layouts share are moved over, the rest is cleared, and the
// store (with the editor's prompts and Code pages) is encoded into it.
std::unique_ptr<Codeplug> remapToLayoutD(const Codeplug& c, const Codeplug& source, ConverterMode mode) {
  using namespace c_to_d;
  auto d = std::make_unique<Codeplug>();
  d->image = c.image;  // a copy: the moves below read c, write d
  d->image.setPagerType(kConvertedType);
  d->image.at(head::kPagerType) = Byte(kConvertedType);
  d->offsets.load(kConvertedType);
  auto at = [&](std::size_t offset) { return d->image.all().begin() + std::ptrdiff_t(offset); };
  const auto from = c.image.all();
  std::copy_n(from.begin() + kSlotsC, kSlotsSize, at(kSlotsD));
  std::copy_n(from.begin() + kFunctionsC, kFunctionsSize, at(kFunctionsD));
  std::fill_n(at(kCleared614), kCleared614Size, Byte(0));
  Byte display = withBit(d->image.at(kDisplayFlags), 7, true);
  d->image.at(kDisplayFlags) = withBit(display, 0, bitOf(c.image.at(kOldZoom), 7));
  d->image.at(kOption0) = 0x68;
  d->image.at(kOption1) = 0x85;
  d->image.at(kPatchLimits) = 0x96;
  d->image.at(kPatchLimits + 1) = 0x0A;
  std::fill_n(at(kPatchArea), kPatchAreaSize, Byte(0));
  std::fill(at(kVectorTable), at(kVectorTableEnd), Byte(0xF3));
  for (const Run& run : kClearedRuns) std::fill_n(at(run.at), run.count, Byte(0));
  std::fill(at(kPromptArea), at(kPromptAreaEnd), Byte(0));

  d->store = c.store;
  loadDefaultDecoderParameters(d->store);
  copySettings(d->store, source.store, kPromptSettings);
  if (!inTypeSet(kConvertedType, kDualFrequency))
    for (Setting s : kDualFrequencyPrompts) d->store.setText(s, c.store.text(s));
  copySettings(d->store, source.store, kCodePageSettings);
  d->store.set(Setting::pagerType, kConvertedType);
  const int model = int(mode);
  d->store.set(Setting::modelCode, model);
  d->store.set(Setting::codeMode, model - 1);
  d->pager = source.pager;
  d->synthValid = true;
  d->converterMode = true;
  d->loadedPagerType = source.image.pagerType();  // the encoder takes the contrast from the store
  return d;
}

// The converted image loaded again as a file load of it would load it.
std::unique_ptr<Codeplug> reloaded(const Codeplug& converted) {
  auto r = std::make_unique<Codeplug>();
  const int type = converted.image.pagerType();
  r->image = converted.image;
  r->store.set(Setting::memorySizeKB, converted.store.get(Setting::memorySizeKB));
  r->store.set(Setting::ideoLanguage, converted.store.get(Setting::ideoLanguage));
  loadDefaultSettings(*r, type);
  r->store.set(Setting::maildropMemory, converted.store.get(Setting::maildropMemory));
  r->store.set(Setting::pagerType, type);
  if (decodeImage(*r) != Result::Ok) return nullptr;
  return r;
}

}  // namespace

bool isConvertibleType(int pagerType) { return inTypeSet(pagerType, kConvertible); }

ConversionResult convertToModel(const Codeplug& source, ConverterMode mode) {
  ConversionResult out;
  const int type = source.image.pagerType();
  if (mode == ConverterMode::Disable || !(isConvertibleType(type) || isLayoutC(type))) {
    out.result = kErrorInvalidConverterBase;
    return out;
  }
  const int checked = checkFrequencyBeforeSave(source, out.args);
  if (checked != Result::Ok) {
    out.result = checked;
    return out;
  }
  // The source saved in its own type, then converted from that file text.
  auto before = std::make_unique<Codeplug>(source);
  const int encoded = encodeImage(*before);
  if (encoded != Result::Ok) {
    out.result = encoded;
    return out;
  }
  out.beforeBackup = codeplugFileText(*before);
  ConversionResult c = toLayoutC(out.beforeBackup, &source.store);
  out.afterBackup = std::move(c.afterBackup);
  if (c.result != Result::Ok) {
    out.result = c.result;
    return out;
  }

  const auto d = remapToLayoutD(*c.codeplug, source, mode);
  const int dEncoded = encodeImage(*d);
  if (dEncoded != Result::Ok) {
    out.result = dEncoded;
    return out;
  }
  const int checkedAgain = checkFrequencyBeforeSave(*d, out.args);
  if (checkedAgain != Result::Ok) {
    out.result = checkedAgain;
    return out;
  }
  out.codeplug = reloaded(*d);
  out.result = out.codeplug ? Result::Ok : Result::InvalidArchive;
  return out;
}

ConversionResult convertFileToLayoutC(std::string_view fileText) {
  ConversionResult out = toLayoutC(fileText, nullptr);
  if (out.result == Result::Ok) {
    out.codeplug = reloaded(*out.codeplug);
    if (!out.codeplug) out.result = Result::InvalidArchive;
  }
  return out;
}

}  // namespace kpps

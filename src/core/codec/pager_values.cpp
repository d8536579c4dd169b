/*
 * Reads the values the programming checks need from a pager's verification-read image, using the
 * offset map of the identified type and FieldReader bit and byte reads.
 */
#include "codec/pager_values.h"

#include "codeplug/code_slots.h"
#include "codec/codec_tables.h"
#include "codeplug/field_reader.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

constexpr std::size_t kSerialNumberLength = 10;

}  // namespace

PagerValues readPagerValues(const CodeplugImage& pagerReadImage, int identifiedType) {
  // The verification read fills the bytes; the reader needs the type for
  // the image's size.
  CodeplugImage image = pagerReadImage;
  image.setPagerType(identifiedType);
  FieldOffsetMap map;
  PagerValues v;
  // If the map cannot load, every value keeps its default: the optionals stay empty and the
  // numbers zero.
  if (!map.load(identifiedType)) return v;
  const FieldReader in(image, map);
  const bool layoutH = layoutOf(identifiedType) == Layout::H;

  // Layout H keeps dual frequency in bit 6 of the tone-only flags, other dual-frequency types in a
  // code-slot byte; any other type leaves it absent.
  if (layoutH)
    v.dualFrequency = in.bit(Field::toneOnlyFlags, 6);
  else if (inTypeSet(identifiedType, kDualFrequency))
    v.dualFrequency = in.bit(Field::codeSlots, 0, codeSlotByte(kDualFrequencySlot, 2));
  if (inTypeSet(identifiedType, kCompared))
    v.modelCode = modelCodeOfBits(in.bits(Field::displayFlags, 6, 2));
  v.synthType = in.bits(Field::synthReference, 4, 2);
  v.nwBand = in.bit(Field::bandFlags, 7);
  v.band = in.bits(Field::bandFlags, 3, 4);
  v.nwBandCombo = in.bit(Field::bandFlags, 2);
  // Fixed at 1 for always-secure types, two bits from count084 for those that store it, else 0.
  v.secureMode = inTypeSet(identifiedType, kAlwaysSecure)      ? 1
                 : inTypeSet(identifiedType, kSecureFromImage) ? int(in.bits(Field::count084, 3, 2))
                                                               : 0;
  // The ten bytes are copied unchanged, with no trimming of padding.
  const auto serial = in.bytes(Field::serialNumber, 0, kSerialNumberLength);
  v.serialNumber.assign(serial.begin(), serial.end());
  v.promptLanguageCode = in.bits(Field::promptLanguage, 2, 6);
  return v;
}

}  // namespace kpps

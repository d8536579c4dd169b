#include "codec/pager_values.h"

#include <algorithm>
#include <initializer_list>

#include "codeplug/code_slots.h"
#include "codec/codec_tables.h"
#include "codeplug/field_reader.h"

namespace kpps {
namespace {

bool oneOf(int type, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

constexpr std::size_t kSerialNumberLength = 10;

}  // namespace

PagerValues readPagerValues(const CodeplugImage& pagerReadImage, int identifiedType) {
  // The verification read fills the bytes; the reader needs the type for
  // the image's size.
  CodeplugImage image = pagerReadImage;
  image.setPagerType(identifiedType);
  FieldOffsetMap map;
  PagerValues v;
  if (!map.load(identifiedType)) return v;
  const FieldReader in(image, map);
  const bool layoutH = layoutOf(identifiedType) == Layout::H;

  if (layoutH)
    v.dualFrequency = in.bit(Field::toneOnlyFlags, 6);
  else if (oneOf(identifiedType, {147, 151, 152, 153}))
    v.dualFrequency = in.bit(Field::codeSlots, 0, codeSlotByte(kDualFrequencySlot, 2));
  if (layoutH || oneOf(identifiedType, {145, 146, 147, 149, 150, 151, 152, 153}))
    v.modelCode = modelCodeOfBits(in.bits(Field::displayFlags, 6, 2));
  v.synthType = in.bits(Field::synthReference, 4, 2);
  v.nwBand = in.bit(Field::bandFlags, 7);
  v.band = in.bits(Field::bandFlags, 3, 4);
  v.nwBandCombo = in.bit(Field::bandFlags, 2);
  v.secureMode = identifiedType == 177 ? 1 : identifiedType == 179 ? in.bits(Field::count084, 3, 2) : 0;
  const auto serial = in.bytes(Field::serialNumber, 0, kSerialNumberLength);
  v.serialNumber.assign(serial.begin(), serial.end());
  v.promptLanguageCode = in.bits(Field::promptLanguage, 2, 6);
  return v;
}

}  // namespace kpps

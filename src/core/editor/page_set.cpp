#include "editor/page_set.h"

#include "codec/codec_tables.h"
#include "codeplug/field_reader.h"

namespace kpps {

PageSet pageSetFor(const CodeplugImage& image) {
  const int type = image.pagerType();
  FieldOffsetMap map;
  if (!inTypeSet(type, kProgrammable) || !map.load(type)) return {};
  // The model code says how many groups of four codes the pager has.
  switch (modelCodeOfBits(FieldReader(image, map).bits(Field::displayFlags, 6, 2))) {
    case 3: return {13, {}};
    case 2: return {10, {3, 4, 8}};
    default: return {9, {2, 3, 4, 8}};
  }
}

}  // namespace kpps

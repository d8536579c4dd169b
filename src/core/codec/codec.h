#pragma once
// Moving settings between the image and the store, by the layout of the
// image's pager type.
#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

// Decodes codeplug.image into codeplug.store (over whatever the store holds,
// normally the defaults) by the layout of image.pagerType(): loads the field
// offset map for the type, runs the layout's decoder and, for the layouts
// that carry one, the decoder parameter block. Returns 0, or -107 when the
// image's codeplug version is newer than this program's (store untouched),
// or -30 for a pager type outside every layout (map and store untouched).
int decodeImage(Codeplug& codeplug);

// Encodes codeplug.store into codeplug.image for a file save, by the layout
// of the pager type. Returns Result::Ok or a negative result code.
int encodeImage(Codeplug& codeplug);

}  // namespace kpps

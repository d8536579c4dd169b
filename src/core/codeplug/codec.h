#pragma once
// Moving settings between the image and the store, by the layout of the
// image's pager type.
#include "codeplug/codeplug.h"

namespace kpps {

// Decodes codeplug.image into codeplug.store (over whatever the store holds,
// normally the defaults) by the layout of image.pagerType(). Returns 0, or
// -107 when the image's codeplug version is newer than this program's, or
// -30 for a pager type outside every layout.
int decodeImage(Codeplug& codeplug);

// Encodes codeplug.store into codeplug.image for a file save, by the layout
// of the pager type. Returns 0 or a negative result code.
int encodeImage(Codeplug& codeplug);

}  // namespace kpps

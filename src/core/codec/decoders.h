#pragma once
// The three decoders of the codeplug image into the settings store, one per
// family of layouts. Each needs the offset map loaded for the image's pager
// type and the store reset to defaults; each returns 0, or -107 when the
// image's codeplug version is newer than this program's (store untouched).
#include "codeplug/codeplug.h"

namespace kpps {

int decodeLayoutsAtoC(Codeplug& codeplug);
int decodeLayoutsDtoG(Codeplug& codeplug);
int decodeLayoutH(Codeplug& codeplug);

}  // namespace kpps

#pragma once
// The encoders of the settings store into the codeplug image, one per family
// of layouts. Each needs the offset map loaded for the image's pager type and
// the synthesiser records prepared (prepareSynthesiser); each writes the
// image and the few store values that encoding normalises.
#include "codeplug/codeplug.h"
#include "codec/encode_context.h"

namespace kpps {

// Layouts A, B and C, and any type no other encoder takes (G among them).
void encodeLayoutsAtoC(Codeplug& codeplug);
// Layout G after encodeLayoutsAtoC: the code block and per-code settings at
// the places the layout shares with D to F, which the older encoder lacks.
void finishLayoutG(Codeplug& codeplug);
// Layout C after encodeLayoutsAtoC: its decoder block and sixteen-slot code block.
void finishLayoutC(Codeplug& codeplug);
// Layouts D, E and F.
void encodeLayoutsDtoF(Codeplug& codeplug, EncodeTarget target = EncodeTarget::File);
// Layout H.
void encodeLayoutH(Codeplug& codeplug, EncodeTarget target = EncodeTarget::File);
// Layout H for a pager identified as one of the older types 145, 146, 149,
// 150, 152 or 153: several values come from the pager's own image.
void encodeLayoutHFromPager(Codeplug& codeplug);

}  // namespace kpps

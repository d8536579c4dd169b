#pragma once
// The POCSAG software decoder parameter block of layouts C, D, E, F and H.
#include "codeplug/codeplug.h"

namespace kpps {

// Reads the block of the current image into the decoder settings.
void decodeDecoderParameters(Codeplug& codeplug);

// Writes the decoder settings into the block of the current image.
void encodeDecoderParameters(Codeplug& codeplug);

}  // namespace kpps

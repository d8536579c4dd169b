#pragma once
// Two steps of the encoders that the checks run: the synthesiser search
// before a save or programming, and the final encoding for the identified
// pager. Until the encoders are in this tree, encoder_seams_stub.cpp stands
// in for them; these declarations match the encoders' own headers.
#include "codeplug/codeplug.h"

namespace kpps {

// The frequency texts to hertz and the synthesiser search of type
// `synthType` for the main receiver and, on the dual-frequency types, the
// second. 0, or -36 when no synthesiser words reach a frequency.
int prepareSynthesiser(Codeplug& codeplug, int synthType);

// Encodes the store into the image for the identified pager: 1 when it
// encoded, 0 when it refuses the combination of types.
int encodeForProgramming(Codeplug& codeplug, int identifiedType, int imageType);

}  // namespace kpps

#pragma once
// The encoding step of the program operation: the last step before the
// codeplug is sent to the pager. prepareSynthesiser (synth_search.h) with the
// pager's synthesiser type runs before it; -36 from there stops programming.
#include "codeplug/codeplug.h"

namespace kpps {

// Chooses the encoder by the identified pager type and the image's type and
// runs it (loading the offset map for the image's type first). False when
// it refused the combination; programming stops then.
//   identified 145, 146, 149, 150, 152, 153: image of those types -> layouts
//     D to F; image 177-180 -> layout H from the pager's image.
//   identified 177-180: image of the six types above -> layouts D to F;
//     image 177-180 -> layout H.
//   any other identified type: refused.
bool encodeForProgramming(Codeplug& codeplug, int identifiedType, int imageType);

}  // namespace kpps

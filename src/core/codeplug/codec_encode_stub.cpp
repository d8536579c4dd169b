#include "codeplug/codec.h"

namespace kpps {

// Placeholder until the encoders land: the image is kept as it is.
int encodeImage(Codeplug&) { return 0; }

}  // namespace kpps

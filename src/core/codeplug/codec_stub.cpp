#include "codeplug/codec.h"

namespace kpps {

// Placeholder until the decoders and encoders land: the image is kept as it is.
int decodeImage(Codeplug& codeplug) { return codeplug.image.size() ? 0 : -30; }
int encodeImage(Codeplug&) { return 0; }

}  // namespace kpps

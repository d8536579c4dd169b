#include "decoder/decoder_params.h"

namespace kpps {

// Placeholder until the decoder parameter block lands.
void decodeDecoderParameters(Codeplug&) {}
void encodeDecoderParameters(Codeplug&) {}

}  // namespace kpps

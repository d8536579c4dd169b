/*
 * Decodes a layout H codeplug through the shared newer-layout decoder, with its layout H switch
 * on.
 */
#include "codec/decode_context.h"
#include "codec/decoders.h"

namespace kpps {

int decodeLayoutH(Codeplug& codeplug) { return decodeNewerLayouts(codeplug, true); }

}  // namespace kpps

/*
 * Decodes layouts D to G through the shared newer-layout decoder, layout H switch off.
 */
#include "codec/decode_context.h"
#include "codec/decoders.h"

namespace kpps {

int decodeLayoutsDtoG(Codeplug& codeplug) { return decodeNewerLayouts(codeplug, false); }

}  // namespace kpps

/*
 * Decodes layouts D to G through the shared newer-layout decoder, flag clear.
 */
#include "codeplug/decode_context.h"
#include "codeplug/decoders.h"

namespace kpps {

int decodeLayoutsDtoG(Codeplug& codeplug) { return decodeNewerLayouts(codeplug, false); }

}  // namespace kpps

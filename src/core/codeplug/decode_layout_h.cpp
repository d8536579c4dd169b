/*
 * Decodes layout H images through the shared newer-layout decoder, flag set.
 */
#include "codeplug/decode_context.h"
#include "codeplug/decoders.h"

namespace kpps {

int decodeLayoutH(Codeplug& codeplug) { return decodeNewerLayouts(codeplug, true); }

}  // namespace kpps

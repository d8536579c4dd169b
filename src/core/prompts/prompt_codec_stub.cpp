#include "prompts/prompt_codec.h"

namespace kpps {

// Placeholder until prompt packing lands.
void readPackedPrompts(Codeplug&) {}
int packPrompts(Codeplug&) { return 0; }

}  // namespace kpps

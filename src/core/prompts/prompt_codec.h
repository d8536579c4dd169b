#pragma once
// The packed prompt stream of the image, read into and written from the
// store's prompt settings.
#include "codeplug/codeplug.h"

namespace kpps {

// Reads the image's packed prompt stream into the prompt settings, by the
// prompt layout of the pager type.
void readPackedPrompts(Codeplug& codeplug);

// Packs the prompt settings into the image's prompt area; returns the final
// byte index of the stream.
int packPrompts(Codeplug& codeplug);

}  // namespace kpps

#pragma once
// Factory default settings and default prompt texts.
#include "codeplug/codeplug.h"

namespace kpps {

// Sets every setting of the store to its default for the pager type.
void loadDefaultSettings(Codeplug& codeplug, int pagerType);

}  // namespace kpps

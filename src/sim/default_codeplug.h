#pragma once
// The factory codeplug of the core with the virtual pager's serial number,
// download password and memory size. The virtual pager starts with it, and
// tests build the codeplug they program from it.
#include <vector>

#include "codeplug/codeplug.h"
#include "pager_model.h"

namespace kpps::sim {

// Fills `codeplug` (store and image) for config.pagerType. 0, or the
// encoder's negative result for a type it has no layout for.
int makeDefaultCodeplug(Codeplug& codeplug, const PagerConfig& config);

// The image bytes of that codeplug, one block long for the type; empty when
// the type cannot be encoded.
std::vector<Byte> defaultImage(const PagerConfig& config);

}  // namespace kpps::sim

#pragma once
// The smaller default set that runs before a type-32 codeplug is encoded for
// another pager type: the fields the type-32 layout lacks. It belongs with
// the default settings; until they carry it, conversion_defaults_stub.cpp
// stands in and changes nothing.
#include "codeplug/codeplug.h"

namespace kpps {

void loadConversionDefaults(Codeplug& codeplug, int targetType);

}  // namespace kpps

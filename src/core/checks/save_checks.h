#pragma once
// The checks a codeplug must pass before it is written to a file or a
// backup.
#include "codeplug/codeplug.h"
#include "app/operator.h"

namespace kpps {

// The frequency check: Result::Ok when the frequency lies in the selected band and
// can be synthesised; otherwise -104 (with the band's limits in
// args.lowerMHz/upperMHz) or -36. The band is checked first. No pager
// serial number is known to a save, so family 8 takes the wide band 2.
int checkFrequencyBeforeSave(const Codeplug& codeplug, MessageArgs& args);

}  // namespace kpps

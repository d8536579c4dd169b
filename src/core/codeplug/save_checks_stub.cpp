#include "codeplug/save_checks.h"

namespace kpps {

// Placeholder until the frequency checks land: every frequency passes.
int checkFrequencyBeforeSave(const Codeplug&, MessageArgs&) { return 1; }

}  // namespace kpps

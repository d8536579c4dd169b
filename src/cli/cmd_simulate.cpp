#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdSimulate(const Args&) { return usageError("kpps simulate: not available in this build"); }

}  // namespace kpps::cli

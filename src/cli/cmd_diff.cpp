#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdDiff(const Args&) { return usageError("kpps diff: not available in this build"); }

}  // namespace kpps::cli

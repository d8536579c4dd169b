#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdDump(const Args&) { return usageError("kpps dump: not available in this build"); }

}  // namespace kpps::cli

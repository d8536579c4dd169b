#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdProgram(const Args&) { return usageError("kpps program: not available in this build"); }

}  // namespace kpps::cli

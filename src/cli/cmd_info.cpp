#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdInfo(const Args&) { return usageError("kpps info: not available in this build"); }

}  // namespace kpps::cli

#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdRead(const Args&) { return usageError("kpps read: not available in this build"); }

}  // namespace kpps::cli

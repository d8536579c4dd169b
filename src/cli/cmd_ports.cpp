#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdPorts(const Args&) { return usageError("kpps ports: not available in this build"); }

}  // namespace kpps::cli

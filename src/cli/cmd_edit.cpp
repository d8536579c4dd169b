#include "commands.h"

namespace kpps::cli {

// Not available yet.
int cmdEdit(const Args&) { return usageError("kpps edit: not available in this build"); }

}  // namespace kpps::cli

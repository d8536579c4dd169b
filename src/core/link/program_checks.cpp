#include "link/program_checks.h"

namespace kpps {

int checkCodesBeforeProgramming(const Codeplug&) { return 0; }

}  // namespace kpps

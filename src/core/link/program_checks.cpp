#include "link/program_checks.h"

#include "link/link_codes.h"

namespace kpps {

CheckResult checkCodesBeforeProgramming(const Codeplug&) { return {}; }

int checkReadBlockVersion(const CodeplugImage&) { return result::kOk; }

int checkPagerVersion(const Codeplug&) { return result::kOk; }

CheckResult runProgrammingChecks(Codeplug& codeplug, Operator& op) {
  // The type compatibility check refuses an unprogrammed pager: its memory
  // holds nothing the edited codeplug could be checked against.
  if (codeplug.pager.unprogrammed) {
    op.showMessage(result::kVersionMismatch);
    return {result::kVersionMismatch, true};
  }
  return {};
}

}  // namespace kpps

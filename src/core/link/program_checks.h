#pragma once
// The checks that guard programming: the code checks before a program
// starts, the layout version of a block read from the pager, and the
// compatibility checks between the edited codeplug and the pager.
//
// These are the points where the capability and compatibility checks run.
// Until they land, each passes, except where the programming flow itself
// depends on a refusal (an unprogrammed pager is never programmed).
#include "codeplug/codeplug.h"
#include "link/operator.h"

namespace kpps {

struct CheckResult {
  int code = 0;        // 0 go on, otherwise the code that stops programming
  bool shown = false;  // the check has shown its message already
};

// Code checks before the program conversation starts (-29, -50, -53).
CheckResult checkCodesBeforeProgramming(const Codeplug& codeplug);

// Layout version of a block just read from the pager (-93 newer layout,
// -56 unsupported pager).
int checkReadBlockVersion(const CodeplugImage& block);

// The pager's layout version against this program's own after the
// verification read.
int checkPagerVersion(const Codeplug& codeplug);

// Everything between the verification read and the program conversation:
// prompt language, canned messages, baud rate and receiver support, type
// compatibility (refuses every unprogrammed pager with -118), synthesiser
// and frequency range, the programming comparisons.
CheckResult runProgrammingChecks(Codeplug& codeplug, Operator& op);

}  // namespace kpps

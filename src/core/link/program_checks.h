#pragma once
// The code checks that run before a program operation starts talking to the
// pager: a codeplug without any code (-29), without an active code (-50) or
// with repeated codes (-53) is not programmed.
//
// The editor's verify chain checks the codes of the pages it shows before it
// asks for a program; this is the point where the link would refuse on its
// own. It passes until the code rules are available to the core.
#include "codeplug/codeplug.h"

namespace kpps {

// 0 to go on, otherwise the code that stops programming (not yet shown).
int checkCodesBeforeProgramming(const Codeplug& codeplug);

}  // namespace kpps

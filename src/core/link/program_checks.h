#pragma once
// The code checks that run before a program operation starts talking to the
// pager, for the window and the command line alike: a codeplug without any
// code (-29), without a code among those its pager type uses (-50) or with
// a code given twice (-53) is not programmed.
#include "codeplug/codeplug.h"

namespace kpps {

// Result::Ok to go on, otherwise the code that stops programming (not yet
// shown). A code is present unless its text is blank or holds four blanks;
// the pager type uses codes 1 to 4, 1 to 6 or all sixteen (also on a
// conversion).
int checkCodesBeforeProgramming(const Codeplug& codeplug);

}  // namespace kpps

#pragma once
// The checks the window runs before it programs a pager or saves a file,
// for the callers without a window (the command line): the editor's code
// rules, the prompt memory check and the frame-count warning. The value
// check and the frequency check run inside the save flow and the program
// operation themselves.
#include "app/operator.h"
#include "codeplug/codeplug.h"

namespace kpps {

// Before a save: no code given twice (-53) and prompts that fit their area
// (-58). The codeplug is not changed. Result::Ok, or the code shown.
int checkBeforeSave(Codeplug& codeplug, Operator& op);

// Before Write Pager: the Code pages' verification for the newest models
// (it normalises the store as the window's does), the prompt memory check
// (-58) and the warning for codes in three or more frames (-37, a No stops).
// Result::Ok, Result::Stopped after a No, or the code shown.
int checkBeforeProgram(Codeplug& codeplug, Operator& op);

}  // namespace kpps

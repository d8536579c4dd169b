#pragma once
// Set To Defaults: every setting back to its default, then the codeplug's
// own image decoded over the defaults, so that only what the image does not
// hold keeps its default.
#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

// Returns Result::Ok, or the decoder's negative result code with the codeplug left
// exactly as it was. The decoder parameters keep their values, except on
// the types whose decoder code block is read again with the image (113 and
// 117); whether the pager has maildrop memory is a fact of the pager and
// stays too.
int restoreDefaultsUnderImage(Codeplug& codeplug);

}  // namespace kpps

#pragma once
// Whether a codeplug image may be programmed into the identified pager.
#include "app/operator.h"
#include "common/result_codes.h"

namespace kpps {

// Result::Ok when an image of `imageType` fits a pager identified as
// `identifiedType`; otherwise shows -118 and returns it, and programming
// stops before anything is sent. The programmable types refuse every
// unprogrammed pager: there is no image of its own to check against.
int checkTypeCompatibility(int identifiedType, int imageType, bool pagerUnprogrammed, Operator& op);

}  // namespace kpps

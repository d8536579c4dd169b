#pragma once
// What a pager holds after its operation was cancelled, told by how far the
// operation had got: a read never changes the pager; a program changes it
// only from the moment its codeplug block begins to go out.
#include <string>

#include "link/operation_gauge.h"

namespace kpps {

// One or two sentences for the operator, shown after the cancel message.
std::string cancelledStateText(OperationKind kind, OperationPhase phase);

}  // namespace kpps

#pragma once
// Ctrl+C during a pager operation: the first asks the link to stop between
// bytes, as the window's Cancel button does, so the pager is left quiet and
// the command tells what the pager holds; a second one ends kpps at once.

namespace kpps::cli {

// Catches the first Ctrl+C from now on; calling it again changes nothing.
void catchInterruptAsCancel();

// Whether Ctrl+C has been pressed since catchInterruptAsCancel.
bool interruptRequested();

}  // namespace kpps::cli

/*
 * Maps an operation kind, and the phase it was in when cancelled, to a sentence telling the
 * operator what the pager now holds.
 */
#include "link/cancelled_state.h"

namespace kpps {

std::string cancelledStateText(OperationKind kind, OperationPhase phase) {
  // A read gets this text whatever its phase.
  if (kind == OperationKind::Read) return "The pager was only read; its codeplug is unchanged.";
  switch (phase) {
    case OperationPhase::Reading:
      return "Nothing was programmed; the pager keeps the codeplug it had.";
    case OperationPhase::Programming:
    case OperationPhase::Storing:
      return "The pager may hold a partial codeplug; program it again.";
    case OperationPhase::SettingClock:
      return "The pager holds the new codeplug, but its clock was not set; program it again to set the clock.";
  }
  // A phase value the switch does not name gets the cautious partial-codeplug warning.
  return "The pager may hold a partial codeplug; program it again.";
}

}  // namespace kpps

#pragma once
// What the main window knows about the session: what the editor holds, the
// pager it came from and the modes the commands run in.
#include <QString>

#include "codeplug/pager_types.h"
#include "editor/editor_context.h"  // kConverterOff
#include "app/comm_settings.h"

namespace kpps {

struct AppState {
  // Empty while the editor holds nothing, "NONAME1" after a pager read, the
  // full path after a file load or save.
  QString currentCodeplugName;
  int pagerType = kNoPagerType;
  bool sequentialMode = false;
  int converterMode = kConverterOff;
  // The type the converter converts from, remembered at its first choice
  // after a read or a load.
  int converterSourceType = kNoPagerType;
  bool pagerUnprogrammed = false;
  int activeFieldId = 0;
  bool lastFieldOk = true;
  int printPageCount = 8;    // editor pages shown for the pager type
  int startupPasswordResult = 0;  // anything but 0 closes the window without asking

  // The communication settings in force: read at start-up and after each
  // Apply of the setup dialog (the port may be overridden for one run), and
  // handed to the serial port for each pager operation. Their work files
  // folder is where the open and save dialogs start.
  CommConfiguration comm;
  // The port given on the command line for this run; empty when none. It is
  // never stored.
  std::string runPort;
  // Serial number read from the pager by the last read (ten characters).
  QString serialNumberBuffer;
};

}  // namespace kpps

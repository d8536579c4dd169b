#pragma once
// Boxes the main window's flows show without a result code, shared by the
// flows that show the same one.
#include <QString>

#include "app/messages.h"

namespace kpps::window_messages {

// Write Pager and Save with nothing in the editor.
inline const MessageText kNothingLoaded{"Error Message", "\nYou have to read (pager) or open the file first.\n",
                                        MessageIcon::Error};
// Before the codeplug in the editor, `name`, is replaced or left while it
// holds edits that are not saved (answered Save, Discard or Cancel).
inline MessageText unsavedEditsQuestion(const QString& name) {
  return {"WARNING",
          ("The codeplug " + name + " has changes that are not saved.\nSave them before going on?").toStdString(),
          MessageIcon::Warning};
}
// After a single pager was programmed.
inline const MessageText kSuccess{"Message", "Success!!", MessageIcon::Information};

}  // namespace kpps::window_messages

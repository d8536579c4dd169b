#pragma once
// Boxes the main window's flows show without a result code, shared by the
// flows that show the same one.
#include "app/messages.h"

namespace kpps::window_messages {

// Write Pager and Save with nothing in the editor.
inline const MessageText kNothingLoaded{"Error Message", "\nYou have to read (pager) or open the file first.\n",
                                        MessageIcon::Error};
// After a single pager was programmed.
inline const MessageText kSuccess{"Message", "Success!!", MessageIcon::Information};

}  // namespace kpps::window_messages

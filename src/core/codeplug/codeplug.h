#pragma once
// Everything the program holds about the codeplug being edited: the image,
// its companion images and the decoded settings. One instance lives for the
// whole run (owned by the main window or the command-line tool); operations
// take it by reference.
#include "codeplug/codeplug_image.h"
#include "link/pager_info.h"
#include "settings/settings_store.h"

namespace kpps {

struct Codeplug {
  CodeplugImage image;           // the codeplug being edited
  CodeplugImage pagerReadImage;  // the pager's own image from the verification read
  CodeplugImage legacyImage;     // 768-byte images of the legacy models
  SettingsStore store;

  int lastFileType = 0;  // pager type of the last loaded file

  PagerInfo pager;                      // what the last pager operation reported
  bool downloadPasswordEdited = false;  // the pager password field was edited since the last program
};

}  // namespace kpps

#pragma once
// Everything the program holds about the codeplug being edited: the image,
// its companion images and the decoded settings. One instance lives for the
// whole run (owned by the main window or the command-line tool); operations
// take it by reference.
#include "codeplug/codeplug_image.h"
#include "codeplug/field_offsets.h"
#include "settings/settings_store.h"

namespace kpps {

struct Codeplug {
  CodeplugImage image;           // the codeplug being edited
  CodeplugImage pagerReadImage;  // the pager's own image from the verification read
  CodeplugImage legacyImage;     // 768-byte images of the legacy models
  SettingsStore store;

  int lastFileType = 0;  // pager type of the last loaded file

  FieldOffsetMap offsets;          // loaded for image.pagerType() before any field access
  bool pagerUnprogrammed = false;  // the pager reported an unprogrammed codeplug
};

}  // namespace kpps

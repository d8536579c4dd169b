#pragma once
// Everything the program holds about the codeplug being edited: the image,
// its companion images and the decoded settings. One instance lives for the
// whole run (owned by the main window or the command-line tool); operations
// take it by reference.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "codeplug/codeplug_image.h"
#include "codeplug/field_offsets.h"
#include "codeplug/pager_info.h"
#include "settings/settings_store.h"

namespace kpps {

struct Codeplug {
  CodeplugImage image;           // the codeplug being edited
  CodeplugImage pagerReadImage;  // the pager's own image from the verification read
  CodeplugImage legacyImage;     // 768-byte images of the legacy models
  SettingsStore store;

  FieldOffsetMap offsets;          // loaded for image.pagerType() before any field access
  bool pagerUnprogrammed = false;  // the pager reported an unprogrammed codeplug
  // The decoder sets this from the image it reads; the prompt packer keeps
  // the bytes behind the stream when it is set.
  bool keepOldPromptBytes = false;  // image flag: bytes behind the stream keep their values

  // Program state that steers the encoders (no page edits these).
  bool synthValid = false;                // the synthesiser records hold usable values
  int loadedPagerType = kNoPagerType;     // type of the last read or file load
  bool serviceContrastEdited = false;     // the service form's contrast key was pressed
  bool converterMode = false;             // a codeplug conversion target is selected
  bool hasFirmware(Firmware f) const { return pager.firmwareFlags.has(f); }
  PagerInfo pager;                      // what the last pager operation reported
  bool downloadPasswordEdited = false;  // the pager password field was edited since the last program
};

}  // namespace kpps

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
  // Prompt storage flags. The decoder sets them from the image it reads; the
  // prompt pages and the defaults set packedPrompts when a language is chosen.
  bool packedPrompts = true;        // prompts are one packed stream (Latin languages)
  bool keepOldPromptBytes = false;  // image flag: bytes behind the stream keep their values
  bool firmwareR0102 = false;       // pager firmware "R0102": 474-byte prompt area for type 32
  bool converterMode = false;       // a codeplug conversion target is selected
};

}  // namespace kpps

#pragma once
// The packed prompt stream of the image, read into and written from the
// store's prompt settings, and the check that the prompts fit their area.
#include <span>

#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

class Operator;

// Reads the image's packed prompt stream into the prompt settings and their
// default flags, by the prompt layout of the store's pagerType. Reads only
// the prompt area inside the image's meaningful bytes.
void readPackedPrompts(Codeplug& codeplug);

// The reader behind readPackedPrompts, for any stream: reads `area` into the
// prompt settings by the layout of the pager type. Legacy images have no Zoom
// In and Zoom Out prompts: with legacyNumbering, stream numbers from 15 on
// are the layout's numbers two higher. Bytes past `area` read as 0.
void readPromptStream(SettingsStore& store, std::span<const Byte> area, int pagerType, bool legacyNumbering);

// Packs the prompt settings into the image's prompt area (from 0xEC) by the
// layout of the store's pagerType and returns the final byte index of the
// stream. Updates every prompt's default flag and replaces a "<DEFAULT>"
// without a built-in text by the default text. Never writes past the area:
// a longer stream is cut there and its index exceeds promptAreaSize() - 1.
int packPrompts(Codeplug& codeplug);

struct PromptMemoryCheck {
  bool fits = true;
  bool measured = false;   // false when the prompts are stored byte for byte
  int finalByteIndex = 0;
  int limit = 0;           // highest allowed final byte index
  int gauge = 0;           // finalByteIndex * 100 / limit, fraction dropped
};

// Packs the prompts (writing the image's prompt area) and compares the
// stream with the area. With a reporter, a stream that does not fit shows
// message -58.
PromptMemoryCheck checkPromptMemory(Codeplug& codeplug, Operator* reporter = nullptr);

}  // namespace kpps

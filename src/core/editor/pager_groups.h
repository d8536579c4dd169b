#pragma once
// The pager type groups the editor pages decide by.
#include "editor/editor_context.h"
#include "settings/settings_store.h"

namespace kpps {

enum class PagerGroup {
  SixteenCode,    // sixteen codes and the per-code extra columns
  Secure,         // key selectors and the time-update capcode
  SixCode,        // codes 5 and 6 of the older layouts
  DualFrequency,  // a second frequency
  ModelCaption,   // pager model caption and the New Alert / On-Off Duty lists
};

bool inPagerGroup(int pagerType, PagerGroup group);

// Sixteen-code types, or either converter target checked.
bool sixteenCodeOrConverter(const SettingsStore& store, const EditorContext& context);

// The major nibble of the codeplug format version (the M of P.M.N.S).
int formatVersionMajor(const SettingsStore& store);

}  // namespace kpps

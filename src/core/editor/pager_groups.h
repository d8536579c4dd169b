#pragma once
// The pager type groups the editor pages decide by.
#include "editor/editor_context.h"
#include "settings/settings_store.h"

namespace kpps {

// Each group has the members of a set the pager type table (pager_types.h)
// defines; the comment names that set.
enum class PagerGroup {
  SixteenCode,    // sixteen codes and the per-code extra columns: the enhanced types
  Secure,         // key selectors and the time-update capcode: the layout H types
  SixCode,        // codes 5 and 6 of the older layouts: kSixCodes
  DualFrequency,  // a second frequency: the dual-frequency types
  ModelCaption,   // pager model caption and the New Alert / On-Off Duty lists: the programmable types
};

bool inPagerGroup(int pagerType, PagerGroup group);

// Sixteen-code types, or either converter target checked.
bool sixteenCodeOrConverter(const SettingsStore& store, const EditorContext& context);

// The major nibble of the codeplug format version (the M of P.M.N.S).
int formatVersionMajor(const SettingsStore& store);

}  // namespace kpps

#pragma once
// The items of the drop-down lists of the General and Code pages.
#include "editor/editor_context.h"
#include "editor/editor_view.h"

namespace kpps {

// Fills the lists whose items never change (General page options, alert
// modes and patterns of every code).
void fillFixedLists(EditorView& view);

// Fills the code type lists and the coding format list for a pager type.
void loadCodeTypeLists(EditorView& view, int pagerType, const EditorContext& context);

}  // namespace kpps

/*
 * Keeps control state in a map keyed by name, with a transparent comparator so lookups by
 * string_view need no temporary string. Writers go through at(), which creates a default entry.
 * Readers use find() and never create one, so a control never written reads as empty text, no
 * selection (-1), unchecked, enabled and visible.
 */
#include "editor/editor_view.h"

namespace kpps {

ControlState& EditorView::at(std::string_view control) {
  auto it = controls_.find(control);
  // The first write to an unknown control inserts a default ControlState.
  if (it == controls_.end()) it = controls_.emplace(std::string(control), ControlState{}).first;
  return it->second;
}

const ControlState* EditorView::find(std::string_view control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? nullptr : &it->second;
}

std::string EditorView::text(std::string_view control) const {
  const ControlState* c = find(control);
  return c ? c->text : std::string();
}

int EditorView::selected(std::string_view control) const {
  const ControlState* c = find(control);
  return c ? c->selected : -1;
}

bool EditorView::checked(std::string_view control) const {
  const ControlState* c = find(control);
  return c && c->checked;
}

bool EditorView::enabled(std::string_view control) const {
  const ControlState* c = find(control);
  // A control never written counts as enabled, matching the default in ControlState.
  return !c || c->enabled;
}

bool EditorView::visible(std::string_view control) const {
  const ControlState* c = find(control);
  return !c || c->visible;
}

}  // namespace kpps

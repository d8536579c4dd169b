#pragma once
// What the editor window shows, control by control, keyed by object name.
// The editor rules write it; the window copies it onto its widgets and,
// before a store, copies the operator's input (text, selection, check mark)
// back into it. Nothing here knows about widgets.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kpps {

struct ControlState {
  std::string text;
  std::vector<std::string> items;  // list items of a combo box
  int selected = -1;               // item index of a combo box
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::string caption;  // caption of a label, group or check box
};

class EditorView {
 public:
  // The state of a control; created with defaults on first use.
  ControlState& at(std::string_view control);
  const ControlState* find(std::string_view control) const;

  void setText(std::string_view control, std::string_view text) { at(control).text = text; }
  void setSelected(std::string_view control, int index) { at(control).selected = index; }
  void setChecked(std::string_view control, bool on) { at(control).checked = on; }
  void setEnabled(std::string_view control, bool on) { at(control).enabled = on; }
  void setVisible(std::string_view control, bool on) { at(control).visible = on; }
  void setCaption(std::string_view control, std::string_view caption) { at(control).caption = caption; }
  void setItems(std::string_view control, std::vector<std::string> items) {
    at(control).items = std::move(items);
  }

  // Read access with defaults for controls never written.
  std::string text(std::string_view control) const;
  int selected(std::string_view control) const;
  bool checked(std::string_view control) const;
  bool enabled(std::string_view control) const;
  bool visible(std::string_view control) const;

  const std::map<std::string, ControlState, std::less<>>& controls() const { return controls_; }

  // A rule that refused a field puts the focus back into it; the window
  // moves the focus there at its next redraw.
  void requestFocus(std::string_view control) { focusRequest_ = control; }
  std::string takeFocusRequest() { return std::exchange(focusRequest_, std::string()); }
  const std::string& focusRequest() const { return focusRequest_; }

 private:
  std::map<std::string, ControlState, std::less<>> controls_;
  std::string focusRequest_;
};

}  // namespace kpps

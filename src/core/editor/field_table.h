#pragma once
// The FieldId table: every editable control of the editor window with its
// number, page, control class and setting. The data is field_table.def.
#include <optional>
#include <span>
#include <string_view>

#include "settings/settings_store.h"

namespace kpps {

constexpr int kFirstFieldId = 1;
constexpr int kLastFieldId = 628;

enum class ControlClass { Edit, MaskEdit, ComboBox, CheckBox, SpinEdit };

struct FieldInfo {
  int id;
  std::string_view control;  // object name of the control, e.g. "ed_code01"
  int page;                  // page index of the tab control
  ControlClass controlClass;
  std::string_view setting;  // setting name in the store
};

// Every assigned field in ascending FieldId order.
std::span<const FieldInfo> allFields();

// The entry for a number, or nullptr when the number is not assigned.
const FieldInfo* fieldInfo(int id);

// FieldId of a control by object name; 0 for a control without one.
int fieldIdOf(std::string_view control);

// The store setting a field shows, when the store has it.
std::optional<Setting> settingOfField(int id);

}  // namespace kpps

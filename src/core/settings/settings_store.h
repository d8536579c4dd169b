#pragma once
// The decoded, editable form of every codeplug setting. Settings are named
// after the editor control that shows them, without the control prefix
// (ed_code01 shows code01). The full list lives in settings/*.def.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_macros.h"
#include "settings/value_rule.h"

namespace kpps {

enum class Setting : std::uint16_t {
#define KPPS_SETTING(name, kind, width, rule) name,
#include "settings/all.def"
#undef KPPS_SETTING
};

enum class SettingKind : std::uint8_t {
  Text,     // fixed-size character buffer of `width` characters
  Letters,  // one letter per function slot a to d
  Index,    // item index of a drop-down list
  Flag,     // 0 or 1
  Number,   // integer that no control shows
};

struct SettingInfo {
  std::string_view name;
  SettingKind kind;
  int width;  // characters, for Text and Letters
  ValueRule rule;  // the values it accepts
};

std::size_t settingCount();
const SettingInfo& settingInfo(Setting s);
std::optional<Setting> findSetting(std::string_view name);

// The setting `offset` places after `first` in a numbered family:
// nthSetting(Setting::code01, 2) is code03.
constexpr Setting nthSetting(Setting first, int offset) {
  return static_cast<Setting>(static_cast<int>(first) + offset);
}

bool isTextKind(SettingKind kind);

class SettingsStore {
 public:
  SettingsStore();

  // Index, flag and number settings.
  int get(Setting s) const { return numbers_[index(s)]; }
  void set(Setting s, int value) { numbers_[index(s)] = value; }

  // Text and letter settings; a longer value is cut to the setting's width.
  const std::string& text(Setting s) const { return texts_[index(s)]; }
  void setText(Setting s, std::string_view value);

  // Every setting back to empty text and zero.
  void clear();

  // Takes from `after` every value that differs between `before` and
  // `after`: what one step changed, carried over onto another copy.
  void takeChanges(const SettingsStore& before, const SettingsStore& after);

  friend bool operator==(const SettingsStore&, const SettingsStore&) = default;

 private:
  static std::size_t index(Setting s) { return static_cast<std::size_t>(s); }
  std::vector<int> numbers_;
  std::vector<std::string> texts_;
};

}  // namespace kpps

/*
 * Builds one table of setting descriptions from settings/all.def, so each entry's position equals
 * its Setting's numeric value. The store keeps one number and one text per setting in vectors of
 * the table's size. Lookups by Setting index the table directly; lookups by name use a hash map
 * built on first use.
 */
#include "settings/settings_store.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kpps {
namespace {

constexpr std::array kSettings = {
#define KPPS_SETTING(name, kind, width, rule) SettingInfo{#name, SettingKind::kind, width, rule},
#include "settings/all.def"
#undef KPPS_SETTING
};

// Evaluated at compile time, so a list entry whose rule stays Unset stops the build.
constexpr bool everySettingHasARule() {
  for (const SettingInfo& info : kSettings)
    if (info.rule.kind == RuleKind::Unset) return false;
  return true;
}
static_assert(everySettingHasARule(), "every setting needs its rule in the fourth column of its list");

const std::unordered_map<std::string_view, Setting>& nameIndex() {
  // Built once on the first call and never freed; the string_view keys point into the constexpr
  // table, which lives for the whole program.
  static const auto* index = [] {
    auto* map = new std::unordered_map<std::string_view, Setting>;
    for (std::size_t i = 0; i < kSettings.size(); ++i)
      map->emplace(kSettings[i].name, static_cast<Setting>(i));
    return map;
  }();
  return *index;
}

}  // namespace

std::size_t settingCount() { return kSettings.size(); }

// at throws std::out_of_range for a value beyond the table.
const SettingInfo& settingInfo(Setting s) { return kSettings.at(static_cast<std::size_t>(s)); }

std::optional<Setting> findSetting(std::string_view name) {
  const auto& index = nameIndex();
  auto it = index.find(name);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

bool isTextKind(SettingKind kind) { return kind == SettingKind::Text || kind == SettingKind::Letters; }

SettingsStore::SettingsStore() : numbers_(kSettings.size(), 0), texts_(kSettings.size()) {}

void SettingsStore::setText(Setting s, std::string_view value) {
  const std::size_t width = static_cast<std::size_t>(settingInfo(s).width);
  // A longer value is cut to the width: width 4 and "ABCDEF" store "ABCD".
  texts_[index(s)] = std::string(value.substr(0, std::min(value.size(), width)));
}

void SettingsStore::takeChanges(const SettingsStore& before, const SettingsStore& after) {
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    // A value equal in before and after keeps what this store holds, even when it differs from
    // both.
    if (before.numbers_[i] != after.numbers_[i]) numbers_[i] = after.numbers_[i];
    if (before.texts_[i] != after.texts_[i]) texts_[i] = after.texts_[i];
  }
}

void SettingsStore::clear() {
  std::fill(numbers_.begin(), numbers_.end(), 0);
  std::fill(texts_.begin(), texts_.end(), std::string());
}

}  // namespace kpps

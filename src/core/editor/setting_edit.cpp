#include "editor/setting_edit.h"

#include <charconv>
#include <cstdint>

#include "editor/code_rules.h"

namespace kpps {
namespace {


bool isCodeSetting(Setting s) {
  const int i = int(s);
  return (i >= int(Setting::code01) && i <= int(Setting::code16)) ||
         (i >= int(Setting::extraCode17) && i <= int(Setting::extraCode32)) || s == Setting::TimeUpdateCapcode;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool parseNumber(std::string_view text, long& value) {
  text = trimmed(text);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int applySettingAssignment(Codeplug& codeplug, std::string_view name, std::string_view value) {
  const std::optional<Setting> setting = findSetting(name);
  if (!setting) return kUnknownSetting;
  SettingsStore& store = codeplug.store;
  const SettingInfo& info = settingInfo(*setting);

  if (isCodeSetting(*setting)) {
    // Stored as the Code pages store a typed code: seven digits, or blank.
    std::string code(trimmed(value));
    if (code == "NONE") code.clear();
    if (code.find_first_not_of("0123456789") != std::string::npos) return Result::InvalidCode;
    if (normaliseCode(code) == Result::InvalidCode) return Result::InvalidCode;
    store.setText(*setting, code);
    return Result::Ok;
  }
  if (isTextKind(info.kind)) {
    store.setText(*setting, value);
    return Result::Ok;
  }
  long number = 0;
  if (!parseNumber(value, number) || number < INT32_MIN || number > INT32_MAX) return kNotANumber;
  if (info.kind == SettingKind::Flag && number != 0 && number != 1) return kNotANumber;
  store.set(*setting, int(number));
  return Result::Ok;
}

std::string settingValueText(const SettingsStore& store, Setting setting) {
  return isTextKind(settingInfo(setting).kind) ? store.text(setting) : std::to_string(store.get(setting));
}

std::vector<SettingDifference> diffSettings(const SettingsStore& a, const SettingsStore& b) {
  std::vector<SettingDifference> out;
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const Setting s = static_cast<Setting>(i);
    std::string va = settingValueText(a, s), vb = settingValueText(b, s);
    if (va != vb) out.push_back({std::string(settingInfo(s).name), std::move(va), std::move(vb)});
  }
  return out;
}

}  // namespace kpps

#include "editor/setting_edit.h"

#include <charconv>
#include <cstdint>

#include <memory>

#include "codec/codec.h"
#include "editor/code_rules.h"
#include "defaults/defaults.h"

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

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Whether a saved and reloaded value is the edited one.
bool sameValue(Setting setting, const SettingsStore& edited, const SettingsStore& back) {
  if (!isTextKind(settingInfo(setting).kind)) return edited.get(setting) == back.get(setting);
  if (isCodeSetting(setting)) {
    long a = -1, b = -1;
    parseNumber(edited.text(setting), a);
    parseNumber(back.text(setting), b);
    return a == b;
  }
  return withoutTrailingBlanks(edited.text(setting)) == withoutTrailingBlanks(back.text(setting));
}

}  // namespace

std::vector<UnstoredSetting> settingsNotStored(const Codeplug& codeplug, const std::vector<Setting>& edited) {
  const auto saved = std::make_unique<Codeplug>(codeplug);
  if (encodeImage(*saved) != 0) return {};
  // Reloaded as a file load does: defaults, the header's settings, the image.
  const auto back = std::make_unique<Codeplug>();
  const int type = saved->image.pagerType();
  back->image = saved->image;
  back->store.set(Setting::memorySizeKB, codeplug.store.get(Setting::memorySizeKB));
  back->store.set(Setting::ideoLanguage, codeplug.store.get(Setting::ideoLanguage));
  loadDefaultSettings(*back, type);
  back->store.set(Setting::pagerType, type);
  if (decodeImage(*back) != 0) return {};
  std::vector<UnstoredSetting> out;
  for (Setting s : edited)
    if (!sameValue(s, codeplug.store, back->store)) out.push_back({s, settingValueText(back->store, s)});
  return out;
}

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

#include "editor/setting_edit.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include <memory>

#include "codec/codec.h"
#include "defaults/defaults.h"
#include "editor/code_page_lists.h"
#include "editor/code_rules.h"
#include "editor/entry_filters.h"
#include "editor/field_table.h"
#include "editor/user_password_keys.h"
#include "settings/value_check.h"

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

bool isTimeoutPart(Setting s) {
  return s == Setting::cpwFc_Pswd_Timeout_h || s == Setting::cpwFc_Pswd_Timeout_m || s == Setting::cpwFc_Pswd_Timeout_s;
}

// Whether a saved and reloaded value is the edited one.
bool sameValue(Setting setting, const SettingsStore& edited, const SettingsStore& back) {
  // The image keeps the password timeout in seconds, not its three fields.
  if (isTimeoutPart(setting)) setting = Setting::cpwFc_Pswd_Timeout;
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

namespace {

int refuse(std::string* refusal, std::string message) {
  if (refusal) *refusal = std::move(message);
  return kRefusedValue;
}

bool isFreeText(FilterKind kind) {
  return kind == FilterKind::PromptCharacters || kind == FilterKind::AlphaNumeric || kind == FilterKind::AnyCharacter;
}

// A free text (prompt, name, password) typed into the field that shows the
// setting, key by key, as the window's key filter takes it: upper case where
// the field shows upper case; a character the field refuses refuses the
// value. Codes, digits and key selectors have value checks of their own.
int typeIntoField(const SettingsStore& store, Setting setting, std::string& text, std::string* refusal) {
  const std::string_view name = settingInfo(setting).name;
  for (const FieldInfo& field : allFields()) {
    if (field.setting != name) continue;
    const std::optional<EntryFilter> filter = entryFilterOf(field.control);
    if (!filter || !isFreeText(filter->kind)) return Result::Ok;
    const FilterContext context = FilterContext::from(store);
    std::string typed;
    for (const char c : text) {
      const KeyOutcome key = filterKey(field.control, context, "", Key::character(c));
      if (!key.accepted)
        return refuse(refusal, std::string(name) + " does not take '" + std::string(1, c) + "': its field refuses it");
      typed += key.ch;
    }
    text = std::move(typed);
    return Result::Ok;
  }
  return Result::Ok;
}

// The items of a list that the editor fills per pager type (coding format,
// code types), as the Code pages fill them; nullopt for the other settings,
// whose lists never change and are their rule.
std::optional<std::size_t> itemsForPagerType(const Codeplug& codeplug, Setting setting) {
  const bool codeType = int(setting) >= int(Setting::codeType01) && int(setting) <= int(Setting::codeType16);
  if (!codeType && setting != Setting::codingFormat) return std::nullopt;
  EditorView view;
  EditorContext context;
  context.firmwareFlags = &codeplug.pager.firmwareFlags;
  loadCodeTypeLists(view, codeplug.image.pagerType(), context);
  for (const FieldInfo& field : allFields()) {
    if (field.setting != settingInfo(setting).name || field.controlClass != ControlClass::ComboBox) continue;
    const ControlState* list = view.find(field.control);
    // A list of one kind of code only (type 35's mail drop code) stores no plain index.
    if (!list || list->items.empty() || (codeType && list->items.front() != "Individual")) return std::nullopt;
    return list->items.size();
  }
  return std::nullopt;
}


// The password page's store rule: the timeout in seconds from its hours,
// minutes and seconds (the parts not given keep their share of the stored
// seconds); the three fields then show it split again.
int storePasswordTimeout(SettingsStore& store, Setting part, std::string_view text, std::string* refusal) {
  const long stored = store.get(Setting::cpwFc_Pswd_Timeout);
  long hours = stored / 3600, minutes = (stored / 60) % 60, seconds = stored % 60;
  long value = 0;
  if (!text.empty()) parseNumber(text, value);
  if (part == Setting::cpwFc_Pswd_Timeout_h) hours = value;
  if (part == Setting::cpwFc_Pswd_Timeout_m) minutes = value;
  if (part == Setting::cpwFc_Pswd_Timeout_s) seconds = value;
  const long total = hours * 3600 + minutes * 60 + seconds;
  if (total > kMaxUserPasswordTimeout)
    return refuse(refusal, std::string(settingInfo(part).name) + " " + std::string(text) + " makes a password timeout of " +
                               std::to_string(total) + " seconds: it takes at most 12 hours (43200 seconds)");
  store.set(Setting::cpwFc_Pswd_Timeout, int(total));
  store.setText(Setting::cpwFc_Pswd_Timeout_h, std::to_string(total / 3600));
  store.setText(Setting::cpwFc_Pswd_Timeout_m, std::to_string((total / 60) % 60));
  store.setText(Setting::cpwFc_Pswd_Timeout_s, std::to_string(total % 60));
  return Result::Ok;
}

// What the pages store beside a list's index.
void storeCompanions(SettingsStore& store, Setting setting, int value) {
  switch (setting) {
    case Setting::codeMode:  // the General page's model code: 0, 2, 3
      store.set(Setting::modelCode, value == 0 ? 0 : value + 1);
      break;
    case Setting::defaultAlert:
      store.set(Setting::defaultAlertTone, value + 1);
      break;
    case Setting::defaultReminderAlert:
      store.set(Setting::defaultReminderAlertTone, value + 1);
      break;
    case Setting::realTimeClock:
      store.set(Setting::realTimeClock2, value);
      break;
    default:
      break;
  }
}

}  // namespace

int applySettingAssignment(Codeplug& codeplug, std::string_view name, std::string_view value, std::string* refusal) {
  const std::optional<Setting> setting = findSetting(name);
  if (!setting) return kUnknownSetting;
  SettingsStore& store = codeplug.store;
  const SettingInfo& info = settingInfo(*setting);
  if (auto message = notSettableMessage(*setting)) return refuse(refusal, *message);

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
    std::string text(value);
    if (info.kind == SettingKind::Letters)  // the function fields show upper case
      for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (auto message = checkTextValue(*setting, text)) return refuse(refusal, *message);
    if (const int typed = typeIntoField(store, *setting, text, refusal); typed != Result::Ok) return typed;
    if (isTimeoutPart(*setting)) return storePasswordTimeout(store, *setting, text, refusal);
    store.setText(*setting, text);
    return Result::Ok;
  }
  long number = 0;
  if (!parseNumber(value, number) || number < INT32_MIN || number > INT32_MAX) return kNotANumber;
  if (info.kind == SettingKind::Flag && number != 0 && number != 1) return kNotANumber;
  if (auto message = checkNumberValue(*setting, number)) return refuse(refusal, *message);
  if (const auto items = itemsForPagerType(codeplug, *setting); items && std::size_t(number) >= *items)
    return refuse(refusal, std::string(name) + " " + std::to_string(number) + " is out of range: the type-" +
                               std::to_string(codeplug.image.pagerType()) + " list takes 0 to " +
                               std::to_string(*items - 1));
  store.set(*setting, int(number));
  storeCompanions(store, *setting, int(number));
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

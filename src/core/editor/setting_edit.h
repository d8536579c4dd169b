#pragma once
// Settings by name and text, as the command line edits and compares them:
// one assignment stored the way the editor stores it, and the list of
// settings in which two stores differ.
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

constexpr int kUnknownSetting = -1;   // no setting of that name
constexpr int kNotANumber = -2;       // an index, flag or number setting given text
constexpr int kRefusedValue = -3;     // outside the setting's rule, or a setting not set by hand

// Stores `value` into the setting `name` by the setting's rule and the
// editor's store rules. A code (code01-16, extraCode17-32,
// TimeUpdateCapcode) becomes seven digits with leading zeros, or seven blanks
// for no code (an empty or blank text, or "NONE"); an address outside 8 to
// 2097151 is refused. Index and number settings take a decimal number within
// their range (a list: one of its items as the pager type fills it), flags 0
// or 1; texts must fit their width and characters. Settings the editor
// derives are refused, naming the setting to use. As the pages store them:
// codeMode sets the model code, the password timeout's hours, minutes and
// seconds set the stored seconds, the default alerts their one-based copies.
// The store is left unchanged when the value is refused. Returns Result::Ok,
// Result::InvalidCode or one of the codes above; for kRefusedValue
// `refusal` (when given) receives the message.
int applySettingAssignment(Codeplug& codeplug, std::string_view name, std::string_view value,
                           std::string* refusal = nullptr);

// A setting whose edited value a save does not keep: the codeplug encoded for
// its pager type and decoded again reads it back as `readBack`.
struct UnstoredSetting {
  Setting setting;
  std::string readBack;
};

// The settings among `edited` that a save of the codeplug would lose, because
// its layout has no place for them or the encoder changes them. Codes compare
// by their number, texts without trailing blanks. Empty when all are kept or
// when the codeplug cannot be encoded (the save reports that itself).
std::vector<UnstoredSetting> settingsNotStored(const Codeplug& codeplug, const std::vector<Setting>& edited);

// The value of a setting as text: the text itself, or the number in decimal.
std::string settingValueText(const SettingsStore& store, Setting setting);

struct SettingDifference {
  std::string name;
  std::string a, b;
};

// Every setting whose value differs, in the order of the setting lists.
std::vector<SettingDifference> diffSettings(const SettingsStore& a, const SettingsStore& b);

}  // namespace kpps

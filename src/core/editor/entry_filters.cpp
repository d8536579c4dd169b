/*
 * Filters keystrokes in editor fields by control name. entryFilterOf takes the first kFilters row
 * whose pattern matches the name. characterRule picks the characters allowed for the filter kind
 * and the pager context. filterKey decides whether a key is accepted and what character it
 * becomes. applyKey then edits the text and cursor, either inserting or, in overtype fields,
 * replacing in place.
 */
#include "editor/entry_filters.h"

#include <array>
#include <cctype>

namespace kpps {
namespace {

// Name patterns: '#' is one digit, '?' any one character, '*' any run.
struct FilterRow {
  const char* pattern;
  EntryFilter filter;
};

// A decimal-address filter of `length` characters that is not overtyped.
constexpr EntryFilter digits(int length) { return {FilterKind::DecimalAddress, length, true, false}; }

// Rows are tried in order and the first match wins. "##" needs exactly two digits, so "ed_code03"
// matches but "ed_code1" does not.
constexpr std::array kFilters = {
    FilterRow{"ed_code##", digits(7)},
    FilterRow{"ed_Code1_tmp", digits(7)},
    FilterRow{"ed_TimeUpdateCapcode", digits(7)},
    FilterRow{"ed_MinuteOffsetforXtalTolerance", digits(7)},
    FilterRow{"ed_cpwFc_Pswd_Timeout_h", digits(2)},
    FilterRow{"ed_cpwFc_Pswd_Timeout_m", digits(3)},
    FilterRow{"ed_cpwFc_Pswd_Timeout_s", digits(5)},
    FilterRow{"ed_TimeUpdatefunctionEnableTime?", digits(2)},
    FilterRow{"ed_TimeUpdatefunctionDisableTime?", digits(2)},
    // The four-letter columns are mask edits (">llll"): upper case, overtyped.
    FilterRow{"ed_onOffDuty##", {FilterKind::YesNoColumn, 4, true, true}},
    FilterRow{"ed_fixAlert##", {FilterKind::YesNoColumn, 4, true, true}},
    FilterRow{"ed_interruptVib##", {FilterKind::YesNoColumn, 4, true, true}},
    FilterRow{"ed_crescendo##", {FilterKind::YesNoColumn, 4, true, true}},
    FilterRow{"ed_function##", {FilterKind::FunctionLetters, 4, true, true}},
    FilterRow{"ed_priority##", {FilterKind::YesNoFlags, 4, true, false}},
    FilterRow{"ed_history##", {FilterKind::YesNoFlags, 4, true, false}},
    FilterRow{"ed_otaPassword", {FilterKind::AlphaNumeric, 10, true, false}},
    FilterRow{"ed_otaGroupPassword", {FilterKind::AlphaNumeric, 10, true, false}},
    FilterRow{"ed_downloadPassword", {FilterKind::AlphaNumeric, 10, true, false}},
    FilterRow{"ed_cpwFc_Password", {FilterKind::UserPassword, 8, true, false}},
    FilterRow{"ed_endMsgChar", {FilterKind::Hexadecimal, 2, true, false}},
    FilterRow{"ed_startCannedMsg", {FilterKind::Hexadecimal, 4, true, false}},
    FilterRow{"ed_endCannedMsg", {FilterKind::Hexadecimal, 4, true, false}},
    FilterRow{"ed_Decryptkey##?", {FilterKind::KeySelector, 2, false, false}},
    FilterRow{"cs_Long_Alert_Period_?", {FilterKind::Digits, 2, false, false}},
    FilterRow{"ed_swPassword", {FilterKind::SetupPassword, 10, true, false}},
    FilterRow{"pwdLabelEdit", {FilterKind::SetupPassword, 10, true, false}},
    FilterRow{"ed_serialNumber", {FilterKind::AnyCharacter, 10, true, false}},
    FilterRow{"ed_ICN", {FilterKind::AnyCharacter, 10, true, false}},
    FilterRow{"ed_*Prompt", {FilterKind::PromptCharacters, 20, true, false}},
    FilterRow{"ed_*_PROMPT", {FilterKind::PromptCharacters, 20, true, false}},
};

// Recursive matching: '*' tries every split of the rest of the name. For example, "ed_*Prompt"
// matches "ed_Prompt" with nothing skipped, and "ed_UserPrompt" by skipping "User".
bool matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty()) return false;
  const char p = pattern[0], c = name[0];
  // Any other pattern character must equal the name's character exactly, including case.
  const bool ok = p == '#' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : p == '?' || p == c;
  return ok && matches(pattern.substr(1), name.substr(1));
}

// Which characters a field takes: those in `accepted`, or, when `accepted`
// is empty, every character not in `refused`.
struct CharacterRule {
  std::string_view accepted;
  std::string_view refused;
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kYesNo = "YyNn";
constexpr std::string_view kLettersDigitsSpace =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
constexpr std::string_view kUserPasswordDigits = "0123";
constexpr std::string_view kHexAndPoint = "0123456789ABCDEFabcdef.";
constexpr std::string_view kDigitsAndPoint = "0123456789.";
constexpr std::string_view kFunctionLetters = "TtNnAaXx";
constexpr std::string_view kFunctionLettersHomeId = "TtNnAaHhXx";
constexpr std::string_view kFunctionLettersIdeographic = "TtNnAaIiXx";
constexpr std::string_view kFunctionLettersType35Code2 = "IiXx";
constexpr std::string_view kPromptCharactersType32 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 #$@[]^_{}|~?%&/><'-\\`\"";
constexpr std::string_view kPromptRefused = "()+:;=";
// Both sets are empty, so every character is accepted.
constexpr CharacterRule kEverything{};

CharacterRule functionLetters(std::string_view control, const FilterContext& context) {
  if (context.ideoLanguage == 0) return {context.homeIdSupport ? kFunctionLettersHomeId : kFunctionLetters, {}};
  if (control != "ed_function02") return {kFunctionLettersIdeographic, {}};
  return context.pagerType == 35 ? CharacterRule{kFunctionLettersType35Code2, {}} : kEverything;
}

CharacterRule promptCharacters(const FilterContext& context) {
  // Type 35 or ideographic prompts take any character, and type 32 takes only its listed set.
  // Every other type takes anything except the refused characters.
  if (context.pagerType == 35 || context.ideographicPrompts) return kEverything;
  if (context.pagerType == 32) return {kPromptCharactersType32, {}};
  return {{}, kPromptRefused};
}

CharacterRule characterRule(std::string_view control, FilterKind kind, const FilterContext& context) {
  switch (kind) {
    case FilterKind::DecimalAddress:
    case FilterKind::Digits:
      return {kDigits, {}};
    case FilterKind::YesNoColumn:
    case FilterKind::YesNoFlags:
      return {kYesNo, {}};
    case FilterKind::FunctionLetters:
      return functionLetters(control, context);
    case FilterKind::AlphaNumeric:
    case FilterKind::SetupPassword:
      return {kLettersDigitsSpace, {}};
    case FilterKind::UserPassword:
      return {kUserPasswordDigits, {}};
    case FilterKind::Hexadecimal:
      return {kHexAndPoint, {}};
    case FilterKind::KeySelector:
      return {kDigitsAndPoint, {}};
    case FilterKind::PromptCharacters:
      return promptCharacters(context);
    case FilterKind::AnyCharacter:
      return kEverything;
  }
  // Reached only for a kind value outside the listed cases.
  return kEverything;
}

bool characterAccepted(std::string_view control, const EntryFilter& filter, const FilterContext& context, char c) {
  const CharacterRule rule = characterRule(control, filter.kind, context);
  // An accepted set takes priority. The refused set is consulted only when no accepted set is
  // given.
  if (!rule.accepted.empty()) return rule.accepted.find(c) != std::string_view::npos;
  return rule.refused.find(c) == std::string_view::npos;
}

}  // namespace

FilterContext FilterContext::from(const SettingsStore& store, bool ideographicPrompts) {
  // Home ID support counts only when the setting is exactly 1.
  return {store.get(Setting::pagerType), store.get(Setting::ideoLanguage), store.get(Setting::supporthomeid) == 1,
          ideographicPrompts};
}

std::optional<EntryFilter> entryFilterOf(std::string_view control) {
  // A linear scan on every call.
  for (const auto& row : kFilters)
    if (matches(row.pattern, control)) return row.filter;
  return std::nullopt;
}

KeyOutcome filterKey(std::string_view control, const FilterContext& context, std::string_view currentText, Key key) {
  const auto filter = entryFilterOf(control);
  if (key.kind != Key::Kind::Character) {
    // Backspace passes every key-press filter; the overtype fields block the
    // editing keys before that.
    return {!(filter && filter->overtypeOnly), 0, false};
  }
  // A field with no filter takes any character unchanged.
  if (!filter) return {true, key.ch, false};
  // Only insert fields are limited here. For example, with a limit of 7, "1234567" refuses an
  // eighth digit. Overtype fields are limited by cursor position in applyKey.
  if (!filter->overtypeOnly && static_cast<int>(currentText.size()) >= filter->maxLength) return {};
  if (!characterAccepted(control, *filter, context, key.ch)) return {};
  const char c = filter->upperCase ? static_cast<char>(std::toupper(static_cast<unsigned char>(key.ch))) : key.ch;
  // The last flag is set only for ed_downloadPassword.
  return {true, c, control == "ed_downloadPassword"};
}

FieldText applyKey(std::string_view control, const FilterContext& context, FieldText field, Key key) {
  const auto filter = entryFilterOf(control);
  const bool overtype = filter && filter->overtypeOnly;
  // A cursor past the end is clamped to the text's length.
  field.cursor = std::min(field.cursor, field.text.size());
  const KeyOutcome outcome = filterKey(control, context, field.text, key);
  // A refused key returns the field unchanged.
  if (!outcome.accepted) return field;
  switch (key.kind) {
    case Key::Kind::Backspace:
      // Backspace removes the character before the cursor and moves the cursor back one place.
      if (field.cursor > 0) field.text.erase(--field.cursor, 1);
      break;
    case Key::Kind::Delete:
      if (field.cursor < field.text.size()) field.text.erase(field.cursor, 1);
      break;
    case Key::Kind::Escape:
      break;
    case Key::Kind::Character:
      if (overtype) {
        // Typing at or past maxLength changes nothing, including the cursor. For example, with a
        // limit of 4 and the cursor at 4, the key is dropped.
        if (field.cursor >= static_cast<std::size_t>(filter->maxLength)) break;
        // The character under the cursor is replaced, or appended at the end.
        if (field.cursor < field.text.size())
          field.text[field.cursor] = outcome.ch;
        else
          field.text.push_back(outcome.ch);
      } else {
        // Insert fields put the character at the cursor, having already been checked against the
        // length limit in filterKey.
        field.text.insert(field.cursor, 1, outcome.ch);
      }
      ++field.cursor;
      break;
  }
  return field;
}

}  // namespace kpps

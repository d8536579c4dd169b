#pragma once
// The key filters of the editor's entry fields: which characters each field
// accepts, which it turns to upper case, its maximum length and whether it is
// changed only by overtyping. The window asks filterKey for every key and
// applies the answer; the table is data in entry_filters.cpp.
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace kpps {

enum class FilterKind {
  DecimalAddress,   // limitDecimalAddress: digits
  YesNoColumn,      // limitYNDate: Y, N
  YesNoFlags,       // limitPriorityData: Y, N
  FunctionLetters,  // limitFunctionsData: by edition and home ID support
  AlphaNumeric,     // limitAlphaNum: letters, digits, space
  UserPassword,     // limitUserPassword: digits 0 to 3
  Hexadecimal,      // limithexData: hex digits and the point
  KeySelector,      // limitDecryptkey_new: digits and the point
  PromptCharacters, // limitPromptChar: by pager type and prompt format
  Digits,           // long alert period spin edits
  SetupPassword,    // software password: letters, digits, space
  AnyCharacter,     // no character filter, only case and length
};

struct EntryFilter {
  FilterKind kind;
  int maxLength;
  bool upperCase;
  bool overtypeOnly;  // Delete, Backspace and Escape are blocked
};

// What the filters depend on besides the field.
struct FilterContext {
  int pagerType = 0;
  int ideoLanguage = 0;
  bool homeIdSupport = false;       // supporthomeid is "Enable"
  bool ideographicPrompts = false;  // prompts held in the ideographic format

  static FilterContext from(const SettingsStore& store, bool ideographicPrompts = false);
};

struct Key {
  enum class Kind { Character, Backspace, Delete, Escape };
  Kind kind = Kind::Character;
  char ch = 0;

  static Key character(char c) { return {Kind::Character, c}; }
};

struct KeyOutcome {
  bool accepted = false;
  char ch = 0;                       // the character to insert (upper-cased when the field is)
  bool marksPasswordEdited = false;  // typing in the download password
};

// The filter of a control by object name; nullopt for a control without one.
std::optional<EntryFilter> entryFilterOf(std::string_view control);

// The decision for one key in a field holding `currentText` (the text the
// key would extend, without any selected part).
KeyOutcome filterKey(std::string_view control, const FilterContext& context, std::string_view currentText, Key key);

// The field after the key, with the cursor, as the control would show it:
// inserting fields insert at the cursor, overtype fields replace.
struct FieldText {
  std::string text;
  std::size_t cursor = 0;
};
FieldText applyKey(std::string_view control, const FilterContext& context, FieldText field, Key key);

}  // namespace kpps

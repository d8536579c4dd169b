#pragma once
// What values a setting accepts, kept as data beside each setting in the
// setting lists (*.def, fourth column). The value check (value_check.h)
// reads it; the list files spell a rule with the macros at the end.
#include <cstdint>
#include <string_view>

namespace kpps {

enum class RuleKind : std::uint8_t {
  Unset,        // no rule given: every setting must have one
  Range,        // a number from low to high (a list: 0 to item count - 1)
  OneOf,        // the number low or the number high
  Text,         // printable characters, at most the setting's width
  Digits,       // decimal digits, at most the setting's width
  NumberText,   // a decimal number from low to high, as text
  Hex,          // hexadecimal digits, at most the width, a value up to high
  HexBytes,     // hexadecimal digits in pairs
  Code,         // a POCSAG address of seven digits, or no code
  Frequency,    // three digits, a point and four or five digits
  Letters,      // one letter per function slot, from `letters`
  KeySelector,  // "NO" or a key number 1 to 32
  Derived,      // derived by the editor from the setting `use`
  Fixed,        // kept or computed by the program, never set by hand
};

struct ValueRule {
  RuleKind kind = RuleKind::Unset;
  int low = 0;
  int high = 0;
  std::string_view letters = {};  // Letters: the letters allowed
  std::string_view use = {};      // Derived: the setting to set instead
};

}  // namespace kpps

// Spellings of the rules in the setting lists. Each is one parenthesised
// expression, so that it passes through the numbered-family macros whole.
#define KPPS_RULE_ITEMS(n) (::kpps::ValueRule{::kpps::RuleKind::Range, 0, (n) - 1})
#define KPPS_RULE_RANGE(low, high) (::kpps::ValueRule{::kpps::RuleKind::Range, (low), (high)})
#define KPPS_RULE_ONE_OF(a, b) (::kpps::ValueRule{::kpps::RuleKind::OneOf, (a), (b)})
#define KPPS_RULE_FLAG (::kpps::ValueRule{::kpps::RuleKind::Range, 0, 1})
#define KPPS_RULE_TEXT (::kpps::ValueRule{::kpps::RuleKind::Text})
#define KPPS_RULE_DIGITS (::kpps::ValueRule{::kpps::RuleKind::Digits})
#define KPPS_RULE_NUMBER_TEXT(low, high) (::kpps::ValueRule{::kpps::RuleKind::NumberText, (low), (high)})
#define KPPS_RULE_HEX(high) (::kpps::ValueRule{::kpps::RuleKind::Hex, 0, (high)})
#define KPPS_RULE_HEX_BYTES (::kpps::ValueRule{::kpps::RuleKind::HexBytes})
#define KPPS_RULE_CODE (::kpps::ValueRule{::kpps::RuleKind::Code})
#define KPPS_RULE_FREQUENCY (::kpps::ValueRule{::kpps::RuleKind::Frequency})
#define KPPS_RULE_LETTERS(set) (::kpps::ValueRule{::kpps::RuleKind::Letters, 0, 0, #set})
#define KPPS_RULE_KEY_SELECTOR (::kpps::ValueRule{::kpps::RuleKind::KeySelector, 1, 32})
#define KPPS_RULE_DERIVED(setting) (::kpps::ValueRule{::kpps::RuleKind::Derived, 0, 0, {}, #setting})
#define KPPS_RULE_FIXED (::kpps::ValueRule{::kpps::RuleKind::Fixed})

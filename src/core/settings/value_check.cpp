/*
 * Turns each setting's ValueRule into a check of a proposed value: nullopt accepts it, otherwise a
 * message names the setting and what it takes. notSettableMessage turns away derived and fixed
 * settings, checkNumberValue and checkTextValue judge one value by its rule kind, and
 * checkStoredValues runs the number check over a whole store with its bounds widened to the byte
 * range.
 */
#include "settings/value_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kpps {
namespace {

constexpr int kLargestByte = 255;

std::string nameOf(Setting setting) { return std::string(settingInfo(setting).name); }

// Each char goes through unsigned char first, so bytes above 0x7F never reach the ctype test as
// negative values.
bool allOf(std::string_view text, int (*test)(int)) {
  return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

int isPrintable(int c) { return c >= 0x20 && c <= 0x7E ? 1 : 0; }

// Accepts only when from_chars consumes the whole text; empty text, trailing characters or a value
// beyond long long give nullopt.
std::optional<long long> numberOf(std::string_view text, int base) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// OneOf takes exactly its two bounds: low 0, high 3 reads "0 or 3"; any other kind reads "0 to 3".
std::string rangeText(const ValueRule& rule) {
  if (rule.kind == RuleKind::OneOf) return std::to_string(rule.low) + " or " + std::to_string(rule.high);
  return std::to_string(rule.low) + " to " + std::to_string(rule.high);
}

std::optional<std::string> tooLong(Setting setting, std::string_view text, const char* what) {
  const int width = settingInfo(setting).width;
  if (static_cast<int>(text.size()) <= width) return std::nullopt;
  return nameOf(setting) + " takes at most " + std::to_string(width) + " " + what;
}

// Upper-case hexadecimal of a bound for the message: 65535 gives "FFFF".
std::string hexText(int value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  std::string out(digits, end);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return char(std::toupper(c)); });
  return out;
}

// Three digits, a point and four or five digits: "152.2400" and "152.24000" pass, "52.24000" fails
// on the point.
bool isFrequencyText(std::string_view text) {
  if (text.size() != 8 && text.size() != 9) return false;
  return text[3] == '.' && allOf(text.substr(0, 3), isdigit) && allOf(text.substr(4), isdigit);
}

}  // namespace

std::optional<std::string> notSettableMessage(Setting setting) {
  const ValueRule& rule = settingInfo(setting).rule;
  if (rule.kind == RuleKind::Derived)
    return nameOf(setting) + " is derived by the editor and cannot be set; set " + std::string(rule.use) + " instead";
  if (rule.kind == RuleKind::Fixed)
    return nameOf(setting) + " is kept by the program from the codeplug and cannot be set";
  return std::nullopt;
}

// Only Range and OneOf rules restrict; any other kind passes every number. Range 0 to 15 rejects
// 16; OneOf 0 and 3 rejects 1.
std::optional<std::string> checkNumberValue(Setting setting, long long value) {
  const ValueRule& rule = settingInfo(setting).rule;
  bool inRange = true;
  if (rule.kind == RuleKind::Range) inRange = value >= rule.low && value <= rule.high;
  if (rule.kind == RuleKind::OneOf) inRange = value == rule.low || value == rule.high;
  if (inRange) return std::nullopt;
  return nameOf(setting) + " " + std::to_string(value) + " is out of range: it takes " + rangeText(rule);
}

std::optional<std::string> checkTextValue(Setting setting, std::string_view text) {
  const ValueRule& rule = settingInfo(setting).rule;
  const std::string name = nameOf(setting);
  switch (rule.kind) {
    case RuleKind::Text:
      if (!allOf(text, isPrintable)) return name + " takes printable characters only";
      return tooLong(setting, text, "characters");
    case RuleKind::Digits:
      if (!allOf(text, isdigit)) return name + " takes digits only";
      return tooLong(setting, text, "digits");
    case RuleKind::NumberText: {
      // Empty text is accepted. Otherwise it needs digits, a value within the bounds and no more
      // than the width: with range 0 to 99 and width 2, "099" fails on its length.
      if (text.empty()) return std::nullopt;
      const std::optional<long long> value = allOf(text, isdigit) ? numberOf(text, 10) : std::nullopt;
      if (!value || *value < rule.low || *value > rule.high || tooLong(setting, text, ""))
        return name + " '" + std::string(text) + "' is out of range: it takes a number " + rangeText(rule);
      return std::nullopt;
    }
    case RuleKind::Hex: {
      // Needs non-empty hexadecimal digits; only the upper bound and width are checked, since such
      // digits never give a negative number. With width 4 and high 0xFFFF, "1FFFF" fails.
      const std::optional<long long> value = allOf(text, isxdigit) && !text.empty() ? numberOf(text, 16) : std::nullopt;
      const int width = settingInfo(setting).width;
      if (!value || *value > rule.high || static_cast<int>(text.size()) > width)
        return name + " '" + std::string(text) + "' is out of range: it takes up to " + std::to_string(width) +
               " hexadecimal digits, 0 to " + hexText(rule.high);
      return std::nullopt;
    }
    case RuleKind::HexBytes:
      // Empty text passes as zero pairs; "ABC" fails on its odd length.
      if (!allOf(text, isxdigit) || text.size() % 2 != 0) return name + " takes hexadecimal digits in pairs";
      return tooLong(setting, text, "digits");
    case RuleKind::Frequency:
      if (!isFrequencyText(text))
        return name + " '" + std::string(text) + "' is not a frequency: it takes MHz as three digits, a point and "
                                                 "four or five digits (e.g. 152.24000)";
      return std::nullopt;
    case RuleKind::Letters:
      // Each letter is compared in upper case, so a lower-case letter passes when its capital is
      // listed.
      for (char c : text)
        if (rule.letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c)))) == std::string_view::npos)
          return name + " takes the letters " + std::string(rule.letters) + ", one per function slot";
      return tooLong(setting, text, "letters");
    case RuleKind::KeySelector: {
      // Empty and "NO" pass; otherwise a decimal key number within the bounds, with no width
      // check.
      if (text.empty() || text == "NO") return std::nullopt;
      const std::optional<long long> key = allOf(text, isdigit) ? numberOf(text, 10) : std::nullopt;
      if (!key || *key < rule.low || *key > rule.high)
        return name + " '" + std::string(text) + "' is out of range: it takes NO or a key number " + rangeText(rule);
      return std::nullopt;
    }
    // These kinds get no text check here, so any text passes.
    case RuleKind::Code:  // the code rules of the editor check these
    case RuleKind::Range:
    case RuleKind::OneOf:
    case RuleKind::Derived:
    case RuleKind::Fixed:
    case RuleKind::Unset:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> checkStoredValues(const SettingsStore& store) {
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const Setting setting = static_cast<Setting>(i);
    const SettingInfo& info = settingInfo(setting);
    // Only number settings with a Range or OneOf rule are looked at.
    if (isTextKind(info.kind) || (info.rule.kind != RuleKind::Range && info.rule.kind != RuleKind::OneOf)) continue;
    // A value read from an image may lie beyond a list's items (the window
    // shows no item) and is stored back as it was read; what no image byte
    // holds would be wrapped or masked.
    const int value = store.get(setting);
    // The bounds widen to at least 0 to 255: with range 0 to 3 a stored 200 passes, while 256 or
    // -1 goes to checkNumberValue, whose message quotes "0 to 3". The first such setting in list
    // order ends the scan.
    if (value < std::min(info.rule.low, 0) || value > std::max(info.rule.high, kLargestByte))
      return checkNumberValue(setting, value);
  }
  return std::nullopt;
}

}  // namespace kpps

/*
 * Code text rules: normaliseCode pads a code, reads its leading number with codeNumber and
 * rewrites it through codeText, while the flag view and key selector helpers rewrite their input
 * position by position and value by value.
 */
#include "editor/code_rules.h"

#include <cctype>
#include <cstdio>

#include "common/text_functions.h"

namespace kpps {

bool isBlankCode(std::string_view code) {
  return code.find_first_not_of(' ') == std::string_view::npos;
}

bool isPresentCode(std::string_view code) { return code.find("    ") == std::string_view::npos; }

long codeNumber(std::string_view code) {
  std::size_t i = 0;
  while (i < code.size() && code[i] == ' ') ++i;
  long value = 0;
  for (; i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])); ++i) {
    value = value * 10 + (code[i] - '0');
    // A long run of digits stops here at 999999999 rather than overflowing, and normaliseCode then
    // rejects it as above the highest code.
    if (value > 99999999) break;  // far above any address; stop before overflow
  }
  return value;
}

std::string codeText(long number) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%07ld", number);
  return buffer;
}

int normaliseCode(std::string& code) {
  code = padWithSpaces(code, kCodeWidth);
  if (isBlankCode(code) || code == kNoCodeText) return 0;
  const long value = codeNumber(code);
  // Text without leading digits reads as 0 and fails here too; "  123" passes and becomes
  // "0000123".
  if (value < kLowestCode || value > kHighestCode) return Result::InvalidCode;
  code = codeText(value);
  return 0;
}

std::string maskedFlagView(std::string_view functions, std::string& flags) {
  std::string view = flags;
  // Functions "AXNX" with flags "YYNY" give flags "YNNN" and the view "Y.N.".
  for (std::size_t i = 0; i < flags.size() && i < functions.size(); ++i) {
    if (functions[i] != 'X') continue;
    flags[i] = 'N';
    view[i] = '.';
  }
  return view;
}

std::optional<std::string> normaliseKeySelector(std::string_view text) {
  if (text.empty() || text == kNoKeyText) return std::string(text);
  std::string padded(text);
  // A single digit gains a leading zero, so "5" becomes "05"; zero gives "NO" and anything above
  // 32 is clamped to "32".
  if (padded.size() < 2) padded.insert(0, 2 - padded.size(), '0');
  int value = 0;
  for (char c : padded) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value == 0) return std::string(kNoKeyText);
  if (value > kHighestKey) return std::to_string(kHighestKey);
  return padded;
}

}  // namespace kpps

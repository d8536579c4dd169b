/*
 * Turns key-digit strings into display names and packed bits, and holds the dialog's bounded
 * sequence; each digit '0' to '3' indexes kKeyNames and is also that key's two-bit value.
 */
#include "editor/user_password_keys.h"

#include <array>

namespace kpps {
namespace {

constexpr std::array<const char*, 4> kKeyNames = {"L. ", "R. ", "U. ", "D. "};

bool isKeyDigit(char c) { return c >= '0' && c <= '3'; }

}  // namespace

std::string userPasswordKeyNames(std::string_view digits) {
  std::string names;
  for (char c : digits)
    if (isKeyDigit(c)) names += kKeyNames[std::size_t(c - '0')];
  return names;
}

UserPasswordCode userPasswordCode(std::string_view digits) {
  UserPasswordCode code;
  code.length = int(digits.size());
  code.lengthCode = code.length - kMinUserPasswordKeys;
  for (int i = 1; i <= code.length; ++i)
    code.bits |= ((digits[std::size_t(i - 1)] - '0') & 3) << (2 * (code.length - i));
  return code;
}

UserPasswordKeys::UserPasswordKeys(std::string_view digits) {
  for (char c : digits)
    if (isKeyDigit(c) && int(digits_.size()) < kMaxUserPasswordKeys) digits_ += c;
}

void UserPasswordKeys::press(PagerKey key) {
  // The key's enum value 0 to 3 becomes its digit character.
  if (int(digits_.size()) < kMaxUserPasswordKeys) digits_ += char('0' + int(key));
}

void UserPasswordKeys::backspace() {
  if (!digits_.empty()) digits_.pop_back();
}

}  // namespace kpps

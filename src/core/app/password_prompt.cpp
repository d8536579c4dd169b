/*
 * Supplies the captions, character rules and submit results of the two prompt modes, while the
 * widgets decide what to show. The software password is compared as plain text, and the start-up
 * lock runs the caller's prompt only when a password is stored.
 */
#include "app/password_prompt.h"

#include <algorithm>

#include "common/result_codes.h"
#include "common/password_scrambler.h"
#include "common/text_functions.h"

namespace kpps {

PasswordPromptTexts passwordPromptTexts(PasswordPromptMode mode, bool newPagerPassword) {
  if (mode == PasswordPromptMode::SoftwarePassword) return {"SOFTWARE PASSWORD", "Enter Software Password"};
  return {"PASSWORD", newPagerPassword ? "Enter New Password" : "Enter Current Password"};
}

// Lower-case 'a' is rejected here, while passwordInUpperCase turns it into an accepted 'A'.
bool isPasswordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

std::string passwordInUpperCase(std::string_view text) {
  std::string out(text);
  // Only ASCII a to z change; every other byte passes through as it is.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int checkSoftwarePassword(std::string_view typed, std::string_view storedPassword, Operator& op) {
  // The comparison is exact and case-sensitive, so "abc" does not match a stored "ABC".
  if (typed == storedPassword) return 0;
  op.showMessage(Result::WrongSoftwarePassword);
  return Result::WrongSoftwarePassword;
}

int startupPasswordResult(std::string_view storedPassword, const std::function<int()>& askSoftwarePassword) {
  // An empty stored password means no lock, so the callback is never invoked.
  if (storedPassword.empty()) return 0;
  return askSoftwarePassword();
}

}  // namespace kpps

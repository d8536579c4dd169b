#pragma once
// The rules of the password prompt, apart from its widgets. The prompt serves
// two uses: the software password that locks the program at start-up, and the
// pager password asked during a read of a locked pager.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "app/operator.h"
#include "common/result_codes.h"

namespace kpps {

enum class PasswordPromptMode { SoftwarePassword, PagerPassword };

inline constexpr int kPasswordLength = 10;

// The prompt's result before (or without) a submit.
inline constexpr int kPasswordNotSubmitted = -1;
// Result of a wrong software password (also the number of its message).

struct PasswordPromptTexts {
  std::string_view caption;
  std::string_view label;
};

// Window caption and edit label; `newPagerPassword` when the download
// password was edited since the last program (pager mode only).
PasswordPromptTexts passwordPromptTexts(PasswordPromptMode mode, bool newPagerPassword = false);

// Letters A-Z, digits and spaces: the characters a password may hold (the
// ones the password substitution can restore).
bool isPasswordCharacter(char c);

// A password as the edits take it: lower-case letters turned upper case.
std::string passwordInUpperCase(std::string_view text);

// Software-password mode submit: 0 when the typed text equals the stored
// (plain) password; otherwise shows message -105 and returns -105.
int checkSoftwarePassword(std::string_view typed, std::string_view storedPassword, Operator& op);

// The start-up lock: 0 (go on) when no software password is stored, otherwise
// the result of the prompt shown by `askSoftwarePassword`.
int startupPasswordResult(std::string_view storedPassword, const std::function<int()>& askSoftwarePassword);

}  // namespace kpps

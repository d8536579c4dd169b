#pragma once
// The character substitution that protects stored passwords: the 10-character
// passwords of the codeplug image and the program's software password.
#include <string>
#include <string_view>

namespace kpps {

// Scrambles a text character by character (position dependent).
std::string scramblePassword(std::string_view plain);

// Undoes scramblePassword. A character outside the substitution table is not
// restored.
std::string unscramblePassword(std::string_view scrambled);

}  // namespace kpps

#pragma once
// The character substitution that protects the passwords stored in the
// image: a position-dependent rotation over a fixed table of 38 characters.
// Interim home: the shared text functions will carry it; this header goes
// when they do.
#include <string>
#include <string_view>

namespace kpps {

std::string scramblePassword(std::string_view plain);
// A character outside the table is left as it is.
std::string unscramblePassword(std::string_view stored);

}  // namespace kpps

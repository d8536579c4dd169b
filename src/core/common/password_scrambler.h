#pragma once
// The character substitution that protects the stored passwords of the image
// (OTA, group and download passwords) and the software password kept in the
// configuration store.
#include <string>
#include <string_view>

namespace kpps {

// Each character moves by its position + 1 places along a fixed table of 38
// characters. Characters outside the table pass through unchanged, so
// unscramble(scramble(t)) == t for every text.
std::string scramblePassword(std::string_view plain);
std::string unscramblePassword(std::string_view scrambled);

// The 38 plaintext characters of the table, in table order.
std::string_view scramblerAlphabet();

}  // namespace kpps

/*
 * Turns typed text into the ten password bytes sent to the pager: kept characters are upper-cased,
 * padded with spaces and scrambled.
 */
#include "link/pager_password.h"

#include <cctype>

#include "common/password_scrambler.h"
#include "common/text_functions.h"

namespace kpps {

std::array<Byte, kPagerPasswordLength> pagerPasswordBytes(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == ' ') text += char(std::toupper(u));
    // Dropped characters take no place; for "ab-c" the kept text is "ABC".
    if (text.size() == kPagerPasswordLength) break;
  }
  const std::string scrambled = scramblePassword(padWithSpaces(text, kPagerPasswordLength));
  std::array<Byte, kPagerPasswordLength> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Byte(scrambled[i]);
  return out;
}

}  // namespace kpps

#pragma once
// The pager password as it goes over the line: the typed text (letters,
// digits and spaces, upper case) padded with spaces to ten characters and
// passed through the password scrambler.
#include <array>
#include <string>
#include <string_view>

#include "common/bytes.h"

namespace kpps {

constexpr std::size_t kPagerPasswordLength = 10;

std::array<Byte, kPagerPasswordLength> pagerPasswordBytes(std::string_view typed);

}  // namespace kpps

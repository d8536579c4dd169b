/*
 * Increments the run of digits that ends an inventory number and keeps the prefix before it. A
 * carry that makes the tail longer takes one character from the prefix. A ten-digit number keeps
 * its first digit as a prefix of its own that takes the carry.
 */
#include "editor/inventory_number.h"

#include <cctype>

#include "common/text_functions.h"

namespace kpps {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string withLeadingZeros(unsigned long long value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string nextInventoryNumber(std::string_view icn) {
  const std::string number = trimTrailingSpaces(icn);
  const std::size_t n = number.size();

  std::size_t tailStart = n;
  while (tailStart > 0 && isDigit(number[tailStart - 1])) --tailStart;
  // Ten digits: the first digit is a prefix of its own, so the nine-digit
  // tail fits the field when it rolls over.
  const bool tenDigits = n == 10 && tailStart == 0;
  if (tenDigits) tailStart = 1;

  std::string prefix = number.substr(0, tailStart);
  const std::string tail = number.substr(tailStart);
  const std::size_t t = tail.size();

  unsigned long long value = t == 0 ? 0 : std::stoull(tail);
  std::string next = withLeadingZeros(value + 1, t);
  // "AB99" turns into "A100". "1999999999" turns into "2000000000", and "9999999999" wraps to
  // "0000000001".
  if (next.size() > t) {
    if (tenDigits) {
      if (prefix[0] == '9') {
        prefix[0] = '0';
        next = std::string(t - 1, '0') + "1";
      } else {
        ++prefix[0];
        next = std::string(t, '0');
      }
    } else if (!prefix.empty()) {
      prefix.pop_back();
    }
  }
  return prefix + next;
}

}  // namespace kpps

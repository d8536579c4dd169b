/*
 * Checks an ideographic canned-message range by turning its four-character bounds and the
 * edition's default range into numbers and comparing them.
 */
#include "checks/canned_range.h"

#include "common/text_functions.h"

namespace kpps {
namespace {

unsigned addressOf(std::string_view text) {
  unsigned value = 0;
  // Text shorter than four characters is padded with 0 digits on the right, so "33" reads as
  // 0x3300; characters past the fourth are ignored.
  for (std::size_t i = 0; i < 4; ++i) value = value * 16 + unsigned(i < text.size() ? nibbleOfHexDigit(text[i]) : 0);
  return value;
}

}  // namespace

bool cannedRangeValid(int ideoLanguage, std::string_view start, std::string_view end) {
  // The bounds are the edition's default range.
  const CannedRange bounds = *defaultCannedRange(
      ideoLanguage == kIdeoTraditionalChinese ? kIdeoTraditionalChinese : kIdeoSimplifiedChinese);
  const unsigned low = addressOf(bounds.start), high = addressOf(bounds.end);
  const unsigned first = addressOf(start), last = addressOf(end);
  // Both ends must lie in the bounds and be in order: for Traditional Chinese, 3400 to 3300 fails
  // only on last >= first.
  return first >= low && first <= high && last >= low && last <= high && last >= first;
}

}  // namespace kpps

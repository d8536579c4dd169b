/*
 * Parses a megahertz text into whole hertz, with the caller choosing how digits beyond the sixth
 * decimal place round.
 */
#include "codeplug/frequency_text.h"

namespace kpps {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int64_t frequencyHertzOfText(std::string_view text, HertzRounding rounding) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int64_t megahertz = 0;
  int wholeDigits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++wholeDigits) {
    if (wholeDigits == 6) return -1;
    megahertz = megahertz * 10 + (text[i] - '0');
  }
  std::int64_t hertz = 0;
  int places = 0;
  bool partOfAHertz = false;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      if (places < 6) {
        hertz = hertz * 10 + (text[i] - '0');
        ++places;
      } else if (text[i] != '0') {
        partOfAHertz = true;
      }
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Anything other than spaces after the number, or no digits on either side of the point, yields
  // -1.
  if (i != text.size() || (wholeDigits == 0 && places == 0)) return -1;
  for (; places < 6; ++places) hertz *= 10;
  // Down simply leaves the truncated value, so the two roundings differ by at most one hertz.
  if (partOfAHertz && rounding == HertzRounding::Up) ++hertz;
  return megahertz * 1'000'000 + hertz;
}

}  // namespace kpps

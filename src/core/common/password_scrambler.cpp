#include "common/password_scrambler.h"

#include <array>

namespace kpps {
namespace {

// The table, fixed for good: images and configuration values written by this
// program can only be read back with the same table, so it must never change.
// It holds the 38 password characters (A-Z, 0-9, space and "-") in a shuffled
// order; the table entries are these characters raised by 16, which keeps
// every entry printable ("0" for space, "=" for "-", "@" to "I" for digits,
// "Q" to "j" for letters).
constexpr std::string_view kPlain = "7F ZEXUB6GK4PMCW-RAQ51DYLNJH3OV2I0T98S";
constexpr int kSize = 38;
static_assert(kPlain.size() == kSize);

constexpr std::array<char, kSize> makeTable() {
  std::array<char, kSize> t{};
  for (int i = 0; i < kSize; ++i) t[static_cast<std::size_t>(i)] = char(kPlain[static_cast<std::size_t>(i)] + 16);
  return t;
}
constexpr std::array<char, kSize> kTable = makeTable();

constexpr bool allDistinct() {
  for (int i = 0; i < kSize; ++i)
    for (int j = i + 1; j < kSize; ++j)
      if (kTable[static_cast<std::size_t>(i)] == kTable[static_cast<std::size_t>(j)]) return false;
  return true;
}
static_assert(allDistinct());

int placeOf(char c) {
  const char raised = char(c + 16);
  for (int k = 0; k < kSize; ++k)
    if (kTable[static_cast<std::size_t>(k)] == raised) return k;
  return -1;
}

std::string rotate(std::string_view text, int direction) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int k = placeOf(out[i]);
    if (k < 0) continue;
    const int shift = static_cast<int>((i + 1) % kSize);
    const int place = ((k + direction * shift) % kSize + kSize) % kSize;
    out[i] = char(kTable[static_cast<std::size_t>(place)] - 16);
  }
  return out;
}

}  // namespace

std::string scramblePassword(std::string_view plain) { return rotate(plain, +1); }
std::string unscramblePassword(std::string_view scrambled) { return rotate(scrambled, -1); }
std::string_view scramblerAlphabet() { return kPlain; }

}  // namespace kpps

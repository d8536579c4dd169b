// INTERIM: the scrambler until the shared text functions provide it.
#include "codeplug/password_scrambler.h"

#include <string_view>

namespace kpps {
namespace {

// Plaintext characters in scrambled order; the table entries are these
// raised by 16, so the rotation below works on the plaintext form.
constexpr std::string_view kTable = "4-R7WEIAQTB ZD9KXPUGL6YNC1SVF0HM532O8J";
constexpr int kSize = int(kTable.size());
static_assert(kSize == 38);

std::string rotate(std::string_view text, int direction) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t k = kTable.find(out[i]);
    if (k == std::string_view::npos) continue;
    const int shift = direction * int((i + 1) % kSize);
    out[i] = kTable[std::size_t(((int(k) + shift) % kSize + kSize) % kSize)];
  }
  return out;
}

}  // namespace

std::string scramblePassword(std::string_view plain) { return rotate(plain, +1); }
std::string unscramblePassword(std::string_view stored) { return rotate(stored, -1); }

}  // namespace kpps

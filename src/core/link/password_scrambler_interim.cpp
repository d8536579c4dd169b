// INTERIM password scrambler, replaced at merge by the shared one of the
// text functions: a position-dependent rotation over a fixed table of 38
// characters (each entry the plaintext character raised by 16).
#include <string_view>

#include "link/pager_password.h"

namespace kpps {
namespace {

constexpr std::string_view kPlain = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
static_assert(kPlain.size() == 38);

}  // namespace

std::string scramblePassword(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t k = kPlain.find(text[i]);
    if (k == std::string_view::npos) {
      out += text[i];  // not in the table: kept as it is
      continue;
    }
    out += kPlain[(k + i + 1) % kPlain.size()];
  }
  return out;
}

}  // namespace kpps

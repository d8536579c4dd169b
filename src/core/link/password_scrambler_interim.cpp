// INTERIM: identity stand-in for the password scrambler so that the
// communication settings and the password prompt build and run before the
// real substitution (prompts/) is merged. Delete this file when it lands.
#include "prompts/password_scrambler.h"

namespace kpps {

std::string scramblePassword(std::string_view plain) { return std::string(plain); }
std::string unscramblePassword(std::string_view scrambled) { return std::string(scrambled); }

}  // namespace kpps

// Stand-ins for the encoders' synthesiser search and programming encoder:
// every frequency is reachable, and the type rule of the programming
// encoder is applied without encoding.
#include <initializer_list>

#include "codeplug/encoder_seams.h"

namespace kpps {
namespace {

bool oneOf(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

}  // namespace

int prepareSynthesiser(Codeplug&, int) { return 0; }

int encodeForProgramming(Codeplug&, int identifiedType, int imageType) {
  const std::initializer_list<int> programmable = {145, 146, 149, 150, 152, 153, 177, 178, 179, 180};
  return oneOf(identifiedType, programmable) && oneOf(imageType, programmable) ? 1 : 0;
}

}  // namespace kpps

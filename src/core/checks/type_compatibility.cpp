#include "checks/type_compatibility.h"

#include <algorithm>
#include <initializer_list>

namespace kpps {
namespace {

using Types = std::initializer_list<int>;

bool oneOf(int type, Types types) { return std::find(types.begin(), types.end(), type) != types.end(); }

// The images a pager family accepts, by the identified type.
struct Acceptance {
  Types identified;
  Types images;
};

constexpr Types kLayoutH = {177, 178, 179, 180};

const Acceptance kAcceptance[] = {
    {{145, 147, 149, 151, 152, 153}, {145, 147, 149, 151, 152, 153, 177, 178, 179, 180}},
    {kLayoutH, {145, 146, 149, 151, 152, 153, 177, 178, 179, 180}},
};

}  // namespace

int checkTypeCompatibility(int identifiedType, int imageType, bool pagerUnprogrammed, Operator& op) {
  for (const Acceptance& a : kAcceptance) {
    if (!oneOf(identifiedType, a.identified)) continue;
    if (oneOf(imageType, a.images) && !pagerUnprogrammed) return 1;
    op.showMessage(kErrorVersionMismatch);
    return 0;
  }
  return 1;
}

}  // namespace kpps

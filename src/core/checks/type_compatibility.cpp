#include "checks/type_compatibility.h"

#include "codeplug/pager_types.h"

namespace kpps {

// Programmable pagers of layouts D to F and the newest models each accept the
// images of their own set; every other identified type accepts any image.
int checkTypeCompatibility(int identifiedType, int imageType, bool pagerUnprogrammed, Operator& op) {
  const bool newest = inTypeSet(identifiedType, kNewestModel);
  if (!newest && !inTypeSet(identifiedType, kProgrammable)) return Result::Ok;
  if (inTypeSet(imageType, newest ? kImageForNewestPager : kImageForOlderPager) && !pagerUnprogrammed)
    return Result::Ok;
  op.showMessage(Result::VersionMismatch);
  return Result::VersionMismatch;
}

}  // namespace kpps

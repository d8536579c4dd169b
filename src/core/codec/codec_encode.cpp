// encodeImage (the save and the editor's write commands) and
// encodeForProgramming (the program operation): the choice of encoder by
// pager type.
#include <initializer_list>

#include "codec/codec.h"
#include "codec/encode_for_programming.h"
#include "codec/encoders.h"
#include "codec/synth_search.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

bool oneOf(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

constexpr std::initializer_list<int> kOlderProgrammable = {145, 146, 149, 150, 152, 153};
bool isLayoutH(int type) { return type >= 177 && type <= 180; }

}  // namespace

int encodeImage(Codeplug& codeplug) {
  const int type = codeplug.image.pagerType();
  if (!codeplug.offsets.load(type)) return -30;
  const int searched = prepareSynthesiser(codeplug, codeplug.store.get(Setting::PLL_Type));
  if (searched < 0) return searched;
  if (oneOf(type, {113, 117})) {
    encodeLayoutsAtoC(codeplug);
    finishLayoutC(codeplug);
  } else if (oneOf(type, {145, 146, 147, 149, 150, 151, 152, 153})) {
    encodeLayoutsDtoF(codeplug, EncodeTarget::File);
  } else if (isLayoutH(type)) {
    encodeLayoutH(codeplug, EncodeTarget::File);
  } else if (layoutOf(type) == Layout::G) {
    encodeLayoutsAtoC(codeplug);
    finishLayoutG(codeplug);
  } else {
    encodeLayoutsAtoC(codeplug);
  }
  return 0;
}

int encodeForProgramming(Codeplug& codeplug, int identifiedType, int imageType) {
  const bool olderImage = oneOf(imageType, kOlderProgrammable);
  const bool newestImage = isLayoutH(imageType);
  const bool olderPager = oneOf(identifiedType, kOlderProgrammable);
  const bool newestPager = isLayoutH(identifiedType);
  if (!(olderPager || newestPager) || !(olderImage || newestImage)) return 0;
  if (!codeplug.offsets.load(imageType)) return 0;
  if (olderImage)
    encodeLayoutsDtoF(codeplug, EncodeTarget::Pager);
  else if (olderPager)
    encodeLayoutHFromPager(codeplug);
  else
    encodeLayoutH(codeplug, EncodeTarget::Pager);
  return 1;
}

}  // namespace kpps

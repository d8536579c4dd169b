// encodeImage (the save and the editor's write commands) and
// encodeForProgramming (the program operation): the choice of encoder by
// pager type.
#include "codec/codec.h"
#include "codec/encode_for_programming.h"
#include "codec/encoders.h"
#include "codec/synth_search.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

// The layout is found from the type itself through layoutOf, not from whichever offset map is
// loaded.
bool isLayout(int type, Layout layout) { return layoutOf(type) == layout; }
bool isLayoutH(int type) { return isLayout(type, Layout::H); }

}  // namespace

// The offset map for the type loads first, and a failed load returns -30 with the store untouched.
// The synthesiser search then runs on the stored PLL type, and a negative search result is
// returned before any encoder writes. Layouts C and G run the A-to-C encoder followed by their own
// finishing step. Every type that is none of C to H, layouts A and B included, gets only the
// A-to-C encoder.
int encodeImage(Codeplug& codeplug) {
  const int type = codeplug.image.pagerType();
  if (!codeplug.offsets.load(type)) return Result::InvalidArchive;
  const int searched = prepareSynthesiser(codeplug, codeplug.store.get(Setting::PLL_Type));
  if (searched < 0) return searched;
  if (isLayout(type, Layout::C)) {
    encodeLayoutsAtoC(codeplug);
    finishLayoutC(codeplug);
  } else if (isLayout(type, Layout::D) || isLayout(type, Layout::E) || isLayout(type, Layout::F)) {
    encodeLayoutsDtoF(codeplug, EncodeTarget::File);
  } else if (isLayoutH(type)) {
    encodeLayoutH(codeplug, EncodeTarget::File);
  } else if (isLayout(type, Layout::G)) {
    encodeLayoutsAtoC(codeplug);
    finishLayoutG(codeplug);
  } else {
    encodeLayoutsAtoC(codeplug);
  }
  return Result::Ok;
}

// Both types must be in kOlderProgramming or of layout H, or false comes back with nothing
// encoded. The map loaded is the image's, not the pager's. An older image always takes the D-to-F
// encoder. A layout-H image takes the from-pager H encoder for an older pager and the plain H
// encoder for an H pager.
bool encodeForProgramming(Codeplug& codeplug, int identifiedType, int imageType) {
  const bool olderImage = inTypeSet(imageType, kOlderProgramming);
  const bool newestImage = isLayoutH(imageType);
  const bool olderPager = inTypeSet(identifiedType, kOlderProgramming);
  const bool newestPager = isLayoutH(identifiedType);
  if (!(olderPager || newestPager) || !(olderImage || newestImage)) return false;
  if (!codeplug.offsets.load(imageType)) return false;
  if (olderImage)
    encodeLayoutsDtoF(codeplug, EncodeTarget::Pager);
  else if (olderPager)
    encodeLayoutHFromPager(codeplug);
  else
    encodeLayoutH(codeplug, EncodeTarget::Pager);
  return true;
}

}  // namespace kpps

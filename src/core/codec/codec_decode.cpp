// decodeImage: loads the offset map for the image's pager type and runs the
// decoder of its layout, then the decoder parameter block where the layout
// carries one.
#include "codec/codec.h"
#include "codec/decoders.h"
#include "codec/decoder/decoder_params.h"

namespace kpps {

int decodeImage(Codeplug& codeplug) {
  const int type = codeplug.image.pagerType();
  if (!codeplug.offsets.load(type)) return Result::InvalidArchive;
  int result = 0;
  switch (*codeplug.offsets.layout()) {
    case Layout::A:
    case Layout::B:
    case Layout::C: result = decodeLayoutsAtoC(codeplug); break;
    case Layout::D:
    case Layout::E:
    case Layout::F:
    case Layout::G: result = decodeLayoutsDtoG(codeplug); break;
    case Layout::H: result = decodeLayoutH(codeplug); break;
  }
  if (result == 0 && codeplug.offsets.has(Field::decoderParameters)) decodeDecoderParameters(codeplug);
  if (result == 0) {
    // What the encoders need to know about the image they will write back.
    codeplug.synthValid = true;
    codeplug.loadedPagerType = type;
  }
  return result;
}

}  // namespace kpps

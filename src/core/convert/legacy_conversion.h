#pragma once
// The conversion of a 768-byte image of a legacy model (pager types 32 to
// 35 and 204) into a layout A codeplug of pager type 49, the older model
// that can be edited and converted further.
#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

inline constexpr std::size_t kLegacyImageSize = 768;
inline constexpr int kLegacyTargetType = 49;
inline constexpr int kErrorNoBand = Result::NotSynthesisable;  // the legacy frequency lies in no band 0 to 6

// Fills codeplug.store from codeplug.legacyImage by the legacy layout: the
// layout A fields, with the codes, functions, coding format and frequency at
// the places of the legacy models.
void decodeLegacyImage(Codeplug& codeplug);

// Converts codeplug.legacyImage: the built-in type-49 image with the legacy
// general block over it, every setting at its default and then decoded from
// the legacy image, and the synthesiser defaults of the frequency's band.
// Result::Ok, or kErrorNoBand with nothing changed.
int convertLegacyImage(Codeplug& codeplug);

}  // namespace kpps

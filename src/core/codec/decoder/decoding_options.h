#pragma once
// Two message-decoding options of the general block that the editor shows
// and the decoders read: "14-Bit Decoding" (B14bitDecoding, bit 7 of 0x075)
// and "Stop Decode on Miss Sync" (stopDecodeMissSync, bit 4 of 0x012).
//
// The encoders write them back so that the pager gets what the editor shows
// (an edited 14-bit choice is otherwise lost, and the default and conversion
// sets that clear stopDecodeMissSync would not reach the image). Each bit is
// written only where the decoders read it as that option:
//   - stopDecodeMissSync in layouts A to C (the later layouts do not carry it
//     there: the decoders set it 0 and the image bit is left alone);
//   - B14bitDecoding in layouts A to G, except in a layout D to G image whose
//     version marks the long-alert period word at 0x074, whose high byte
//     0x075 then is; never in layout H, whose encoder writes that word whole.
#include "codeplug/codeplug.h"

namespace kpps {

constexpr std::size_t kStopDecodeMissSyncByte = 0x012;  // bit 4
constexpr std::size_t kB14bitDecodingByte = 0x075;      // bit 7

// Writes the two options into the current image (by image.pagerType()).
// `longAlertWord`: the image's codeplug version has major nibble 9, so 0x074
// and 0x075 hold the long-alert period.
void writeDecodingOptionBits(Codeplug& codeplug, bool longAlertWord);

}  // namespace kpps

#pragma once
// The POCSAG software decoder parameter block of layouts C, D, E, F and H.
#include "codeplug/codeplug.h"

namespace kpps {

// Reads the block of the current image (by image.pagerType()) into the
// decoder settings. Run after the general decoder. The Reserved option
// values to write and preAllowErr are reset to their defaults, and the
// warm-ups and exit timeout to write are recomputed from the coding format
// and band; what the image held for them stays available as the read-backs
// (and through readDecoderField). Other layouts are skipped. Never fails.
void decodeDecoderParameters(Codeplug& codeplug);

// Writes the decoder settings into the block of the current image: the block's
// part of the encoders of layout C and of layouts D to F and H, including the
// values those layouts force and, last, scLostNumNormalMod into slots 11 and
// 12. Layout C also gets its two constant decoder tables. Changes only the
// image; other layouts are left alone.
void encodeDecoderParameters(Codeplug& codeplug);

// The rate bits of code slots 18 to 22 for a coding format (layouts D to H).
// Does nothing for POCSAG 512, while the newest-model flag is set, or for an
// image without those slots.
void writeRateSlotBits(CodeplugImage& image, int codingFormat, bool newestModel);

// The default set of the block ("Restore Defaults", and the block a conversion
// creates): line states, tolerances, durations, the computed warm-ups and exit
// timeout, FSK inverse by band, frame fix, the option bytes 0x68 and 0x85 (as
// values to write and as read-backs) and spurSwitch 0. The table choice is
// left unchanged.
void loadDefaultDecoderParameters(SettingsStore& store);

}  // namespace kpps

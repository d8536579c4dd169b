#pragma once
// Where the POCSAG software decoder parameter block lies in each layout that
// has one, and which image bits each decoder setting owns. The block has two
// homes: the two free low bits of the third byte of each of the sixteen code
// slots, and twenty parameter bytes after the code block.
//
// The offsets here are the block's own small map (code slot 1 and the first
// parameter byte per layout, everything else relative to those), kept apart
// from the general field offset map so the block can be read and written on
// its own.
#include <cstddef>
#include <optional>
#include <span>

#include "codeplug/codeplug_image.h"
#include "settings/settings_store.h"

namespace kpps {

enum class DecoderBlockVariant {
  LayoutC,      // types 113, 117: the block plus two constant decoder tables
  LayoutsDtoH,  // layouts D, E, F and H: several values forced at every write
};

struct DecoderBlockPlaces {
  DecoderBlockVariant variant;
  std::size_t firstSlot;  // code slot 1; slot n lies 3 × (n − 1) further on
  std::size_t blockBase;  // first parameter byte
  // The constant tables of layout C (0 where the layout has none).
  std::size_t fskTable = 0;      // 256 one-byte FSK decisions
  std::size_t sampleTiming = 0;  // 24 little-endian sample-timing counts
};

// The places for a pager type, or nullopt when its layout carries no block
// (layouts A, B and G, and unknown types).
std::optional<DecoderBlockPlaces> decoderBlockPlaces(int pagerType);

// Parameter bytes, relative to blockBase.
namespace decoder_block {
constexpr std::size_t kDurations = 0x00;     // six 16-bit little-endian counts
constexpr std::size_t kWarmups = 0x0c;       // four warm-up bytes
constexpr std::size_t kExitAndTable = 0x10;  // bits 0-5 exit timeout, bits 6-7 table choice
constexpr std::size_t kOption0 = 0x11;       // copied by the pager to RAM 0x0BC5
constexpr std::size_t kOption1 = 0x12;       // copied by the pager to RAM 0x0BC6
constexpr std::size_t kToneOnly = 0x13;      // bit 7: toneOnlySupport
constexpr std::size_t kSize = 0x14;
}  // namespace decoder_block

// The third byte of code slot `slot` (1-based), whose two low bits carry
// decoder settings.
constexpr std::size_t slotThirdByte(const DecoderBlockPlaces& places, int slot) {
  return places.firstSlot + 3 * std::size_t(slot - 1) + 2;
}

// One run of a setting's bits in the image: `count` bits of the setting,
// starting at its bit `settingBit`, sit from bit `bit` of a slot's third byte
// (Home::Slot, `where` = slot number) or of a parameter byte (Home::Block,
// `where` = offset from blockBase). A run of 16 bits is a little-endian word.
struct DecoderFieldRun {
  enum class Home { Slot, Block };
  Setting setting;
  Home home;
  int where;
  int bit;
  int count;
  int settingBit;
};

// Every run of every block setting, in image order.
std::span<const DecoderFieldRun> decoderFieldRuns();

// The setting that keeps what the image last held for a block value to write
// (the warm-ups, the exit timeout and the Reserved option values have such a
// read-back), or the setting itself.
Setting decoderReadBackOf(Setting setting);

// The value a block setting has in the image as it stands, assembled from
// its runs; nullopt for a setting that is not part of the block.
std::optional<int> readDecoderField(const CodeplugImage& image, const DecoderBlockPlaces& places,
                                    Setting setting);

// Writes the low bits of `value` into the runs of `setting`; other bits kept.
void writeDecoderField(CodeplugImage& image, const DecoderBlockPlaces& places, Setting setting,
                       int value);

}  // namespace kpps

/*
 * Maps every POCSAG decoder block setting to the image bits that hold it, and reads and writes
 * those bits. decoderBlockPlaces turns a pager type into its layout through layoutOf, then into
 * that layout's code-slot and parameter-byte bases through kLayoutPlaces. kRuns lists each
 * setting's bit runs, some settings spread over two code slots. readDecoderField joins a setting's
 * runs into one value, writeDecoderField splits a value back over them, and decoderReadBackOf
 * pairs some values with the settings that keep what the image last held.
 */
#include "codec/decoder/decoder_block_places.h"

#include <array>
#include <utility>

#include "codeplug/pager_types.h"
#include "common/bytes.h"

namespace kpps {
namespace {

using Home = DecoderFieldRun::Home;
using S = Setting;

// Code slot 1 and the first parameter byte of each layout with a block.
struct LayoutPlaces {
  Layout layout;
  DecoderBlockPlaces places;
};
// Only layout C fills both table offsets; layouts D to F share one place, layout H's block lies
// 0x800 further on, and layouts with no entry get nullopt.
constexpr std::array kLayoutPlaces = {
    LayoutPlaces{Layout::C, {DecoderBlockVariant::LayoutC, 0x784, 0x7b4, 0x600, 0x754}},
    LayoutPlaces{Layout::D, {DecoderBlockVariant::LayoutsDtoH, 0x754, 0x7b4}},
    LayoutPlaces{Layout::E, {DecoderBlockVariant::LayoutsDtoH, 0x754, 0x7b4}},
    LayoutPlaces{Layout::F, {DecoderBlockVariant::LayoutsDtoH, 0x754, 0x7b4}},
    LayoutPlaces{Layout::H, {DecoderBlockVariant::LayoutsDtoH, 0xf54, 0xfb4}},
};

namespace b = decoder_block;
// Narrows a parameter-byte offset to the int held in a run's where field.
constexpr int at(std::size_t offset) { return static_cast<int>(offset); }

// {setting, home, slot or offset, image bit, bit count, setting bit}
constexpr DecoderFieldRun kRuns[] = {
    // Receiver line levels: BS in bit 0, QC in bit 1 of slots 1 to 5.
    {S::rfOffBs, Home::Slot, 1, 0, 1, 0},
    {S::rfOffQc, Home::Slot, 1, 1, 1, 0},
    {S::rfWake1Bs, Home::Slot, 2, 0, 1, 0},
    {S::rfWake1Qc, Home::Slot, 2, 1, 1, 0},
    {S::rfWake2Bs, Home::Slot, 3, 0, 1, 0},
    {S::rfWake2Qc, Home::Slot, 3, 1, 1, 0},
    {S::rfWake3Bs, Home::Slot, 4, 0, 1, 0},
    {S::rfWake3Qc, Home::Slot, 4, 1, 1, 0},
    {S::rfOffDutyBs, Home::Slot, 5, 0, 1, 0},
    {S::rfOffDutyQc, Home::Slot, 5, 1, 1, 0},
    // Slot 6 carries the coding format, which the codec owns.
    {S::frameFix, Home::Slot, 7, 0, 1, 0},
    {S::cpfPsd_Data_Inverse, Home::Slot, 7, 1, 1, 0},
    // Tolerances, two bits per slot, low bits first.
    {S::preAllowErr, Home::Slot, 8, 0, 2, 0},
    {S::preAllowErr, Home::Slot, 9, 0, 1, 2},
    {S::scAllowErr, Home::Slot, 9, 1, 1, 0},
    {S::scAllowErr, Home::Slot, 10, 0, 2, 1},
    {S::s3AllowLost, Home::Slot, 11, 0, 2, 0},
    {S::s3AllowLost, Home::Slot, 12, 0, 2, 2},
    {S::s5AllowLost, Home::Slot, 13, 0, 2, 0},
    {S::s5AllowLost, Home::Slot, 14, 0, 2, 2},
    {S::msgAllowErr, Home::Slot, 15, 0, 2, 0},
    {S::msgAllowErr, Home::Slot, 16, 0, 2, 2},
    // Parameter bytes.
    {S::cpwPreamble_Scan_Bitnum, Home::Block, at(b::kDurations + 0), 0, 16, 0},
    {S::cpwNonSync_Sleep_Bitnum, Home::Block, at(b::kDurations + 2), 0, 16, 0},
    {S::cpwNonSync_Scan_Bitnum, Home::Block, at(b::kDurations + 4), 0, 16, 0},
    {S::cpwSC_1st_Lost_Sleep_Bitnum, Home::Block, at(b::kDurations + 6), 0, 16, 0},
    {S::cpwSrch_SC_Sleep_Bitnum, Home::Block, at(b::kDurations + 8), 0, 16, 0},
    {S::cpwSrch_SC_Bitnum, Home::Block, at(b::kDurations + 10), 0, 16, 0},
    {S::cpbRF_Warmup0_Bitnum, Home::Block, at(b::kWarmups + 0), 0, 8, 0},
    {S::cpbRF_Warmup1_Bitnum, Home::Block, at(b::kWarmups + 1), 0, 8, 0},
    {S::cpbRF_Warmup2_Bitnum, Home::Block, at(b::kWarmups + 2), 0, 8, 0},
    {S::cpbRF_Warmup3_Bitnum, Home::Block, at(b::kWarmups + 3), 0, 8, 0},
    {S::cpbPsd_Exit_TOUT, Home::Block, at(b::kExitAndTable), 0, 6, 0},
    {S::cpwSmpl_Ta2_Val_Tbl, Home::Block, at(b::kExitAndTable), 6, 2, 0},
    {S::cpbPsd_Reserved0_bit3210, Home::Block, at(b::kOption0), 0, 4, 0},
    {S::cpbPsd_Reserved0_bit4, Home::Block, at(b::kOption0), 4, 1, 0},
    {S::cpbPsd_Reserved0_bit5, Home::Block, at(b::kOption0), 5, 1, 0},
    {S::cpbPsd_Reserved0_bit6, Home::Block, at(b::kOption0), 6, 1, 0},
    {S::cpbPsd_Reserved0_bit7, Home::Block, at(b::kOption0), 7, 1, 0},
    {S::cpbPsd_Reserved1_bit3210, Home::Block, at(b::kOption1), 0, 4, 0},
    {S::cpbPsd_Reserved1_bit654, Home::Block, at(b::kOption1), 4, 3, 0},
    {S::cpbPsd_Reserved1_bit7, Home::Block, at(b::kOption1), 7, 1, 0},
};

// Pairs a block value with its read-back setting; settings missing here are their own read-back.
constexpr std::pair<Setting, Setting> kReadBacks[] = {
    {S::cpbRF_Warmup0_Bitnum, S::cpbRF_Warmup0_Bitnum_Temp},
    {S::cpbRF_Warmup1_Bitnum, S::cpbRF_Warmup1_Bitnum_Temp},
    {S::cpbRF_Warmup2_Bitnum, S::cpbRF_Warmup2_Bitnum_Temp},
    {S::cpbRF_Warmup3_Bitnum, S::cpbRF_Warmup3_Bitnum_Temp},
    {S::cpbPsd_Exit_TOUT, S::cpbPsd_Exit_TOUT_Temp},
    {S::cpbPsd_Reserved0_bit7, S::cpbPsd_Reserved0_bit7_Temp},
    {S::cpbPsd_Reserved0_bit6, S::cpbPsd_Reserved0_bit6_Temp},
    {S::cpbPsd_Reserved0_bit5, S::cpbPsd_Reserved0_bit5_Temp},
    {S::cpbPsd_Reserved0_bit4, S::cpbPsd_Reserved0_bit4_Temp},
    {S::cpbPsd_Reserved0_bit3210, S::cpbPsd_Reserved0_bit3210_Temp},
    {S::cpbPsd_Reserved1_bit7, S::cpbPsd_Reserved1_bit7_Temp},
    {S::cpbPsd_Reserved1_bit654, S::cpbPsd_Reserved1_bit654_Temp},
    {S::cpbPsd_Reserved1_bit3210, S::cpbPsd_Reserved1_bit3210_Temp},
};

std::size_t runByte(const DecoderBlockPlaces& places, const DecoderFieldRun& run) {
  // With firstSlot 0x754, slot 7 gives 0x754 + 18 + 2 = 0x768; a block run in layout H at kOption0
  // gives 0xfb4 + 0x11 = 0xfc5.
  return run.home == Home::Slot ? slotThirdByte(places, run.where)
                                : places.blockBase + std::size_t(run.where);
}

unsigned readRun(const CodeplugImage& image, const DecoderBlockPlaces& places,
                 const DecoderFieldRun& run) {
  const std::size_t offset = runByte(places, run);
  // A 16-bit run is read as one little-endian word at its offset, and its bit field is ignored.
  if (run.count == 16) return readLittleEndian(image.span(offset, 2));
  return bitsOf(image.at(offset), run.bit, run.count);
}

void writeRun(CodeplugImage& image, const DecoderBlockPlaces& places, const DecoderFieldRun& run,
              unsigned value) {
  const std::size_t offset = runByte(places, run);
  if (run.count == 16) {
    // The word is masked to 16 bits; shorter runs change only their own bits through withBits, so
    // the other bits of a shared slot byte survive.
    writeLittleEndian(image.span(offset, 2), value & 0xFFFFU);
    return;
  }
  image.at(offset) = withBits(image.at(offset), run.bit, run.count, value);
}

}  // namespace

std::optional<DecoderBlockPlaces> decoderBlockPlaces(int pagerType) {
  const std::optional<Layout> layout = layoutOf(pagerType);
  // Unknown types, and types whose layout has no entry, yield nullopt.
  if (!layout) return std::nullopt;
  for (const LayoutPlaces& entry : kLayoutPlaces)
    if (entry.layout == *layout) return entry.places;
  return std::nullopt;
}

std::span<const DecoderFieldRun> decoderFieldRuns() { return kRuns; }

Setting decoderReadBackOf(Setting setting) {
  for (const auto& [value, readBack] : kReadBacks)
    if (value == setting) return readBack;
  return setting;
}

std::optional<int> readDecoderField(const CodeplugImage& image, const DecoderBlockPlaces& places,
                                    Setting setting) {
  // found tells a setting outside the block apart from one whose value is 0.
  bool found = false;
  unsigned value = 0;
  for (const DecoderFieldRun& run : kRuns) {
    if (run.setting != setting) continue;
    found = true;
    // Each run lands at its settingBit: preAllowErr takes slot 8 bits 0-1 as bits 0-1 and slot 9
    // bit 0 as bit 2, so 0b01 and 1 give 5.
    value |= readRun(image, places, run) << run.settingBit;
  }
  if (!found) return std::nullopt;
  return static_cast<int>(value);
}

void writeDecoderField(CodeplugImage& image, const DecoderBlockPlaces& places, Setting setting,
                       int value) {
  // Each run gets the value shifted right by its settingBit, so 5 for preAllowErr writes 0b01 to
  // slot 8 and 1 to slot 9; a setting with no runs writes nothing.
  for (const DecoderFieldRun& run : kRuns)
    if (run.setting == setting) writeRun(image, places, run, unsigned(value) >> run.settingBit);
}

}  // namespace kpps

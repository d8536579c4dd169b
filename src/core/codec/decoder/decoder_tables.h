#pragma once
// The two constant tables that layout C carries beside its decoder parameter
// block: the sample-timing counts of the decoder clock and the FSK decision
// table.
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/bytes.h"

namespace kpps {

constexpr std::size_t kSampleTimingCount = 24;  // eight counts for each of 512, 1200, 2400 bit/s
constexpr std::size_t kFskTableSize = 256;

// The sample-timing counts for a table choice (cpwSmpl_Ta2_Val_Tbl).
std::span<const std::uint16_t, kSampleTimingCount> sampleTimingTable(int choice);

// FSK decision table 0 or 1 (cpbPsd_Reserved1_bit7; only bit 0 counts).
std::span<const Byte, kFskTableSize> fskDecisionTable(int which);

}  // namespace kpps

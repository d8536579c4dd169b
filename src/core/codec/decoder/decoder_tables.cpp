#include "codec/decoder/decoder_tables.h"

#include <array>
#include <bit>

namespace kpps {
namespace {

// Sample-timing counts per bit rate: the nominal count, four smaller, three
// larger. 4.032 MHz decoder clock:
constexpr std::array<std::uint16_t, kSampleTimingCount> kSampling4032 = {
    491, 460, 429, 398, 368, 521, 552, 583,  // 512 bit/s
    209, 195, 182, 169, 156, 222, 235, 248,  // 1200 bit/s
    104, 97,  90,  84,  77,  110, 117, 123,  // 2400 bit/s
};
// 8.064 MHz decoder clock:
constexpr std::array<std::uint16_t, kSampleTimingCount> kSampling8064 = {
    983, 921, 860, 798, 737, 1044, 1106, 1167,  // 512 bit/s
    419, 392, 366, 340, 314, 445,  471,  497,   // 1200 bit/s
    209, 195, 182, 169, 156, 222,  235,  248,   // 2400 bit/s
};

// FSK decision tables. An entry is looked up by eight successive samples of
// the demodulated signal over one bit period, the earliest sample in bit 7.
// Bit 0 of the entry is the bit decision; a non-zero upper part marks a clean
// edge inside the window, for the decoder's clock recovery:
//   (k << 4) | 6 | d   when the last k samples (k = 1 to 4) differ from the rest:
//                      the edge is late in the window and the bit d is the
//                      value before it;
//   (k << 4) | 2 | d   the same for k = 5 to 7: the edge is early and d is the
//                      value after it.
// Windows without an edge give the plain decision 0 or 1.
//
// Table 0 marks only exact edge patterns; table 1 also accepts a pattern one
// sample away from an edge pattern (a single noisy sample), preferring no edge,
// then the latest edge. Windows that match nothing are decided by majority;
// four against four is decided by the earlier four samples, and when they are
// split two against two by the earliest sample. Both tables give the
// complementary entry for the complementary pattern (entry[255 - i] equals
// entry[i] with bit 0 flipped).
struct EdgePattern {
  unsigned pattern;
  Byte entry;
};

constexpr Byte edgeEntry(int k, bool rising) {
  const bool late = k <= 4;
  const unsigned decision = late ? (rising ? 0U : 1U) : (rising ? 1U : 0U);
  return Byte((unsigned(k) << 4) | (late ? 6U : 2U) | decision);
}

// No edge first, then the edges from the latest (k = 1) to the earliest.
constexpr std::array<EdgePattern, 16> edgePatterns() {
  std::array<EdgePattern, 16> patterns{};
  patterns[0] = {0x00, 0};
  patterns[1] = {0xFF, 1};
  for (int k = 1; k <= 7; ++k) {
    const unsigned rising = (1U << k) - 1U;  // zeros, then k ones
    patterns[std::size_t(2 * k)] = {rising, edgeEntry(k, true)};
    patterns[std::size_t(2 * k + 1)] = {0xFFU ^ rising, edgeEntry(k, false)};
  }
  return patterns;
}

constexpr Byte majorityDecision(unsigned samples) {
  const int ones = std::popcount(samples);
  if (ones != 4) return ones > 4 ? 1 : 0;
  const int early = std::popcount(samples >> 4);
  if (early != 2) return early > 2 ? 1 : 0;
  return Byte(samples >> 7);
}

constexpr std::array<Byte, kFskTableSize> fskTable(int tolerance) {
  constexpr auto patterns = edgePatterns();
  std::array<Byte, kFskTableSize> table{};
  for (unsigned samples = 0; samples < kFskTableSize; ++samples) {
    int best = tolerance + 1;
    Byte entry = majorityDecision(samples);
    for (const EdgePattern& p : patterns) {
      const int distance = std::popcount(samples ^ p.pattern);
      if (distance < best) {
        best = distance;
        entry = p.entry;
      }
    }
    table[samples] = entry;
  }
  return table;
}

constexpr std::array<Byte, kFskTableSize> kFsk0 = fskTable(0);
constexpr std::array<Byte, kFskTableSize> kFsk1 = fskTable(1);

}  // namespace

// Only choice 1 ("8.064M") runs the decoder at 8.064 MHz. Choice 2
// ("8.064M/2") halves that clock, which gives the 4.032 MHz counts; the
// unused choice 3 takes them as well.
std::span<const std::uint16_t, kSampleTimingCount> sampleTimingTable(int choice) {
  return choice == 1 ? kSampling8064 : kSampling4032;
}

std::span<const Byte, kFskTableSize> fskDecisionTable(int which) {
  return (which & 1) ? kFsk1 : kFsk0;
}

}  // namespace kpps

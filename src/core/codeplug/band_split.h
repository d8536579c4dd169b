#pragma once
// Band splits: the receiver bands of `freqBand` 0 to 7 and the
// classification of receiver frequencies into them.
#include <array>
#include <cstdint>

#include "common/result_codes.h"

namespace kpps {

constexpr int kNoBand = Result::NotSynthesisable;  // the frequency lies in no band

struct BandRange {
  int lowMHz, highMHz;               // classification, whole megahertz, both included
  float lowLimitMHz, highLimitMHz;   // limits shown in the range message
};

// By band index 0 to 7 (standard ranges).
inline constexpr std::array<BandRange, 8> kBandRanges = {{
    {137, 142, 137.0f, 142.9875f},
    {143, 152, 143.0f, 152.9875f},
    {153, 162, 153.0f, 162.9875f},
    {163, 173, 163.0f, 173.9875f},
    {450, 459, 450.0f, 459.9875f},
    {460, 469, 460.0f, 469.9875f},
    {929, 931, 929.0f, 931.9875f},
    {440, 449, 440.0f, 449.9875f},
}};

// Band 2 as the pagers of the new VHF band B see it (see bandMatches).
inline constexpr BandRange kWideBand2 = {152, 163, 152.0f, 163.9875f};

// The range of a band index, with band 2 widened when `wideBand2`; nullptr
// for an index outside 0 to 7.
const BandRange* bandRange(int band, bool wideBand2);

// The first band 0 to 7 whose range holds the frequency, else kNoBand.
int bandOfFrequency(std::int64_t hertz);

// The index when the frequency (both frequencies) lies in that band's
// classification range, band 2 taken as 152 to 163 MHz; else kNoBand.
int bandMatches(std::int64_t hertz, int band);
int bandMatches(std::int64_t mainHertz, std::int64_t secondHertz, int band);

struct PairBand {
  int band;         // the band of the pair, or kNoBand
  int mainClass;    // the class of each frequency, or kNoBand
  int secondClass;
};

// Band of the two receivers of a dual-frequency pager. Each frequency is
// classified alone in the bands that cannot be mixed up; when either stays
// unresolved, both are classified by the VHF rule, where 152 MHz fits both
// VHF bands.
PairBand bandOfFrequencyPair(std::int64_t mainHertz, std::int64_t secondHertz);

}  // namespace kpps

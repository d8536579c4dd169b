#pragma once
// Receiver frequency from the synthesiser block of the image: the N and R
// words, the control byte (IF, channel step, multiplier) and the reference
// byte (oscillator, synthesiser type, 100 Hz correction).
#include <cstdint>

#include "codeplug/codeplug.h"

namespace kpps {

enum class FrequencyMode {
  Exact,    // the synthesiser's frequency after the 100 Hz correction
  Rounded,  // moved to the 1250 Hz grid
};

// Frequencies of the main and of the second receiver (layouts E to H) in
// hertz. Both put the exact frequency into the store as the receiver
// frequency and, when asked, the synthesiser parameters. A control byte of 0
// or an IF code without an offset gives 0. The offset map must be loaded.
std::int64_t synthFrequency(Codeplug& codeplug, FrequencyMode mode, bool storeParameters = true);
std::int64_t synthFrequency2(Codeplug& codeplug, FrequencyMode mode, bool storeParameters = true);

// The 1250 Hz grid: floor((f + 250) / 1250) * 1250.
std::int64_t roundToChannelGrid(double hertz);

}  // namespace kpps

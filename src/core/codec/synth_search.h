#pragma once
// From a wanted receiver frequency to the synthesiser block of the image:
// the band tables that choose oscillator, IF, step and multiplier for the
// band split, the searches for the N and R counters, and the synthesiser
// words, control byte and reference byte written from the records.
//
// The store holds one synthesiser record per receiver (the synth* and
// synth2* settings); `PLL_Type` mirrors the main record's type.
#include <cstdint>

#include "codeplug/codeplug.h"

namespace kpps {

enum class Receiver { Main, Second };

struct SynthRecord {
  int ifHz = 0;
  int referenceHz = 0;
  int stepHz = 0;
  int side = 0;  // injection side 0, 1 or 2 (2: below the IF)
  int type = 0;  // synthesiser type T, 0 to 3
  int n = 0;
  int r = 0;
  int multiplier = 1;
  int correction = 0;  // bits 0-1 of the reference byte
};

SynthRecord synthRecord(const SettingsStore& store, Receiver receiver);
void setSynthRecord(SettingsStore& store, Receiver receiver, const SynthRecord& record);

// Band tables: both records (except N and R) from `freqBand`, and the
// control and reference bytes of the image. A band outside 0 to 7 sets only
// the injection sides.
void bandTableType1(Codeplug& codeplug);
void bandTableType0And2(Codeplug& codeplug);
void bandTableType3(Codeplug& codeplug);
// The table of a synthesiser type: 1, 3, or the one of types 0 and 2.
void bandTableOfType(Codeplug& codeplug, int type);

// The counters for a frequency in hertz, stored in the receiver's record.
// searchSynthWords serves types 0, 2 and 3; searchSynthWordsType1 type 1.
bool searchSynthWords(Codeplug& codeplug, std::int64_t hertz, Receiver receiver);
bool searchSynthWordsType1(Codeplug& codeplug, std::int64_t hertz, Receiver receiver);

// The search step before every save and programming: the frequency texts
// to hertz (rounded up), then the search of the synthesiser type (the main record's type
// for a save, the pager's for programming) for the main receiver and, for a
// dual-frequency type, the second. 0, or -36 when no counters reach a
// frequency (nothing is encoded then).
int prepareSynthesiser(Codeplug& codeplug, int synthType);

// Image bytes written from the records.
void writeSynthWords(Codeplug& codeplug, Receiver receiver);
Byte controlByteOf(const SynthRecord& record);
Byte referenceByteOf(const SynthRecord& record, bool keptFlag1, bool keptFlag2);
void writeControlByte(Codeplug& codeplug);
void writeReferenceByte(Codeplug& codeplug);
// The byte after 0x098, written whole: 2 when the main side is 2, else 1.
void writeInjectionSide(Codeplug& codeplug);

}  // namespace kpps

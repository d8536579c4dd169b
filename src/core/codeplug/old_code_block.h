#pragma once
// The code block of layouts A to C: codes 1 to 6, three bytes each from
// the map field oldCodeBlock, with their disable bits and the bytes that
// hold their functions, priorities, types and histories.
#include <array>

#include "codeplug/field_offsets.h"
#include "common/bytes.h"

namespace kpps {

struct BitPlace {
  Field field;
  int bit;
};

struct OldCodeSlot {
  Byte blankMarker;     // third byte of a blank code as read (first two are 0)
  Byte writtenLowBits;  // low three bits of the third byte as written
  BitPlace disable;     // set: the code is off
  Field functions;      // four bytes, slot a first
  bool highNibbles;     // the code's function nibbles are the high ones
  Field priority;       // Y/N bits of slots a-d
  int priorityShift;    // 0 or 4
  BitPlace typeX, typeY;
  Field history;        // Y/N bits, Field::otaFlags where the code has none
  int historyShift;
};

inline constexpr std::array<OldCodeSlot, 6> kOldCodeSlots = {{
    {0x07, 0x07, {Field::code1Disable, 0}, Field::functionNibbles12, false, Field::priority12, 0,
     {Field::retainFlags07a, 3}, {Field::memoryFlags07b, 3}, Field::histories12, 0},
    {0x07, 0x01, {Field::codeDisable, 4}, Field::functionNibbles12, true, Field::priority12, 4,
     {Field::retainFlags07a, 2}, {Field::memoryFlags07b, 2}, Field::histories12, 4},
    {0x04, 0x04, {Field::codeDisable, 3}, Field::functionNibbles34, false, Field::priority34, 0,
     {Field::retainFlags07a, 1}, {Field::memoryFlags07b, 1}, Field::histories34, 0},
    {0x07, 0x07, {Field::codeDisable, 2}, Field::functionNibbles34, true, Field::priority34, 4,
     {Field::retainFlags07a, 0}, {Field::memoryFlags07b, 0}, Field::histories34, 4},
    {0x07, 0x04, {Field::codeDisable, 1}, Field::functionNibbles56, false, Field::priority56, 0,
     {Field::codeTypes56, 3}, {Field::codeTypes56, 1}, Field::otaFlags, -1},
    {0x07, 0x00, {Field::codeDisable, 0}, Field::functionNibbles56, true, Field::priority56, 4,
     {Field::codeTypes56, 2}, {Field::codeTypes56, 0}, Field::otaFlags, -1},
}};

// Code type from its two bits: equal bits 0, x alone 1 (group), y alone 2 (maildrop).
constexpr int codeTypeOfBits(bool x, bool y) { return x == y ? 0 : x ? 1 : 2; }

}  // namespace kpps

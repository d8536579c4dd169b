#pragma once
// Maps between the item index of a list and the number stored in the image
// for it (time codes, function letters, memory size codes). Each map is a
// table of data read both ways: the decoders ask for the index of a stored
// value, the encoders for the value of an index.
#include <span>

namespace kpps {

struct ValuePair {
  int index;
  int value;
};

struct ValueMap {
  std::span<const ValuePair> pairs;
  int otherValue;  // stored for an index not listed
  int otherIndex;  // read for a stored value not listed

  int valueOf(int index) const;
  int indexOf(int value) const;
};

// reminderAlertInterval and reminderAlertTimeout, units of 8 s.
const ValueMap& reminderTimeMap();
// oorTime, units of 8 s.
const ValueMap& outOfRangeTimeMap();
// sequentialLockoutPeriod, units of 8 s.
const ValueMap& lockoutTimeMap();
// readTimeout, units of 8 s; an unlisted value reads as index 1.
const ValueMap& readTimeoutMap();
// fastScrollTime, units of 1/8 s.
const ValueMap& fastScrollTimeMap();
// reminderAlertDuration: bits 2-3 of its byte taken as the value 0, 4, 8 or 12.
const ValueMap& reminderDurationMap();
// Personal memory size code of 32 KB and of 8 KB pagers, by list index.
const ValueMap& personalMemoryCode32KMap();
const ValueMap& personalMemoryCode8KMap();

// Function letter of a code slot: "T" 1, "N" 2, "A" 3, "H" 8, anything else 0.
int functionLetterValue(char letter);
// The letter of a stored function code: 1 "T", 2 "N", 3 "A", 8 "H", other "X".
char functionLetterOfCode(int code);

}  // namespace kpps

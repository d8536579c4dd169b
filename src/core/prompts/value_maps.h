#pragma once
// Maps between the item index of a list and the number stored in the image
// for it (time codes, function letters, memory size codes). Each map is a
// table of data; the reverse map gives the index of a stored value.
#include <optional>
#include <span>
#include <string_view>

namespace kpps {

struct ValuePair {
  int index;
  int value;
};

struct ValueMap {
  std::span<const ValuePair> pairs;
  int otherValue;                  // stored for an index not listed
  std::optional<int> otherIndex;   // index of an unlisted value; nullopt: no reverse map

  int valueOf(int index) const;
  // Index of a stored value; for a map without a reverse map, the listed
  // index or nullopt.
  std::optional<int> indexOf(int value) const;
};

// reminderAlertInterval and reminderAlertTimeout, units of 8 s.
const ValueMap& reminderTimeMap();
// oorTime, units of 8 s.
const ValueMap& outOfRangeTimeMap();
// sequentialLockoutPeriod, units of 8 s.
const ValueMap& lockoutTimeMap();
// readTimeout, units of 8 s.
const ValueMap& readTimeoutMap();
// fastScrollTime, units of 1/8 s.
const ValueMap& fastScrollTimeMap();
// Personal memory size code of 32 KB and of 8 KB pagers, by list index.
const ValueMap& personalMemoryCode32KMap();
const ValueMap& personalMemoryCode8KMap();

// Function letter of a code slot: "T" 1, "N" 2, "A" 3, "H" 8, anything else 0.
int functionLetterValue(char letter);

}  // namespace kpps

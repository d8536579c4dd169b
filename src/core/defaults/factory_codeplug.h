#pragma once
// The codeplug a pager holds when it leaves the factory: the default
// settings of its type for the band of the default frequency, encoded as a
// file save encodes them. The virtual pager starts with it, and the legacy
// conversion builds its type-49 image on it.
#include <optional>
#include <string>

#include "codeplug/codeplug.h"

namespace kpps {

// What the factory writes beside the defaults.
struct FactoryIdentity {
  int memorySizeKB = 32;
  std::optional<std::string> downloadPassword;  // nullopt: the default password
  std::string serialNumber;                     // ten characters, padded with blanks
};

// Fills `codeplug` (store and image) for the pager type. 0, or the encoder's
// negative result for a type it has no layout for.
int makeFactoryCodeplug(Codeplug& codeplug, int pagerType, const FactoryIdentity& identity = {});

}  // namespace kpps

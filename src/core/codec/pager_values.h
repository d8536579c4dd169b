#pragma once
// The values the programming checks take from the pager's own image, read
// just before programming (the verification read).
#include <optional>
#include <string>

#include "codeplug/codeplug_image.h"

namespace kpps {

struct PagerValues {
  std::optional<int> dualFrequency;  // absent for the single-frequency types
  std::optional<int> modelCode;      // as the image's modelCode setting; absent for the older types
  int synthType = 0;                 // bits 4-5 of the synthesiser reference byte
  int nwBand = 0;                    // 0x073 bit 7
  int band = 0;                      // 0x073 bits 3-6
  int nwBandCombo = 0;               // 0x073 bit 2
  int secureMode = 0;
  std::string serialNumber;          // the ten bytes at 0x05d as they are
  int promptLanguageCode = 0;        // 0x071 bits 2-7
};

// Reads the values by the layout of the identified pager type.
PagerValues readPagerValues(const CodeplugImage& pagerReadImage, int identifiedType);

}  // namespace kpps

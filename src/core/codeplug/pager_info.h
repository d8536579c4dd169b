#pragma once
// What the pager told the program in the last operation: its type, firmware
// and serial number. Kept until the next read or load; the checks and
// encoders branch on it.
#include <string>

#include "codeplug/pager_types.h"
#include "codeplug/firmware_flags.h"

namespace kpps {

struct PagerInfo {
  int pagerType = kNoPagerType;        // last handshake's type; 255 after a refusal
  int identifiedType = kNoPagerType;   // type of the last identify conversation
  std::string firmwareVersion;         // six characters from the identity record
  char versionFourth = 0;              // its fourth character
  FirmwareFlags firmwareFlags;
  std::string serialNumber;            // ten characters from the serial record
  bool unprogrammed = false;           // the pager has no valid codeplug
  int memorySizeKB = 0;                // from the extended identity, 0 if not told
  bool maildropMemory = false;
  bool readHappened = false;           // a read filled the image
};

}  // namespace kpps

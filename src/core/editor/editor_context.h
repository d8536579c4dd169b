#pragma once
// Editor state that is not a setting: the editor lock, sequential mode, the
// converter, the firmware flags of the last pager read and the last store
// result.
#include <set>
#include <string>
#include <string_view>

#include "codeplug/firmware_flags.h"
#include "common/result_codes.h"

namespace kpps {

constexpr int kConverterOff = 4;  // converterMode while "Disable" is checked

// Program state the editor reads besides the settings store.
struct EditorContext {
  bool editorLock = true;       // "Locker": on until a codeplug is read or loaded
  bool sequentialMode = false;  // "Program Sequential" is running
  int converterMode = kConverterOff;
  bool inventoryFollowsSerial = false;   // chkInventoryFollowSn
  const FirmwareFlags* firmwareFlags = nullptr;  // of the last pager read, owned by the codeplug
  int lastStoreResult = Result::Stopped;  // programming goes on only while it is Result::Ok

  bool hasAnyFirmware(FirmwareSet set) const { return firmwareFlags && firmwareFlags->hasAny(set); }
};

}  // namespace kpps

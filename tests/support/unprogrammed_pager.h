#pragma once
// The settings of an unprogrammed pager as the memory size and serial number
// dialog meets them: every code blank unless a maildrop code is asked for,
// an old serial number, and a personal memory size code no row has.
#include "settings/settings_store.h"

namespace kpps::test {

inline void setUnprogrammedPager(SettingsStore& store, int memoryKB, bool maildropMemory, bool maildropCode) {
  store.clear();
  for (int n = 0; n < 16; ++n) store.setText(nthSetting(Setting::code01, n), "       ");
  store.set(Setting::memorySizeKB, memoryKB);
  store.set(Setting::maildropMemory, maildropMemory ? 1 : 0);
  store.set(Setting::personalMemorySizeCode, 99);
  store.setText(Setting::serialNumber, "OLD0000001");
  if (maildropCode) {
    store.setText(Setting::code02, "0000016");
    store.set(Setting::codeType02, 2);
  }
}

}  // namespace kpps::test

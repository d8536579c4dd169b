#pragma once
// Settings of a code row by code number (1 to 16) and source (1 to 4).
#include "settings/settings_store.h"

namespace kpps {

// Codes 1 to 8 have a maildrop history field; codes 9 to 16 have none.
constexpr bool hasHistoryField(int code) { return code <= 8; }

inline Setting codeSetting(Setting first, int code) { return nthSetting(first, code - 1); }

inline Setting sourceSetting(Setting first, int code, int source) {
  return nthSetting(first, 4 * (code - 1) + source - 1);
}

inline Setting keySelectorSetting(int code, int source) {
  return sourceSetting(Setting::Decryptkey01A, code, source);
}

// Position (1-based) of `s` in the family of `count` settings from `first`; 0 outside.
inline int memberOf(Setting s, Setting first, int count) {
  const int d = static_cast<int>(s) - static_cast<int>(first);
  return d >= 0 && d < count ? d + 1 : 0;
}

}  // namespace kpps

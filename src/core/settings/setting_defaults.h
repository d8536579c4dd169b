#pragma once
// Tables of default values and the one way to apply them to a store.
#include <string_view>

#include "settings/settings_store.h"

namespace kpps {

struct NumberDefault {
  Setting setting;
  int value;
};
struct TextDefault {
  Setting setting;
  std::string_view text;
};

template <typename Table>
void applyNumbers(SettingsStore& store, const Table& table) {
  for (const NumberDefault& d : table) store.set(d.setting, d.value);
}
template <typename Table>
void applyTexts(SettingsStore& store, const Table& table) {
  for (const TextDefault& d : table) store.setText(d.setting, d.text);
}

// Prompts are either one packed stream (the Latin languages) or stored byte
// for byte; the two flags of the store always say the same.
inline void setPackedPrompts(SettingsStore& store, bool packed) {
  store.set(Setting::packedPrompts, packed ? 1 : 0);
  store.set(Setting::byteForBytePrompts, packed ? 0 : 1);
}

}  // namespace kpps

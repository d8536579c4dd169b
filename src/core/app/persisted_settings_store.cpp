/*
 * Keeps the settings in an ordered map from name to a string-or-integer value. A setter replaces
 * any earlier value, whatever its type, and a getter answers only when the stored type is the one
 * asked for.
 */
#include "app/persisted_settings_store.h"

namespace kpps {

std::optional<std::string> MemorySettingsStore::getString(std::string_view name) const {
  const auto it = values_.find(name);
  // A name written with setInteger reads as nullopt here, not as its digits in text.
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

std::optional<int> MemorySettingsStore::getInteger(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
  return std::get<int>(it->second);
}

void MemorySettingsStore::setString(std::string_view name, std::string_view value) {
  // insert_or_assign also replaces a value of the other type, so after this getInteger on the same
  // name returns nullopt.
  values_.insert_or_assign(std::string(name), Value(std::string(value)));
}

void MemorySettingsStore::setInteger(std::string_view name, int value) {
  values_.insert_or_assign(std::string(name), Value(value));
}

// Erasing a name that is not stored does nothing.
void MemorySettingsStore::erase(std::string_view name) {
  const auto it = values_.find(name);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace kpps

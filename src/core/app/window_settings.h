#pragma once
// What the desktop window keeps between runs besides the communication
// settings: the codeplug files opened or saved last (File > Recent Files)
// and where the window was. Both live in the program's persisted settings,
// written only once there is something to keep.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/persisted_settings_store.h"

namespace kpps {

inline constexpr std::size_t kRecentFilesKept = 8;

// The recent files, newest first; never more than kRecentFilesKept, never
// an empty name or one name twice.
std::vector<std::string> readRecentFiles(const PersistedSettingsStore& store);
// Puts `path` first (moving it there when it is listed already) and drops
// the oldest beyond kRecentFilesKept.
void rememberRecentFile(PersistedSettingsStore& store, const std::string& path);
// Takes `path` off the list (a file that is no longer there).
void forgetRecentFile(PersistedSettingsStore& store, const std::string& path);

// The window's frame on the desktop.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// nullopt until a placement has been written, or when part of it is
// missing or the size is not positive.
std::optional<WindowPlacement> readWindowPlacement(const PersistedSettingsStore& store);
void writeWindowPlacement(PersistedSettingsStore& store, const WindowPlacement& placement);

}  // namespace kpps

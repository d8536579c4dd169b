#pragma once
// Where the desktop application keeps its persisted settings: the user's
// settings file, or the INI file named by KPPS_SETTINGS_FILE (tests and
// portable runs, so they never touch the user's own settings).
#include <memory>

#include <QString>

#include "app/persisted_settings_store.h"

namespace kpps {

inline constexpr char kSettingsFileVariable[] = "KPPS_SETTINGS_FILE";

std::unique_ptr<PersistedSettingsStore> openSettingsStore();

// The folder of the executable: the work files folder when none is set.
QString executableFolder();

}  // namespace kpps

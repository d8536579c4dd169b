/*
 * Opens the persisted settings store on the INI file named by the environment variable when that
 * is set and non-empty, otherwise on the store's default location.
 */
#include "settings_file.h"

#include <QCoreApplication>

#include "dialogs/qt_settings_store.h"

namespace kpps {

std::unique_ptr<PersistedSettingsStore> openSettingsStore() {
  const QString file = qEnvironmentVariable(kSettingsFileVariable);
  if (file.isEmpty()) return std::make_unique<QtSettingsStore>();
  return std::make_unique<QtSettingsStore>(file);
}

QString executableFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace kpps

/*
 * Builds the settings of a pager operation: backup folders from the environment, a port
 * configuration from stored defaults, and link settings that copy the serial line from a
 * communication configuration.
 */
#include "link/link_settings.h"

#include <cstdlib>

#include "files/backup_folder.h"

namespace kpps {
namespace fs = std::filesystem;

BackupFolders backupFoldersFor(const fs::path& exeFolder, std::string_view xdgDataHome, std::string_view home) {
  BackupFolders folders;
  if (const auto data = userDataFolder(xdgDataHome, home)) folders.pagerBackups = *data / kPagerBackupsFolderName;
  if (const auto write = chooseBackupFolder(exeFolder, xdgDataHome, home)) folders.writeBackups = *write;
  return folders;
}

BackupFolders backupFolders() {
  // An unset variable is passed on as an empty string, not a null pointer.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return backupFoldersFor(executableFolder(), xdg ? xdg : "", home ? home : "");
}

CommConfiguration portConfiguration(std::string_view portName, int bitRate) {
  CommSettings s;
  s.port = std::string(portName);
  s.bitRate = bitRate;
  // Parity, data size and stop bits come from the persisted values' defaults, as a first start
  // stores them.
  s.parityCode = persistedValueInfo(PersistedValue::Parity).defaultNumber;
  s.dataSizeCode = persistedValueInfo(PersistedValue::DataSize).defaultNumber;
  s.stopBitsCode = persistedValueInfo(PersistedValue::StopBits).defaultNumber;
  return configurationFrom(s, "");
}

LinkSettings linkSettingsFor(const CommConfiguration& comm, const BackupFolders& folders,
                             const LinkTimings& timings) {
  LinkSettings settings;
  settings.portName = comm.portName;
  settings.bitRate = unsigned(comm.bitRate);
  settings.parityCode = comm.parityCode;
  settings.dataSizeCode = comm.dataSizeCode;
  settings.stopBitsCode = comm.stopBitsCode;
  settings.timings = timings;
  // Either source can turn on the full storage wait, and neither can turn off the other's.
  settings.timings.fullStorageWait = timings.fullStorageWait || comm.fullStorageWait;
  settings.backupFolder = folders.pagerBackups;
  settings.legacyBackupFolder = folders.writeBackups;
  return settings;
}

}  // namespace kpps

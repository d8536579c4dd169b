#pragma once
// The settings of a pager operation, built in one place for the window and
// for kpps: the serial line and its rates from the communication settings,
// and the folders where programming keeps what it replaces.
#include <filesystem>
#include <string>
#include <string_view>

#include "app/comm_settings.h"
#include "link/link_timings.h"
#include "link/pager_link.h"

namespace kpps {

struct BackupFolders {
  std::filesystem::path pagerBackups;  // the pager's own codeplug, "<serial>_<time>.cp"
  std::filesystem::path writeBackups;  // "~writeBeforeCP.bak"
};

// For an executable folder and the environment's XDG_DATA_HOME and HOME:
// "~writeBeforeCP.bak" beside the executable when its folder is writable,
// otherwise in the per-user data folder; the pager's own codeplugs in
// "backups" under the per-user data folder. A folder that cannot be found
// stays empty, and nothing is kept there.
BackupFolders backupFoldersFor(const std::filesystem::path& exeFolder, std::string_view xdgDataHome,
                               std::string_view home);

// The same for this process.
BackupFolders backupFolders();

// A port named without stored settings (kpps --port): the line settings a
// first start stores, at `bitRate`.
CommConfiguration portConfiguration(std::string_view portName, int bitRate);

LinkSettings linkSettingsFor(const CommConfiguration& comm, const BackupFolders& folders,
                             const LinkTimings& timings = {});

}  // namespace kpps

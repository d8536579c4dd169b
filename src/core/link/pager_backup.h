#pragma once
// Before a pager is programmed, its own codeplug (from the verification
// read) is kept as a ".cp" file in the backups folder, named by the pager's
// serial number and the time: "<serial>_<YYYYMMDD-HHMMSS>.cp".
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "codeplug/codeplug_image.h"

namespace kpps {

// Writes the file; the path written, or nullopt when it could not be
// written (the folder is created when missing).
std::optional<std::filesystem::path> keepPagerBackup(const CodeplugImage& pagerImage,
                                                     const std::string& serialNumber, int memorySizeKB,
                                                     const std::filesystem::path& folder,
                                                     const std::tm& when);

// The file name for a serial number and time.
std::string pagerBackupName(const std::string& serialNumber, const std::tm& when);

}  // namespace kpps

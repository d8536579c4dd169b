#pragma once
// Before a pager is programmed, its own codeplug (from the verification
// read) is kept as a ".cp" file in the backups folder, named by the pager's
// serial number and the time: "<serial>_<YYYYMMDD-HHMMSS>.cp".
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "codeplug/codeplug.h"

namespace kpps {

// Writes codeplug.pagerReadImage with the codeplug file writer; the header
// carries the pager's memory size and the store's ideoLanguage. The path
// written, or nullopt when it could not be written (the folder is created
// when missing), with the reason in `reason` when given. Never throws.
std::optional<std::filesystem::path> keepPagerBackup(const Codeplug& codeplug, const std::filesystem::path& folder,
                                                     const std::tm& when, std::string* reason = nullptr);

// The file name for a serial number and time.
std::string pagerBackupName(const std::string& serialNumber, const std::tm& when);

}  // namespace kpps

#pragma once
// Where the backup files of each write go: the folder of the program's
// executable when it is writable (a portable copy), otherwise the per-user
// data folder "Kestra PPS" ($XDG_DATA_HOME, else ~/.local/share).
#include <filesystem>
#include <optional>
#include <string_view>

namespace kpps {

constexpr std::string_view kBackupBeforeWrite = "~writeBeforeCP.bak";
constexpr std::string_view kBackupAfterConversion = "~writeAfterCP.bak";
constexpr std::string_view kUserDataFolderName = "Kestra PPS";
constexpr std::string_view kPagerBackupsFolderName = "backups";

// The folder of the running executable (from /proc/self/exe); empty when it
// cannot be found.
std::filesystem::path executableFolder();

// The backup folder for an executable folder and the environment's
// XDG_DATA_HOME and HOME (empty when unset). The per-user folder is created
// when missing; nullopt when no folder can be found or created.
std::optional<std::filesystem::path> chooseBackupFolder(const std::filesystem::path& exeFolder,
                                                        std::string_view xdgDataHome,
                                                        std::string_view home);

// The per-user data folder "Kestra PPS" for XDG_DATA_HOME (ignored unless
// absolute) and HOME, not created; nullopt when neither gives one.
std::optional<std::filesystem::path> userDataFolder(std::string_view xdgDataHome, std::string_view home);

// The same with the process's environment.
std::optional<std::filesystem::path> backupFolder(const std::filesystem::path& exeFolder);

}  // namespace kpps

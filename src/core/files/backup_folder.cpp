/*
 * Picks the folder for write backups. The executable's folder is used when it is an existing
 * writable directory. Otherwise a per-user data folder is built from XDG_DATA_HOME or HOME,
 * created when missing and checked for write access again. backupFolder only reads the environment
 * and hands the strings to chooseBackupFolder.
 */
#include "files/backup_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kpps {
namespace fs = std::filesystem;

fs::path executableFolder() {
  std::error_code ec;
  // The error-code overload turns a missing /proc link into an empty path instead of an exception.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

namespace {
bool isWritableFolder(const fs::path& folder) {
  std::error_code ec;
  // An empty path or a non-directory fails before access() checks the process's write permission
  // on the folder.
  return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}
}  // namespace

std::optional<fs::path> userDataFolder(std::string_view xdgDataHome, std::string_view home) {
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / kUserDataFolderName;
  if (!home.empty()) return fs::path(home) / ".local" / "share" / kUserDataFolderName;
  return std::nullopt;
}

std::optional<fs::path> chooseBackupFolder(const fs::path& exeFolder, std::string_view xdgDataHome,
                                           std::string_view home) {
  if (isWritableFolder(exeFolder)) return exeFolder;
  const auto folder = userDataFolder(xdgDataHome, home);
  if (!folder) return std::nullopt;
  std::error_code ec;
  // A creation error is ignored on purpose: the writable check below decides, so a folder that
  // already exists passes too.
  fs::create_directories(*folder, ec);
  if (!isWritableFolder(*folder)) return std::nullopt;
  return folder;
}

std::optional<fs::path> backupFolder(const fs::path& exeFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Unset variables become empty strings, which userDataFolder treats as absent.
  return chooseBackupFolder(exeFolder, xdg ? xdg : "", home ? home : "");
}

}  // namespace kpps

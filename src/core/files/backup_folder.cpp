#include "files/backup_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kpps {
namespace fs = std::filesystem;

fs::path executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

namespace {
bool isWritableFolder(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}
}  // namespace

std::optional<fs::path> chooseBackupFolder(const fs::path& exeFolder, std::string_view xdgDataHome,
                                           std::string_view home) {
  if (isWritableFolder(exeFolder)) return exeFolder;

  // A relative XDG_DATA_HOME is invalid and ignored.
  fs::path dataHome;
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
    dataHome = fs::path(xdgDataHome);
  else if (!home.empty())
    dataHome = fs::path(home) / ".local" / "share";
  else
    return std::nullopt;

  const fs::path folder = dataHome / kUserDataFolderName;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!isWritableFolder(folder)) return std::nullopt;
  return folder;
}

std::optional<fs::path> backupFolder(const fs::path& exeFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return chooseBackupFolder(exeFolder, xdg ? xdg : "", home ? home : "");
}

}  // namespace kpps

/*
 * Reads small text files whole, replaces them in a way that leaves either the old or the new file,
 * and words why a read or write would fail. replaceFileWith resolves symbolic links with
 * replacedFile and sweeps old temporaries from the folder. It then writes through writeAll into a
 * mkstemp file beside the target, copies the mode and owner, syncs, renames over the target and
 * syncs the folder. whyCannotRead and whyCannotWrite check the same conditions with stat and
 * access, and fall back to a plain text when no check explains the failure.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kpps {
namespace fs = std::filesystem;

std::optional<std::string> readTextFile(const fs::path& path) {
  std::error_code ec;
  // This is also false for a missing path or a stat error, so ec needs no separate check here.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  // The size cap is tested before any byte is read; file_size reports its failure through ec
  // instead of throwing.
  if (ec || size > kMaxTextFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only a read error counts as failure; reaching the end of the file is the normal way the copy
  // stops.
  if (in.bad()) return std::nullopt;
  return text;
}

namespace {

// Loops because write may take fewer bytes than asked. An interrupted call is retried, and a
// zero-byte write returns false so the loop cannot spin.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The permission bits the new file gets: the existing target's, or what a
// plain create would give under the process's umask.
mode_t permissionsFor(const fs::path& path) {
  struct stat st {};
  // The mask keeps the permission, set-ID and sticky bits and drops the file type bits.
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  // The umask can only be read by setting it, so the old mask is put back at once; with a umask of
  // 022 the result is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace {

// Temporaries are named ".<name>.kpps-XXXXXX" beside their target.
constexpr std::string_view kTempMarker = ".kpps-";
constexpr auto kStaleTempAge = std::chrono::minutes(10);  // no write takes this long

void removeStaleTemporaries(const fs::path& folder) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t marker = name.rfind(kTempMarker);
    // A match looks like ".notes.txt.kpps-a1B2c3": it starts with a dot and has exactly six
    // characters after the marker, as mkstemp leaves them.
    if (name.front() != '.' || marker == std::string::npos || name.size() != marker + kTempMarker.size() + 6) continue;
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const auto written = it->last_write_time(entryError);
    // Younger temporaries are left alone because they may belong to a write still under way.
    if (!entryError && now - written > kStaleTempAge) fs::remove(it->path(), entryError);
  }
}

// The file a write replaces: the final target of a symbolic link.
fs::path replacedFile(const fs::path& path) {
  std::error_code ec;
  fs::path target = path;
  // The 40-hop cap stops a link cycle; the path reached at the cap, or at a read error, is
  // returned as it stands.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    // A relative link target is taken relative to the folder holding the link.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFileWith(const fs::path& requested, std::string_view text) {
  // The rename must land on the final file; renaming over the link itself would turn the link into
  // a plain file.
  const fs::path path = replacedFile(requested);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  removeStaleTemporaries(folder);
  // Appended piece by piece: GCC 12 at -O3 wrongly warns (-Wrestrict) on "." + name.
  std::string tempName = ".";
  tempName += path.filename().string();
  tempName += kTempMarker;
  tempName += "XXXXXX";
  std::string temp = (folder / tempName).string();
  // mkstemp fills in the XXXXXX inside temp's own buffer, which is why temp is a mutable string;
  // the file starts with mode 0600.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;

  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  // The mode is set on the open descriptor before the rename, so the target never appears with the
  // temporary's 0600 bits.
  bool ok = writeAll(fd, text) && ::fchmod(fd, permissionsFor(path)) == 0;
  // The owner stays where the process may give it (as root, or its own group).
  if (ok && existed && ::fchown(fd, old.st_uid, old.st_gid) != 0) ::fchmod(fd, permissionsFor(path) & 0777);
  ok = ok && ::fsync(fd) == 0;
  // close is evaluated before ok, so the descriptor is closed even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  // The rename stays within one folder, so a reader sees either the old file or the new one,
  // whole.
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself durable; a failure of that sync is not reported.
  syncFolder(folder);
  return true;
}

namespace {

std::string folderProblem(const fs::path& path, int access) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::access(folder.c_str(), access) == 0) return {};
  return std::string(std::strerror(errno)) + " (the folder " + folder.string() + ")";
}

}  // namespace

std::string whyCannotRead(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // EACCES from stat means a folder on the way cannot be searched, so the parent's search
    // permission is tested.
    if (errno == EACCES) return folderProblem(path, X_OK);
    return std::strerror(errno);
  }
  if (S_ISDIR(st.st_mode)) return "is a folder";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (std::size_t(st.st_size) > kMaxTextFileBytes) return "file too large";
  if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return "cannot be read";
}

std::string whyCannotWrite(const fs::path& requested) {
  struct stat st {};
  // stat follows links, so a link to a folder also counts as a folder.
  if (::stat(requested.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "is a folder";
  // lstat looks at the link itself; ENOENT is accepted because a write creates a missing file.
  if (::lstat(requested.c_str(), &st) != 0 && errno != ENOENT) return std::strerror(errno);
  // ELOOP from stat reports a link cycle or a chain that is too long.
  if (::stat(requested.c_str(), &st) != 0 && errno == ELOOP) return std::strerror(errno);
  const fs::path path = replacedFile(requested);
  // The 7 is the leading dot plus six X's, so this is the temporary's name length: a 240-character
  // name gives 240 + 6 + 7 = 253, within a NAME_MAX of 255.
  if (path.filename().string().size() + kTempMarker.size() + 7 > NAME_MAX) return std::strerror(ENAMETOOLONG);
  if (std::string folder = folderProblem(path, W_OK | X_OK); !folder.empty()) return folder;
  return "cannot be written";
}

}  // namespace kpps

#pragma once
// Whole-file reading and replacing for the program's small text files.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kpps {

// Files larger than this are not read: no codeplug file comes near it.
constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

// The file's bytes, or nullopt when it cannot be opened, is not a regular
// file or is larger than kMaxTextFileBytes.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// Writes `text` to a temporary file in the target's folder and renames it
// over the target, so that a failure never leaves a half-written file and
// never destroys the file that was there. A symbolic link is followed: its
// target is replaced and the link stays. An existing target keeps its
// permission bits and, where the process may, its owner. The folder is
// synced after the rename, and temporaries that an earlier, killed write
// left in it are removed. Returns false (and leaves no temporary behind)
// on failure.
bool replaceFileWith(const std::filesystem::path& path, std::string_view text);

// Why a file cannot be read or written, as a short text for a message
// ("is a folder", "permission denied on the folder", "too many levels of
// symbolic links", "file name too long", "file too large").
std::string whyCannotRead(const std::filesystem::path& path);
std::string whyCannotWrite(const std::filesystem::path& path);

}  // namespace kpps

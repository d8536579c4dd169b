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
// never destroys the file that was there. An existing target keeps its
// permission bits. Returns false (and leaves no temporary behind) on failure.
bool replaceFileWith(const std::filesystem::path& path, std::string_view text);

}  // namespace kpps

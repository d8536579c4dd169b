/*
 * Keeps the recent-files list and the window frame in the persisted store as separately named
 * values: "Recent File 1" onwards for the list and four integers for the frame. Each list change
 * reads the whole list, edits it in memory and writes every position back, so the stored order
 * follows the list. The frame reads back only when all four integers are present and the size is
 * positive.
 */
#include "app/window_settings.h"

#include <algorithm>

namespace kpps {
namespace {

// One value per list position: "Recent File 1" is the newest.
std::string recentFileName(std::size_t position) { return "Recent File " + std::to_string(position + 1); }

constexpr std::string_view kLeft = "Window Left";
constexpr std::string_view kTop = "Window Top";
constexpr std::string_view kWidth = "Window Width";
constexpr std::string_view kHeight = "Window Height";

void writeRecentFiles(PersistedSettingsStore& store, const std::vector<std::string>& files) {
  // Positions past the list are emptied, so a shorter list leaves no old names behind.
  for (std::size_t i = 0; i < kRecentFilesKept; ++i) {
    const std::string name = recentFileName(i);
    // An empty name is written only over a stored non-empty one, so a store without recent-file
    // values does not gain empty ones.
    if (i < files.size())
      store.setString(name, files[i]);
    else if (store.getString(name).value_or("") != "")
      store.setString(name, "");
  }
}

}  // namespace

std::vector<std::string> readRecentFiles(const PersistedSettingsStore& store) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < kRecentFilesKept; ++i) {
    const std::optional<std::string> path = store.getString(recentFileName(i));
    // Empty positions and repeated names are skipped, so stored A, "", A, B reads as [A, B].
    if (path && !path->empty() && std::find(files.begin(), files.end(), *path) == files.end()) files.push_back(*path);
  }
  return files;
}

void rememberRecentFile(PersistedSettingsStore& store, const std::string& path) {
  if (path.empty()) return;
  std::vector<std::string> files = readRecentFiles(store);
  // Removing the path first moves it to the front instead of listing it twice: [A, B, C] with B
  // gives [B, A, C].
  std::erase(files, path);
  files.insert(files.begin(), path);
  // A ninth name drops the oldest one off the end.
  if (files.size() > kRecentFilesKept) files.resize(kRecentFilesKept);
  writeRecentFiles(store, files);
}

void forgetRecentFile(PersistedSettingsStore& store, const std::string& path) {
  std::vector<std::string> files = readRecentFiles(store);
  // The store is written only when the path was listed, so forgetting an unlisted file changes
  // nothing.
  if (std::erase(files, path) > 0) writeRecentFiles(store, files);
}

std::optional<WindowPlacement> readWindowPlacement(const PersistedSettingsStore& store) {
  const auto x = store.getInteger(kLeft), y = store.getInteger(kTop);
  const auto width = store.getInteger(kWidth), height = store.getInteger(kHeight);
  // Any missing value, or a width or height of 0 or less, gives nullopt rather than a partial
  // frame.
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return WindowPlacement{*x, *y, *width, *height};
}

void writeWindowPlacement(PersistedSettingsStore& store, const WindowPlacement& placement) {
  store.setInteger(kLeft, placement.x);
  store.setInteger(kTop, placement.y);
  store.setInteger(kWidth, placement.width);
  store.setInteger(kHeight, placement.height);
}

}  // namespace kpps

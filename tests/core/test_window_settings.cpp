// The window's recent files and placement as they persist between runs.
#include <gtest/gtest.h>

#include "app/window_settings.h"

namespace kpps {
namespace {

using Files = std::vector<std::string>;

// Names like "/c/1.cp" for each number from `from` to `to`, both ends included.
Files numbered(int from, int to) {
  Files files;
  for (int i = from; i <= to; ++i) files.push_back("/c/" + std::to_string(i) + ".cp");
  return files;
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
  struct Case {
    const char* what;
    Files before;  // newest first
    std::string opened;
    Files after;
  };
  const Case cases[] = {
      {"first file", {}, "/c/a.cp", {"/c/a.cp"}},
      {"a new file goes first", {"/c/a.cp", "/c/b.cp"}, "/c/n.cp", {"/c/n.cp", "/c/a.cp", "/c/b.cp"}},
      {"a listed file moves first", {"/c/a.cp", "/c/b.cp", "/c/c.cp"}, "/c/c.cp", {"/c/c.cp", "/c/a.cp", "/c/b.cp"}},
      {"the oldest drops off", numbered(1, 8), "/c/n.cp", [] {
         Files f = numbered(1, 7);
         f.insert(f.begin(), "/c/n.cp");
         return f;
       }()},
      {"an empty name is not kept", {"/c/a.cp"}, "", {"/c/a.cp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySettingsStore store;
    // Each remember puts its file first, so the list is built oldest first; the assertion confirms
    // that the starting list is as intended.
    for (auto it = c.before.rbegin(); it != c.before.rend(); ++it) rememberRecentFile(store, *it);
    ASSERT_EQ(readRecentFiles(store), c.before);
    rememberRecentFile(store, c.opened);
    EXPECT_EQ(readRecentFiles(store), c.after);
  }
}

TEST(RecentFiles, ForgettingLeavesNoGapAndNoOldName) {
  MemorySettingsStore store;
  // Remembered in the order 1, 2, 3, so the list reads 3, 2, 1.
  for (const std::string& f : numbered(1, 3)) rememberRecentFile(store, f);  // 3, 2, 1
  forgetRecentFile(store, "/c/2.cp");
  EXPECT_EQ(readRecentFiles(store), (Files{"/c/3.cp", "/c/1.cp"}));
  // Forgetting a name that is not listed leaves the list unchanged.
  forgetRecentFile(store, "/c/9.cp");  // not listed
  EXPECT_EQ(readRecentFiles(store), (Files{"/c/3.cp", "/c/1.cp"}));
}

TEST(RecentFiles, HandEditedSettingsAreReadSafely) {
  MemorySettingsStore store;
  store.setString("Recent File 1", "/c/a.cp");
  store.setString("Recent File 2", "");
  store.setString("Recent File 3", "/c/a.cp");
  store.setInteger("Recent File 4", 7);
  store.setString("Recent File 5", "/c/b.cp");
  store.setString("Recent File 9", "/c/beyond.cp");
  // Reading skips the empty slot, the integer and the duplicate, keeps reading past the gaps to
  // slot 5, and ignores slot 9 beyond the eight slots.
  EXPECT_EQ(readRecentFiles(store), (Files{"/c/a.cp", "/c/b.cp"}));
}

TEST(WindowPlacement, KeptAndOnlyWhole) {
  MemorySettingsStore store;
  EXPECT_EQ(readWindowPlacement(store), std::nullopt);
  // A negative left edge must survive the round trip.
  writeWindowPlacement(store, {-20, 35, 900, 640});  // a frame may start left of the screen
  EXPECT_EQ(readWindowPlacement(store), (WindowPlacement{-20, 35, 900, 640}));

  // Copies of the complete store: a placement missing any one value, or one with a zero width,
  // reads as absent.
  MemorySettingsStore partial = store;
  partial.erase("Window Height");
  EXPECT_EQ(readWindowPlacement(partial), std::nullopt);
  MemorySettingsStore empty = store;
  empty.setInteger("Window Width", 0);
  EXPECT_EQ(readWindowPlacement(empty), std::nullopt);
}

}  // namespace
}  // namespace kpps

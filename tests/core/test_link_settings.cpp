// The settings of a pager operation as the window and kpps build them: the
// line from the communication settings and the two backup folders.
#include <gtest/gtest.h>

#include "file_test_support.h"
#include "link/link_settings.h"

namespace kpps {
namespace {

using test::ScratchFolder;
namespace fs = std::filesystem;

// The four cases trace how backupFoldersFor falls back. A writable executable folder is itself the
// write backup folder. One the program cannot write to sends write backups to the data folder.
// With the XDG value empty, the data folder is built from HOME under .local/share. With both
// empty, both folders come back as empty paths. In each case with a data folder, pager backups sit
// in its "backups" subfolder.
TEST(LinkSettings, BackupFoldersByExecutableFolderAndEnvironment) {
  ScratchFolder scratch;
  const fs::path exe = scratch / "bin";
  fs::create_directory(exe);
  const std::string xdg = (scratch / "xdg").string();
  const std::string home = (scratch / "home").string();
  const fs::path xdgData = scratch / "xdg" / "Kestra PPS";
  const fs::path homeData = scratch / "home" / ".local" / "share" / "Kestra PPS";

  struct Case {
    const char* what;
    fs::path exeFolder;
    std::string xdg, home;
    fs::path pagerBackups, writeBackups;
  };
  const Case cases[] = {
      {"writable executable folder", exe, xdg, home, xdgData / "backups", exe},
      // A folder the program cannot write to (here: one that is not there).
      {"executable folder not writable", scratch / "missing", xdg, home, xdgData / "backups", xdgData},
      {"HOME only", scratch / "missing", "", home, homeData / "backups", homeData},
      {"no data folder", scratch / "missing", "", "", {}, {}},
  };
  for (const Case& c : cases) {
    // The loop runs one test body for all four cases, so the trace labels any failure with its
    // case.
    SCOPED_TRACE(c.what);
    const BackupFolders folders = backupFoldersFor(c.exeFolder, c.xdg, c.home);
    EXPECT_EQ(folders.pagerBackups, c.pagerBackups);
    EXPECT_EQ(folders.writeBackups, c.writeBackups);
  }
}

TEST(LinkSettings, LineAndFoldersGoIntoTheLinkSettings) {
  CommConfiguration comm;
  comm.portName = "/dev/ttyUSB3";
  comm.bitRate = 19200;
  comm.parityCode = 2;
  comm.dataSizeCode = 2;
  comm.stopBitsCode = 1;
  LinkTimings timings;
  // Only this one timing differs from its default, so the check below shows the timings pass
  // through as given.
  timings.storeCompletion4096 = Millis{150};
  // The braced pair fills BackupFolders in order: the first path ends up as backupFolder and the
  // second as legacyBackupFolder.
  const LinkSettings s = linkSettingsFor(comm, {"/data/backups", "/opt/kpps"}, timings);
  EXPECT_EQ(s.portName, "/dev/ttyUSB3");
  EXPECT_EQ(s.bitRate, 19200u);
  EXPECT_EQ(s.parityCode, 2);
  EXPECT_EQ(s.dataSizeCode, 2);
  EXPECT_EQ(s.stopBitsCode, 1);
  EXPECT_EQ(s.timings.storeCompletion4096, Millis{150});
  EXPECT_EQ(s.backupFolder, fs::path("/data/backups"));
  EXPECT_EQ(s.legacyBackupFolder, fs::path("/opt/kpps"));
  // Settings built this way are never marked as coming from service mode.
  EXPECT_FALSE(s.fromServiceMode);
}

TEST(LinkSettings, PortWithoutStoredSettingsTakesTheFirstStartLine) {
  // For a port with no stored settings, the line is eight data bits, no parity and one stop bit at
  // the given rate. The configured rate command is the one configuredRateCommandFor derives from
  // that rate.
  const CommConfiguration comm = portConfiguration("/tmp/pager", 38400);
  EXPECT_EQ(comm.portName, "/tmp/pager");
  EXPECT_EQ(comm.bitRate, 38400);
  EXPECT_EQ(comm.parityCode, 0);    // none
  EXPECT_EQ(comm.dataSizeCode, 3);  // eight bits
  EXPECT_EQ(comm.stopBitsCode, 0);  // one
  EXPECT_EQ(comm.configuredRateCommand, configuredRateCommandFor(38400));
}

}  // namespace
}  // namespace kpps

/*
 * Checks how the stored communication settings are read, defaulted and written, how the setup
 * dialog's list items map to stored codes and to the live configuration, how port names are parsed
 * and given the device path prefix, and the rules of the software and pager password prompts.
 * Settings pass from a MemorySettingsStore through readCommSettings into configurationFrom, which
 * builds the live configuration; openSetup and applySetup turn store and live configuration into
 * dialog choices and back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/comm_settings.h"
#include "app/comm_setup.h"
#include "link/link_settings.h"
#include "link/pager_password.h"
#include "app/password_prompt.h"
#include "common/password_scrambler.h"
#include "scripted_operator.h"

namespace kpps {
namespace {

// Passed as the executable's folder; an empty stored work-files path resolves to it.
constexpr std::string_view kExeFolder = "/opt/kestra-pps";

TEST(CommSettings, FirstStartWritesEveryDefault) {
  MemorySettingsStore store;
  // Reading from an empty store writes all eight defaults back into it.
  const CommSettings s = readCommSettings(store);

  EXPECT_EQ(store.values().size(), 8u);
  EXPECT_EQ(store.getString("Port"), "COM1");
  EXPECT_EQ(store.getInteger("BaudRate"), 4800);
  EXPECT_EQ(store.getInteger("Parity"), 0);
  EXPECT_EQ(store.getInteger("DataSize"), 3);
  EXPECT_EQ(store.getInteger("StopBits"), 0);
  EXPECT_EQ(store.getString("Software Password"), "");
  EXPECT_EQ(store.getString("WorkFiles Path"), "");
  EXPECT_EQ(store.getInteger("Full Storage Wait"), 0);
  // Field order: port, bit rate, parity, data size, stop bits, software password, work-files path,
  // full storage wait.
  EXPECT_EQ(s, (CommSettings{"COM1", 4800, 0, 3, 0, "", "", false}));

  // No password stored: the prompt is not shown and the program goes on.
  bool asked = false;
  // With an empty stored password, the prompt callback is never called and the result is 0.
  EXPECT_EQ(startupPasswordResult(s.softwarePassword, [&] { asked = true; return -1; }), 0);
  EXPECT_FALSE(asked);

  const CommConfiguration live = configurationFrom(s, kExeFolder);
  // A rate of 4800 maps to the 0xAA rate command.
  EXPECT_EQ(live.configuredRateCommand, 0xAA);
  EXPECT_EQ(live.workFilesFolder, kExeFolder);
}

TEST(CommSettings, MissingValuesOfAnExistingKeyGetDefaultsOthersAreKept) {
  MemorySettingsStore store;
  store.setString("Port", "COM7");
  store.setInteger("Parity", 2);
  store.setString("StopBits", "two");  // unreadable as a number: rewritten
  const CommSettings s = readCommSettings(store, kSetupFirstUseBitRate);

  EXPECT_EQ(s.port, "COM7");
  EXPECT_EQ(s.parityCode, 2);
  EXPECT_EQ(s.stopBitsCode, 0);
  EXPECT_EQ(store.getInteger("StopBits"), 0);
  // The key existed, so the setup dialog's first-use rate does not apply.
  EXPECT_EQ(s.bitRate, 4800);
  EXPECT_EQ(store.values().size(), 8u);
}

TEST(CommSettings, SetupOnAMissingKeyCreatesItWith57600) {
  MemorySettingsStore store;
  CommConfiguration live;
  live.portName = "COM1";
  const SetupChoices c = openSetup(store, live, kExeFolder);
  // A missing BaudRate key is created at 57600, which selects list item 0.
  EXPECT_EQ(store.getInteger("BaudRate"), 57600);
  EXPECT_EQ(c.bitRateItem, 0);
  EXPECT_EQ(c.dataBitsItem, 3);
  EXPECT_EQ(c.archPath, kExeFolder);  // empty stored path shows the executable's folder
}

TEST(CommSettings, WriteReadRoundTripScramblesThePassword) {
  MemorySettingsStore store;
  const CommSettings written{"\\\\.\\COM12", 19200, 1, 2, 1, "OPEN 5ESAME", "/home/dealer/codeplugs"};
  writeCommSettings(store, written);
  // The password is stored scrambled, and reading it back unscrambles it, so the whole structure
  // compares equal.
  EXPECT_EQ(store.getString("Software Password"), scramblePassword("OPEN 5ESAME"));
  EXPECT_EQ(readCommSettings(store), written);
}

TEST(CommSettings, RateCommandAndListItemOfEachBitRate) {
  struct Case {
    int bitRate;
    Byte command;
    int item;
  };
  const Case cases[] = {
      {57600, 0xA8, 0}, {38400, 0xA6, 1}, {19200, 0xA4, 2}, {9600, 0xA2, 3},
      {4800, 0xAA, 4},  {2400, 0xA8, 4},  {0, 0xA8, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(configuredRateCommandFor(c.bitRate), c.command) << c.bitRate;
    EXPECT_EQ(bitRateItemFor(c.bitRate), c.item) << c.bitRate;
  }
  const std::pair<int, int> itemRates[] = {{0, 57600}, {1, 38400}, {2, 19200}, {3, 9600},
                                           {4, 4800},  {5, 4800},  {-1, 4800}};
  for (const auto& [item, rate] : itemRates) EXPECT_EQ(bitRateOfItem(item), rate) << item;
}

TEST(CommSetup, PortNamesOfEntriesAndDevicePaths) {
  struct EntryCase {
    std::string_view entry, port;
  };
  const EntryCase entries[] = {
      {"USB Serial Port (COM3)", "COM3"},
      {"Communications Port (COM12)", "COM12"},
      {"Adapter (v2) (COM4)", "COM4"},
      {"ttyUSB0 (/dev/ttyUSB0)", "/dev/ttyUSB0"},
      {"/dev/pts/3", "/dev/pts/3"},
      {"COM3", "COM3"},
  };
  // The last parenthesised part is the port name, even after an earlier pair of parentheses; an
  // entry without one is already the name.
  for (const auto& c : entries) EXPECT_EQ(portNameOfEntry(c.entry), c.port) << c.entry;

  struct PathCase {
    std::string_view chosen, stored;
  };
  const PathCase paths[] = {
      {"COM1", "COM1"},
      {"COM12", "\\\\.\\COM12"},
      {"\\\\.\\COM12", "\\\\.\\COM12"},
      {"/dev/pts/3", "/dev/pts/3"},
      {"", ""},
  };
  for (const auto& c : paths) {
    EXPECT_EQ(withDevicePath(c.chosen), c.stored) << c.chosen;
    EXPECT_EQ(withoutDevicePath(c.stored), withoutDevicePath(c.chosen)) << c.chosen;
  }

  const std::vector<std::string> list{"Bluetooth (COM5)", "USB Serial Port (COM3)", "Modem (COM3)"};
  // The first of the two entries for COM3 wins, and a port that is not listed gives nullopt.
  EXPECT_EQ(entryForPort(list, "COM3"), 1u);
  EXPECT_EQ(entryForPort(list, "COM9"), std::nullopt);
}

struct CommSetupApply : ::testing::Test {
  MemorySettingsStore store;
  CommConfiguration live;
  // Each test starts from the live configuration built from the defaults written to a fresh store.
  void SetUp() override { live = configurationFrom(readCommSettings(store), kExeFolder); }
};

TEST_F(CommSetupApply, ApplyStoresLongPortNamesWithTheDevicePathAndReopensWithout) {
  SetupChoices c = openSetup(store, live, kExeFolder);
  EXPECT_EQ(c.portName, "COM1");
  c.portName = "COM12";
  c.bitRateItem = 2;
  c.parityItem = 2;
  c.dataBitsItem = 2;
  c.stopBitsItem = 1;
  c.softwarePassword = "PW";
  c.fullStorageWait = true;
  applySetup(store, c, live, kExeFolder);

  EXPECT_EQ(store.getString("Port"), "\\\\.\\COM12");
  // Item 2 is stored as 19200, and the live configuration gets the matching 0xA4 command.
  EXPECT_EQ(store.getInteger("BaudRate"), 19200);
  EXPECT_EQ(store.getInteger("Parity"), 2);
  EXPECT_EQ(store.getInteger("DataSize"), 2);
  EXPECT_EQ(store.getInteger("StopBits"), 1);
  EXPECT_EQ(store.getInteger("Full Storage Wait"), 1);
  EXPECT_EQ(live, (CommConfiguration{"\\\\.\\COM12", 19200, 2, 2, 1, 0xA4, std::string(kExeFolder), true}));
  // Full storage wait reaches the link timings built from the live configuration.
  EXPECT_TRUE(linkSettingsFor(live, {}).timings.fullStorageWait);

  const SetupChoices reopened = openSetup(store, live, kExeFolder);
  // The stored name carries the device path prefix, but the dialog shows it without it.
  EXPECT_EQ(reopened.portName, "COM12");
  EXPECT_EQ(reopened.softwarePassword, "PW");
  EXPECT_EQ(reopened, (SetupChoices{"COM12", 2, 2, 2, 1, "PW", std::string(kExeFolder), true}));
}

TEST_F(CommSetupApply, ApplyWithAnEmptyArchivePathStoresTheExecutablesFolder) {
  SetupChoices c = openSetup(store, live, kExeFolder);
  c.archPath.clear();
  applySetup(store, c, live, kExeFolder);
  EXPECT_EQ(store.getString("WorkFiles Path"), kExeFolder);
}

TEST_F(CommSetupApply, DefaultThenCancelChangesOnlyTheRateCommand) {
  const auto before = store.values();
  SetupChoices c = openSetup(store, live, kExeFolder);
  // The defaults select the 57600, no parity, 8 data bits and 1 stop bit items, and also switch
  // the live rate command to 57600's 0xA8.
  selectSetupDefaults(c, live);
  EXPECT_EQ(c.bitRateItem, 0);
  EXPECT_EQ(c.parityItem, 0);
  EXPECT_EQ(kDataBitsItems[static_cast<std::size_t>(c.dataBitsItem)], "8");
  EXPECT_EQ(c.stopBitsItem, 0);
  // Cancel writes nothing; the next operation still announces 57600.
  EXPECT_EQ(store.values(), before);
  EXPECT_EQ(live.configuredRateCommand, 0xA8);
  // The live bit rate stays at 4800, since nothing was applied.
  EXPECT_EQ(live.bitRate, 4800);
}

TEST_F(CommSetupApply, StoredCodesOffTheListSelectTheDefaultItem) {
  store.setInteger("Parity", 7);
  store.setInteger("DataSize", -1);
  store.setInteger("StopBits", 2);
  const SetupChoices c = openSetup(store, live, kExeFolder);
  // Stored codes off the lists select the default item of each list.
  EXPECT_EQ(c.parityItem, 0);
  EXPECT_EQ(c.dataBitsItem, 3);
  EXPECT_EQ(c.stopBitsItem, 0);
}

TEST(PasswordPrompt, SoftwarePasswordCheck) {
  test::ScriptedOperator op;
  EXPECT_EQ(checkSoftwarePassword("KESTRA", "KESTRA", op), 0);
  EXPECT_TRUE(op.messages.empty());
  // A wrong or empty password gives -105 and shows one message each time; the correct one shows
  // none.
  EXPECT_EQ(checkSoftwarePassword("KESTR", "KESTRA", op), -105);
  EXPECT_EQ(checkSoftwarePassword("", "KESTRA", op), -105);
  EXPECT_EQ(op.messages, (std::vector<int>{-105, -105}));

  // Typed in lower case, the edit turns it upper case before the compare.
  EXPECT_EQ(checkSoftwarePassword(passwordInUpperCase("kestra 1"), "KESTRA 1", op), 0);

  int prompts = 0;
  // With a stored password, the prompt runs once and its result is returned unchanged.
  EXPECT_EQ(startupPasswordResult("KESTRA", [&] { ++prompts; return -105; }), -105);
  EXPECT_EQ(prompts, 1);
}

TEST(PasswordPrompt, TextsAndCharacters) {
  EXPECT_EQ(passwordPromptTexts(PasswordPromptMode::SoftwarePassword).caption, "SOFTWARE PASSWORD");
  EXPECT_EQ(passwordPromptTexts(PasswordPromptMode::SoftwarePassword).label, "Enter Software Password");
  EXPECT_EQ(passwordPromptTexts(PasswordPromptMode::PagerPassword).caption, "PASSWORD");
  EXPECT_EQ(passwordPromptTexts(PasswordPromptMode::PagerPassword).label, "Enter Current Password");
  EXPECT_EQ(passwordPromptTexts(PasswordPromptMode::PagerPassword, true).label, "Enter New Password");
  for (char c : std::string_view("AZ09 ")) EXPECT_TRUE(isPasswordCharacter(c)) << c;
  // Only capital letters, digits and the space are accepted.
  for (char c : std::string_view("az!-_\t\xC4")) EXPECT_FALSE(isPasswordCharacter(c)) << c;
}

TEST(PasswordPrompt, PagerPasswordIsPaddedToTenAndScrambled) {
  // The password is padded with spaces to ten characters before scrambling.
  const auto bytes = pagerPasswordBytes("AB1");
  const std::string expected = scramblePassword("AB1       ");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

}  // namespace
}  // namespace kpps

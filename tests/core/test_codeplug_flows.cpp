// The load, save and backup flows, the backup folder and file replacement.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/backup_folder.h"
#include "files/codeplug_file.h"
#include "files/srecord_writer.h"
#include "common/text_file.h"
#include "file_test_support.h"

namespace kpps {
namespace {

using test::RecordingOperator;
using test::sampleCodeplug;
using test::ScratchFolder;

// A codeplug that already holds something, to see that failures keep it.
Codeplug editedCodeplug() {
  // A type 152 sample with a power-up prompt set, so any part of a refused load that reached the
  // caller's codeplug would show in the comparison.
  Codeplug codeplug = sampleCodeplug(152, 1, 8);
  codeplug.store.setText(Setting::powerUpPrompt, "HELLO");
  return codeplug;
}

// Image, legacy image and store are the three parts a load, save or backup could change.
void expectUnchanged(const Codeplug& now, const Codeplug& before) {
  EXPECT_EQ(now.image, before.image);
  EXPECT_EQ(now.legacyImage, before.legacyImage);
  EXPECT_EQ(now.store, before.store);
}

// Codes of the messages the operator was shown, in the order they were shown.
std::vector<int> shownCodes(const RecordingOperator& op) {
  std::vector<int> codes;
  for (const auto& s : op.shown) codes.push_back(s.code);
  return codes;
}

// Sorted, so the comparison does not depend on directory order; any temporary file left by a write
// shows up here.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LoadCodeplug, LoadsNewerLayouts) {
  ScratchFolder folder;
  for (int type : {145, 147, 152, 158, 177}) {
    SCOPED_TRACE(type);
    const Codeplug file = sampleCodeplug(type, 0, 32);
    test::writeBytes(folder / "in.cp", codeplugFileText(file));
    Codeplug codeplug = editedCodeplug();
    RecordingOperator op;
    // Loading into an edited codeplug must replace it entirely and show no message.
    ASSERT_EQ(loadCodeplug(codeplug, folder / "in.cp", op), Result::Ok);
    EXPECT_TRUE(op.shown.empty());
    EXPECT_EQ(codeplug.image, file.image);
    EXPECT_EQ(codeplug.store.get(Setting::pagerType), type);
    // The header's facts survive the reset to defaults.
    EXPECT_EQ(codeplug.store.get(Setting::ideoLanguage), 0);
    // 32 is the memory size given to sampleCodeplug above, so it comes from the file and not from
    // the defaults.
    EXPECT_EQ(codeplug.store.get(Setting::memorySizeKB), 32);
    EXPECT_EQ(codeplug.store.get(Setting::maildropMemory), 1);
  }
}

TEST(LoadCodeplug, RefusalsLeaveTheCodeplugUntouched) {
  ScratchFolder folder;
  Codeplug badChecksum = sampleCodeplug(177);
  std::string bad = codeplugFileText(badChecksum);
  // Swapping 0 and 1 keeps the character a hex digit, so only the record's checksum fails.
  bad[30] = bad[30] == '0' ? '1' : '0';  // a data digit of the first record
  struct Case { const char* what; std::string text; };
  // Images of layouts A to C are refused with the same InvalidArchive code as text that is no
  // codeplug at all.
  const Case cases[] = {
      {"layout A image", codeplugFileText(sampleCodeplug(49))},
      {"layout B image", codeplugFileText(sampleCodeplug(112))},
      {"layout C image", codeplugFileText(sampleCodeplug(113))},
      {"bad checksum", bad},
      {"not a codeplug file", "hello\r\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeBytes(folder / "in.cp", c.text);
    const Codeplug before = editedCodeplug();
    // Loads into a copy, so the result can be compared with the untouched original.
    Codeplug codeplug = before;
    RecordingOperator op;
    EXPECT_EQ(loadCodeplug(codeplug, folder / "in.cp", op), Result::InvalidArchive);
    EXPECT_EQ(shownCodes(op), std::vector<int>{Result::InvalidArchive});
    expectUnchanged(codeplug, before);
  }
}

// A missing path and a folder both return FileFailed and show no message, unlike the refusals
// above.
TEST(LoadCodeplug, MissingFileFailsSilently) {
  ScratchFolder folder;
  const Codeplug before = editedCodeplug();
  Codeplug codeplug = before;
  RecordingOperator op;
  EXPECT_EQ(loadCodeplug(codeplug, folder / "missing.cp", op), Result::FileFailed);
  EXPECT_EQ(loadCodeplug(codeplug, folder.path(), op), Result::FileFailed);  // a folder
  EXPECT_TRUE(op.shown.empty());
  expectUnchanged(codeplug, before);
}

// A decoder that changes the store and then refuses the image's version.
int refusingDecoder(Codeplug& codeplug) {
  codeplug.store.setText(Setting::powerUpPrompt, "CHANGED");
  codeplug.image.at(0x200) ^= 0xFF;
  return Result::NewerCodeplug;
}

TEST(LoadCodeplug, DecodeFailureShowsTheVersionAndKeepsTheCodeplug) {
  ScratchFolder folder;
  Codeplug newer = sampleCodeplug(177);
  newer.image.at(head::kVersion + 1) = 0xD0;  // R 8.13.00
  test::writeBytes(folder / "newer.cp", codeplugFileText(newer));

  const Codeplug before = editedCodeplug();
  Codeplug codeplug = before;
  RecordingOperator op;
  EXPECT_EQ(loadCodeplug(codeplug, folder / "newer.cp", op, refusingDecoder), Result::NewerCodeplug);
  ASSERT_EQ(shownCodes(op), std::vector<int>{Result::NewerCodeplug});
  // The message receives the file's version as text, here the 0xD0 byte read as "R081300".
  EXPECT_EQ(op.shown[0].args.versionText, "R081300");
  expectUnchanged(codeplug, before);
}

TEST(LoadCodeplug, NewerVersionRefusedByTheProgramsDecoder) {
  ScratchFolder folder;
  Codeplug newer = sampleCodeplug(177);
  newer.image.at(head::kVersion + 1) = 0xD0;  // R 8.13.00
  test::writeBytes(folder / "newer.cp", codeplugFileText(newer));
  // Confirms first that the built-in decoder itself refuses this version, so the load below fails
  // for that reason.
  ASSERT_EQ(decodeImage(newer), Result::NewerCodeplug);

  const Codeplug before = editedCodeplug();
  Codeplug codeplug = before;
  RecordingOperator op;
  EXPECT_EQ(loadCodeplug(codeplug, folder / "newer.cp", op), Result::NewerCodeplug);
  EXPECT_EQ(shownCodes(op), std::vector<int>{Result::NewerCodeplug});
  expectUnchanged(codeplug, before);
}

int blankPromptDecoder(Codeplug& codeplug) {
  codeplug.store.setText(Setting::powerUpPrompt, " ");
  codeplug.store.setText(Setting::PASSWORD_KEY_PROMPT, " ");
  codeplug.store.setText(Setting::source64Prompt, " ");
  codeplug.store.setText(Setting::deletePrompt, "  ");
  codeplug.store.setText(Setting::serialNumber, " ");
  return 0;
}

// After decoding, a power-up, password-key or source64 prompt of exactly one blank becomes empty;
// two blanks, and a serial number of one blank, are kept.
TEST(LoadCodeplug, PromptsOfOneBlankBecomeEmpty) {
  ScratchFolder folder;
  test::writeBytes(folder / "in.cp", codeplugFileText(sampleCodeplug(145)));
  Codeplug codeplug;
  RecordingOperator op;
  ASSERT_EQ(loadCodeplug(codeplug, folder / "in.cp", op, blankPromptDecoder), Result::Ok);
  EXPECT_EQ(codeplug.store.text(Setting::powerUpPrompt), "");
  EXPECT_EQ(codeplug.store.text(Setting::PASSWORD_KEY_PROMPT), "");
  EXPECT_EQ(codeplug.store.text(Setting::source64Prompt), "");
  EXPECT_EQ(codeplug.store.text(Setting::deletePrompt), "  ");
  EXPECT_EQ(codeplug.store.text(Setting::serialNumber), " ");
}

TEST(SaveCodeplug, WritesAndReloadsTheSameFile) {
  ScratchFolder folder;
  const Codeplug original = test::writtenCodeplug(177, 0, 32);
  Codeplug codeplug = original;
  RecordingOperator op;
  ASSERT_EQ(saveCodeplug(codeplug, folder / "out.cp", op), Result::Ok);
  const std::string written = test::readBytes(folder / "out.cp");
  // The written file equals the text of the codeplug after the save and the text of the original,
  // so saving left the codeplug as it was; only out.cp is in the folder, with no temporary left.
  EXPECT_EQ(written, codeplugFileText(codeplug));
  EXPECT_EQ(written, codeplugFileText(original));
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"out.cp"});

  Codeplug loaded;
  ASSERT_EQ(loadCodeplug(loaded, folder / "out.cp", op), Result::Ok);
  ASSERT_EQ(saveCodeplug(loaded, folder / "again.cp", op), Result::Ok);
  // A load followed by a save reproduces the first file byte for byte.
  EXPECT_EQ(test::readBytes(folder / "again.cp"), written);
  EXPECT_TRUE(op.shown.empty());
}

// A file this program wrote from the defaults of any type it loads comes
// back byte for byte through load and save, and again through a second
// round.
TEST(SaveCodeplug, DefaultsOfEveryLoadedTypeSurviveLoadAndSave) {
  ScratchFolder folder;
  for (int type : test::fileLoadedTypes()) {
    for (int memorySizeKB : {32, 8}) {
      SCOPED_TRACE(testing::Message() << type << " " << memorySizeKB << " KB");
      Codeplug codeplug = sampleCodeplug(type, 0, memorySizeKB);
      RecordingOperator op;
      ASSERT_EQ(saveCodeplug(codeplug, folder / "first.cp", op), Result::Ok);
      const std::string first = test::readBytes(folder / "first.cp");

      Codeplug loaded;
      ASSERT_EQ(loadCodeplug(loaded, folder / "first.cp", op), Result::Ok);
      ASSERT_EQ(saveCodeplug(loaded, folder / "second.cp", op), Result::Ok);
      // An empty result means no offset within the type's file image size differs between the
      // saved and the reloaded image.
      EXPECT_EQ(test::differingOffsets(codeplug.image, loaded.image, fileImageSize(type)), "");
      EXPECT_TRUE(test::readBytes(folder / "second.cp") == first);

      Codeplug again;
      ASSERT_EQ(loadCodeplug(again, folder / "second.cp", op), Result::Ok);
      ASSERT_EQ(saveCodeplug(again, folder / "third.cp", op), Result::Ok);
      EXPECT_TRUE(test::readBytes(folder / "third.cp") == first);
      EXPECT_TRUE(op.shown.empty());
    }
  }
}

// Flips an image byte and then fails with -36, so the test can check that the caller's codeplug
// keeps its original image.
int failingEncoder(Codeplug& codeplug) {
  codeplug.image.at(0x100) ^= 0xFF;
  return -36;
}

TEST(SaveCodeplug, FailuresKeepTheExistingFile) {
  ScratchFolder folder;
  const auto target = folder / "out.cp";
  test::writeBytes(target, "previous contents\r\n");
  const Codeplug before = sampleCodeplug(145);
  Codeplug codeplug = before;

  RecordingOperator op;
  // The encoder's code is returned and shown, while the existing file and the codeplug stay as
  // they were.
  EXPECT_EQ(saveCodeplug(codeplug, target, op, failingEncoder), -36);
  EXPECT_EQ(shownCodes(op), std::vector<int>{-36});
  EXPECT_EQ(test::readBytes(target), "previous contents\r\n");
  expectUnchanged(codeplug, before);

  RecordingOperator quiet;
  // A missing parent folder gives FileFailed with no message, and the folder keeps only the
  // earlier out.cp.
  EXPECT_EQ(saveCodeplug(codeplug, folder / "no-such-folder" / "out.cp", quiet), Result::FileFailed);
  EXPECT_TRUE(quiet.shown.empty());
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"out.cp"});
}

TEST(ReplaceFile, FailureKeepsTheOldFileAndLeavesNoTemporary) {
  ScratchFolder folder;
  // The temporary name of a 250-character file name is too long to create.
  const auto target = folder / std::string(250, 'x');
  test::writeBytes(target, "old");
  EXPECT_FALSE(replaceFileWith(target, "new"));
  EXPECT_EQ(test::readBytes(target), "old");
  // The single entry is the old file; no temporary file remains.
  EXPECT_EQ(folderEntries(folder.path()).size(), 1u);
}

TEST(ReplaceFile, KeepsPermissions) {
  ScratchFolder folder;
  const auto target = folder / "file.cp";
  test::writeBytes(target, "old");
  // The replacement gets the old file's mode 0640 rather than a default mode.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(replaceFileWith(target, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(test::readBytes(target), "new");
}

TEST(ReplaceFile, ThroughASymbolicLinkTheTargetIsWrittenAndTheLinkStays) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "real");
  test::writeBytes(folder / "real" / "file.cp", "old");
  std::filesystem::create_symlink("real/file.cp", folder / "link.cp");
  // The link target's contents are replaced, the link itself stays a link, and no temporary file
  // is left next to the target.
  ASSERT_TRUE(replaceFileWith(folder / "link.cp", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.cp"));
  EXPECT_EQ(test::readBytes(folder / "real" / "file.cp"), "new");
  EXPECT_EQ(folderEntries(folder / "real"), std::vector<std::string>{"file.cp"});
}

TEST(ReplaceFile, TemporariesOfAKilledWriteAreRemovedByTheNext) {
  ScratchFolder folder;
  // Temporary files are named "." + target name + ".kpps-" + six characters.
  const auto stale = folder / ".other.cp.kpps-a1B2c3";
  const auto recent = folder / ".busy.cp.kpps-d4E5f6";  // perhaps another write in progress
  const auto dotFile = folder / ".profile";
  for (const auto& path : {stale, recent, dotFile}) test::writeBytes(path, "left");
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  std::filesystem::last_write_time(dotFile, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(replaceFileWith(folder / "file.cp", "new"));
  // Only the temporary file that is an hour old is removed; the recent one and an old dot file
  // that does not match the pattern stay.
  EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{".busy.cp.kpps-d4E5f6", ".profile", "file.cp"}));
}

TEST(ReplaceFile, AFolderInTheWayStaysAsItWas) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "out.bin");
  test::writeBytes(folder / "out.bin" / "inside", "kept");
  EXPECT_FALSE(replaceFileWith(folder / "out.bin", "new"));  // written, then not renamed
  EXPECT_EQ(test::readBytes(folder / "out.bin" / "inside"), "kept");
  // The temporary file made before the failed rename is also gone.
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"out.bin"});
}

// Read and write problems report the system error text, "is a folder" for a folder, and for a
// missing parent folder they also name that folder.
TEST(FileProblems, SayWhy) {
  ScratchFolder folder;
  std::filesystem::create_symlink("loop", folder / "loop");
  const std::string longName(300, 'n');
  EXPECT_EQ(whyCannotRead(folder.path()), "is a folder");
  EXPECT_EQ(whyCannotWrite(folder.path()), "is a folder");
  EXPECT_EQ(whyCannotRead(folder / "missing.cp"), "No such file or directory");
  EXPECT_EQ(whyCannotRead(folder / "loop"), "Too many levels of symbolic links");
  EXPECT_EQ(whyCannotWrite(folder / "loop"), "Too many levels of symbolic links");
  EXPECT_EQ(whyCannotRead(folder / longName), "File name too long");
  EXPECT_EQ(whyCannotWrite(folder / longName), "File name too long");
  EXPECT_EQ(whyCannotWrite(folder / "missing" / "x.cp"),
            "No such file or directory (the folder " + (folder / "missing").string() + ")");
}

TEST(WriteBackup, WritesTheImageWithoutChangingTheCodeplug) {
  ScratchFolder folder;
  // Layouts A to C are encoded first; the newer layouts are written as they are.
  struct Case { int type; bool encoded; };
  for (const Case c : {Case{49, true}, Case{113, true}, Case{145, false}, Case{177, false}}) {
    SCOPED_TRACE(c.type);
    const Codeplug before = sampleCodeplug(c.type);
    Codeplug codeplug = before;
    // kBackupBeforeWrite is used as the file name inside the given folder.
    writeBackup(codeplug, folder.path(), std::string(kBackupBeforeWrite));
    Codeplug expected = before;
    if (c.encoded) encodeImage(expected);
    EXPECT_EQ(test::readBytes(folder / std::string(kBackupBeforeWrite)), codeplugFileText(expected));
    expectUnchanged(codeplug, before);
  }
  Codeplug codeplug = sampleCodeplug(145);
  writeBackup(codeplug, folder / "no-such-folder", "x.bak");  // silent
  // A failed backup neither creates the folder nor reports anything.
  EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

// Programmable types 145 to 180, without 146, 150, 153 and 158, write no backup before
// programming.
TEST(WriteBackup, TypesWithoutBackupBeforeProgramming) {
  for (int type : {145, 147, 149, 151, 152, 177, 178, 179, 180})
    EXPECT_FALSE(writesBackupBeforeProgramming(type)) << type;
  for (int type : {49, 112, 113, 146, 150, 153, 158})
    EXPECT_TRUE(writesBackupBeforeProgramming(type)) << type;
}

// Order of choice: the executable folder if it exists; otherwise an absolute XDG_DATA_HOME folder;
// otherwise HOME/.local/share; nothing when neither is set. A relative XDG_DATA_HOME is ignored,
// and an empty executable folder goes straight to HOME.
TEST(BackupFolder, ExecutableFolderOrUserDataFolder) {
  ScratchFolder scratch;
  const auto exe = scratch / "bin";
  std::filesystem::create_directory(exe);
  const std::string xdg = (scratch / "xdg").string();
  const std::string home = (scratch / "home").string();
  const auto missing = scratch / "missing";

  struct Case {
    const char* what;
    std::filesystem::path exeFolder;
    std::string xdg, home;
    std::optional<std::filesystem::path> expected;
  };
  const Case cases[] = {
      {"writable executable folder", exe, xdg, home, exe},
      {"XDG_DATA_HOME", missing, xdg, home, scratch / "xdg" / "Kestra PPS"},
      {"relative XDG_DATA_HOME", missing, "relative", home,
       scratch / "home" / ".local" / "share" / "Kestra PPS"},
      {"HOME only", "", "", home, scratch / "home" / ".local" / "share" / "Kestra PPS"},
      {"nothing", missing, "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = chooseBackupFolder(c.exeFolder, c.xdg, c.home);
    EXPECT_EQ(folder, c.expected);
    if (folder) {
      // Any chosen folder exists after the call, so the function creates it when it is missing.
      EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
  }
}

TEST(BackupFolder, ExecutableFolderOfThisProcess) {
  const auto folder = executableFolder();
  ASSERT_FALSE(folder.empty());
  // The folder found is the one that holds the core_tests binary running this test.
  EXPECT_TRUE(std::filesystem::exists(folder / "core_tests"));
}

}  // namespace
}  // namespace kpps

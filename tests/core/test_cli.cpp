// kpps info and kpps edit, run as the built program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "codec/codec.h"
#include "files/srecord_format.h"
#include "files/srecord_writer.h"
#include "file_test_support.h"

namespace kpps {
namespace {

using test::ScratchFolder;

// Result of one run: status is the exit code, or -1 when the process did not exit normally (for
// example, killed by a signal); out and err hold all it wrote to standard output and standard
// error.
struct KppsRun {
  int status;
  std::string out, err;
};

// Runs the built program from inside the folder, so relative file names in the arguments resolve
// there. The arguments are pasted into the shell line unquoted, so the shell splits them at
// spaces; a value containing a space must carry its own single quotes, as in 'setAlarmPrompt=wake
// up'. Both output files are overwritten by every run, so each result holds only that run's text.
KppsRun runKpps(const ScratchFolder& folder, const std::string& arguments) {
  const auto out = folder / "stdout.txt";
  const auto err = folder / "stderr.txt";
  const std::string command = "cd '" + folder.path().string() + "' && '" KPPS_CLI_PATH "' " +
                              arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
  // std::system returns a wait status, not the exit code; WIFEXITED and WEXITSTATUS unpack it, and
  // a run ended by a signal gives -1.
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

// Cases compare only the start of standard error, so messages that add detail after this text
// (such as "gap at 0x0050") still match.
constexpr const char* kInvalidArchive = "kpps: error -30: ERROR: Invalid archive file.";

// The helper's three arguments are pager type, ideoLanguage and memorySizeKB, as the info test's
// expected output shows (177, 0, 32 prints pagerType 177, ideoLanguage 0, memorySizeKB 32).
TEST(KppsEdit, WritesAWellFormedFileBackByteIdentical) {
  ScratchFolder folder;
  const std::string original = codeplugFileText(test::writtenCodeplug(177, 0, 32));
  test::writeBytes(folder / "in.cp", original);
  // An edit with no assignments only loads and saves, so any byte difference comes from the load
  // and save round trip itself.
  const KppsRun run = runKpps(folder, "edit in.cp -o out.cp");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::readBytes(folder / "out.cp"), original);

  // Lines ending in a bare line feed come back with CR LF.
  std::string lf;
  // Dropping every carriage return turns each CR LF line ending into a bare LF and leaves the rest
  // unchanged.
  for (char c : original)
    if (c != '\r') lf += c;
  test::writeBytes(folder / "lf.cp", lf);
  EXPECT_EQ(runKpps(folder, "edit lf.cp -o out2.cp").status, 0);
  // The expected file is the CR LF original, so the save must restore the carriage returns, not
  // keep the input's line endings.
  EXPECT_EQ(test::readBytes(folder / "out2.cp"), original);
}

// kpps edit keeps every file this program writes for the types it loads.
TEST(KppsEdit, KeepsTheWrittenDefaultsOfEveryLoadedType) {
  ScratchFolder folder;
  // SCOPED_TRACE tags every failure inside the loop with the pager type, so the failing type shows
  // in the output.
  for (int type : test::fileLoadedTypes()) {
    SCOPED_TRACE(type);
    const std::string original = codeplugFileText(test::writtenCodeplug(type, 0, 32));
    test::writeBytes(folder / "in.cp", original);
    const KppsRun run = runKpps(folder, "edit in.cp -o out.cp");
    EXPECT_EQ(run.status, 0) << run.err;
    // EXPECT_TRUE on the comparison keeps a failure from printing both whole files, as EXPECT_EQ
    // would.
    EXPECT_TRUE(test::readBytes(folder / "out.cp") == original);
  }
}

TEST(KppsInfo, PrintsTheFileFacts) {
  ScratchFolder folder;
  // Type 177 is layout H and type 49 is layout A. The second file also differs in language (1) and
  // memory size (8 KB), so every printed field is checked with a value other than the first
  // file's.
  test::writeBytes(folder / "h.cp", codeplugFileText(test::sampleCodeplug(177, 0, 32)));
  test::writeBytes(folder / "a.cp", codeplugFileText(test::sampleCodeplug(49, 1, 8)));
  struct Case { const char* file; const char* out; };
  const Case cases[] = {
      {"h.cp",
       "pagerType: 177\nlayout: H\nimageSize: 4096\ncodeplugVersion: R081200\n"
       "ideoLanguage: 0\nmemorySizeKB: 32\n"},
      // Files the editor does not load can still be inspected.
      {"a.cp",
       "pagerType: 49\nlayout: A\nimageSize: 1024\ncodeplugVersion: R081200\n"
       "ideoLanguage: 1\nmemorySizeKB: 8\n"},
  };
  // The whole of standard output is compared, so field order, spelling and the trailing newline
  // all count.
  for (const Case& c : cases) {
    const KppsRun run = runKpps(folder, std::string("info ") + c.file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(KppsCommands, RefusedInputsAndUsage) {
  ScratchFolder folder;
  // A single hex digit inside the first data record is toggled. The result always differs from the
  // original: '0' becomes '1', and any other digit becomes '0'. The record's stored checksum then
  // no longer matches its bytes.
  std::string bad = codeplugFileText(test::sampleCodeplug(177));
  bad[30] = bad[30] == '0' ? '1' : '0';  // breaks the first record's checksum
  test::writeBytes(folder / "bad.cp", bad);
  // Type 112 is a layout B file, which the edit case below expects to be refused.
  test::writeBytes(folder / "b.cp", codeplugFileText(test::sampleCodeplug(112)));
  test::writeBytes(folder / "h.cp", codeplugFileText(test::sampleCodeplug(177)));
  test::writeBytes(folder / "d.cp", codeplugFileText(test::writtenCodeplug(145)));
  test::writeBytes(folder / "g.cp", codeplugFileText(test::writtenCodeplug(158)));
  {
    // Builds a file whose image has a hole. The S1 record at address 0x0050 is removed, and a
    // 16-byte record at 0x0800 is added so the file still has the same number of data records.
    // Bytes 0x0050 to 0x005F are then covered by no record, and the expected error names that
    // address.
    std::string gap = codeplugFileText(test::writtenCodeplug(145));
    // The +2 skips the CR LF that ends the record before, so record points at the 'S' of the
    // wanted record.
    const std::size_t record = gap.find("\r\nS1130050") + 2;  // its bytes come from no record
    // Erases from that 'S' through the record's own CR LF, so no blank line is left behind.
    gap.erase(record, gap.find("\r\n", record) + 2 - record);
    // The added record goes just before the S9 end record, which must stay last.
    gap.insert(gap.find("S9030000FC"), srec::dataRecord(0x0800, std::vector<Byte>(16, 0)) + "\r\n");
    test::writeBytes(folder / "gap.cp", gap);
  }
  const Codeplug d = test::writtenCodeplug(145);
  // A bare image (the first 2048 bytes, with no S-record text) for the --raw cases.
  test::writeBytes(folder / "d.bin", std::string(reinterpret_cast<const char*>(d.image.span(0, 2048).data()), 2048));
  // Two bytes only. The expected message shows that the size check reads the type from them and
  // names 177.
  test::writeBytes(folder / "short.bin", std::string("\x00\xB1", 2));
  // A named pipe gives a path that exists but is not a regular file. ASSERT stops the test if it
  // cannot be made, because the fifo case depends on it.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

  struct Case { const char* arguments; int status; const char* errStart; };
  const Case cases[] = {
      {"info bad.cp", 1, kInvalidArchive},
      {"edit bad.cp -o out.cp", 1, kInvalidArchive},
      {"edit b.cp -o out.cp", 1, kInvalidArchive},  // layout B is not loaded
      {"edit missing.cp -o out.cp", 1, "kpps: cannot read missing.cp: No such file or directory\n"},
      {"info missing.cp", 1, "kpps: cannot read missing.cp: No such file or directory\n"},
      {"info .", 1, "kpps: cannot read .: is a folder\n"},
      {"edit d.cp -o .", 1, "kpps: cannot write .: is a folder\n"},
      {"edit h.cp code01=5 -o out.cp", 1, "kpps: error -27: ERROR: Invalid POCSAG code.\n"},
      {"edit h.cp code01=12a4 -o out.cp", 1, "kpps: error -27: ERROR: Invalid POCSAG code.\n"},
      {"edit h.cp codingFormat=fast -o out.cp", 1, "kpps: codingFormat takes a number\n"},
      // Values outside their range, settings not set by hand, the window's checks.
      {"edit h.cp alertFrequency=-1 -o out.cp", 1, "kpps: alertFrequency -1 is out of range: it takes 0 to 6\n"},
      {"edit h.cp defaultAlert=2147483647 -o out.cp", 1, "kpps: defaultAlert 2147483647 is out of range: it takes 0 to 9\n"},
      {"edit h.cp memorySizeKB=-1 -o out.cp", 1, "kpps: memorySizeKB -1 is out of range: it takes 8 or 32\n"},
      {"edit d.cp pagerType=177 -o out.cp", 1, "kpps: pagerType is kept by the program from the codeplug and cannot be set\n"},
      {"edit h.cp modelCode=2 -o out.cp", 1, "kpps: modelCode is derived by the editor and cannot be set; set codeMode instead\n"},
      {"edit h.cp code01=1234 code02=1234 -o out.cp", 1, "kpps: error -53:"},
      {"edit gap.cp -o out.cp", 1, "kpps: error -30: ERROR: Invalid archive file. gap at 0x0050\n"},
      {"info gap.cp", 1, "kpps: error -30: ERROR: Invalid archive file. gap at 0x0050\n"},
      {"edit --raw h.cp -o out.cp", 1, "kpps: error -30: ERROR: Invalid archive file. this is a codeplug file (.cp), not a bare image: leave out --raw\n"},
      {"edit --raw short.bin -o out.cp", 1, "kpps: error -30: ERROR: Invalid archive file. 2 bytes: the size does not match pager type 177\n"},
      {"dump --raw fifo", 1, "kpps: cannot read fifo: not a regular file\n"},
      {"dump --raw /dev/zero", 1, "kpps: cannot read /dev/zero: not a regular file\n"},
      {"edit --raw d.bin frequency=170.00000 -o out.cp", 1, "kpps: error -104:"},
      {"edit h.cp noSuchSetting=1 -o out.cp", 1, "kpps: unknown setting 'noSuchSetting'"},
      // Settings the layout has no place for.
      {"edit g.cp lcdAdjust1=7 -o out.cp", 1, "kpps: lcdAdjust1 cannot be stored in a type-158 codeplug (it would read back as '0')\n"},
      {"edit d.cp frequency2=149.00000 -o out.cp", 1, "kpps: frequency2 cannot be stored in a type-145 codeplug"},
      {"edit h.cp", 2, "kpps edit: "},
      {"edit -o out.cp", 2, "kpps edit: "},
      {"edit h.cp -o", 2, "kpps edit: "},
      {"edit h.cp --bogus -o out.cp", 2, "kpps edit: "},
      {"info", 2, "kpps info: "},
      {"info h.cp b.cp", 2, "kpps info: "},
      {"edit h.cp =5 -o out.cp", 2, "kpps edit: "},
      {"edit h.cp a.cp -o out.cp", 2, "kpps edit: "},
  };
  // The version of a newer bare image is named once.
  Codeplug newer = test::writtenCodeplug(145);
  // Changes one byte just after the version field's start in the image. The bare-image dump then
  // reports error -107 and shows the version R081300, against the R081200 that info prints for
  // written files.
  newer.image.at(head::kVersion + 1) = 0xD0;
  test::writeBytes(folder / "newer.bin", std::string(reinterpret_cast<const char*>(newer.image.span(0, 2048).data()), 2048));
  const KppsRun newerRun = runKpps(folder, "dump --raw newer.bin");
  EXPECT_NE(newerRun.err.find("error -107:"), std::string::npos) << newerRun.err;
  EXPECT_NE(newerRun.err.find("Codeplug Version : R081300"), std::string::npos) << newerRun.err;

  // No case in this test is meant to succeed, so out.cp must never appear; a refused edit must not
  // leave a partial output file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const KppsRun run = runKpps(folder, c.arguments);
    EXPECT_EQ(run.status, c.status);
    // substr of a shorter error text yields the whole text, which then fails the comparison, so an
    // empty or cut-off message is caught.
    EXPECT_EQ(run.err.substr(0, std::string(c.errStart).size()), c.errStart) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.cp"));
  }
}

// Help and version go to standard output with exit status 0; a usage error is
// one line on standard error naming the command, with exit status 2.
TEST(KppsCommandLine, HelpVersionAndUsageErrors) {
  ScratchFolder folder;
  const KppsRun help = runKpps(folder, "--help");
  EXPECT_EQ(help.status, 0);
  // Each command must appear in the top-level help on a line with two leading spaces and a space
  // after the name. Its own --help must exit 0, name "kpps <command>" on standard output and write
  // nothing to standard error.
  for (const char* command : {"info", "dump", "edit", "diff", "ports", "read", "program", "simulate"}) {
    SCOPED_TRACE(command);
    EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << help.out;
    const KppsRun commandHelp = runKpps(folder, std::string(command) + " --help");
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_NE(commandHelp.out.find(std::string("kpps ") + command), std::string::npos) << commandHelp.out;
    EXPECT_EQ(commandHelp.err, "");
  }
  EXPECT_NE(runKpps(folder, "program --help").out.find("--backups"), std::string::npos);

  const KppsRun version = runKpps(folder, "--version");
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 matches only at the start, so this checks that the output begins with
  // "kpps ".
  EXPECT_EQ(version.out.rfind("kpps ", 0), 0u) << version.out;

  struct Case { const char* arguments; const char* errStart; };
  const Case cases[] = {
      {"", "kpps: "},
      {"frobnicate", "kpps: "},
      {"--bogus", "kpps: "},
      {"read -o x.cp", "kpps read: --port is required"},
      {"read --port /dev/null -o x.cp --rate fast", "kpps read: "},
      {"program --port /dev/null", "kpps program: FILE is required"},
      {"simulate --type 300", "kpps simulate: "},
      {"simulate --status X", "kpps simulate: "},
      {"ports extra", "kpps ports: "},
      {"diff a.cp", "kpps diff: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const KppsRun run = runKpps(folder, c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
    // Exactly one newline means the usage error is a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// kpps edit and kpps program run the window's checks before a save or a
// write: prompts that do not fit their area are not saved cut short, and
// codes in three or more frames ask before any pager is touched.
TEST(KppsChecks, TheWindowsChecksComeBeforeASaveOrAWrite) {
  ScratchFolder folder;
  test::writeBytes(folder / "f.cp", codeplugFileText(test::writtenCodeplug(152)));
  std::string prompts;
  // Builds one assignment for each 20-wide text setting whose name ends in "Prompt". Each value is
  // exactly 20 characters: a letter from the setting's index, then 19 fixed letters (index 3 gives
  // "DQWERTYUIOPASDFGHJKL"). With showSource=1, the window's check refuses these with error -58
  // rather than saving them cut short.
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const SettingInfo& info = settingInfo(static_cast<Setting>(i));
    if (info.kind == SettingKind::Text && info.width == 20 && info.name.ends_with("Prompt"))
      prompts += " " + std::string(info.name) + "=" + std::string(1, char('A' + i % 26)) + "QWERTYUIOPASDFGHJKL" ;
  }
  KppsRun run = runKpps(folder, "edit f.cp showSource=1" + prompts + " -o out.cp");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("kpps: error -58:", 0), 0u) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "out.cp"));

  // Codes in frames 0, 1 and 2: the question comes first, a No stops.
  ASSERT_EQ(runKpps(folder, "edit f.cp code01=8 code02=9 code03=10 -o frames.cp").status, 0);
  // The port path does not exist. Without --yes the question is answered No and the run stops with
  // status 1, so "Can not open com port." must not appear; that proves the question came first.
  run = runKpps(folder, "program frames.cp --port " + (folder / "no-port").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("-> No"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Can not open com port."), std::string::npos) << run.err;
  // With --yes the question is passed, so the run goes on to open the port and fails there
  // instead.
  run = runKpps(folder, "program frames.cp --yes --port " + (folder / "no-port").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Can not open com port."), std::string::npos) << run.err;
  // A production run asks the same before its first pager.
  run = runKpps(folder, "program-series frames.cp --count 1 --port " + (folder / "no-port").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("-> No"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Can not open com port."), std::string::npos) << run.err;
}

// An edit changes exactly the assigned settings, as diff and dump show, for
// codeplug files and for bare images of the older layouts alike.
TEST(KppsEdit, AssignmentsChangeOnlyTheirSettings) {
  ScratchFolder folder;
  test::writeBytes(folder / "h.cp", codeplugFileText(test::writtenCodeplug(177)));
  const KppsRun edit = runKpps(folder, "edit h.cp code02=1234 function02=NNAT codingFormat=2 -o e.cp");
  ASSERT_EQ(edit.status, 0) << edit.err;
  const KppsRun diff = runKpps(folder, "diff h.cp e.cp");
  // diff exits 1 when the files differ and 0 when they are the same, as the e.cp against e.cp run
  // shows.
  EXPECT_EQ(diff.status, 1);
  // The old code02 is blank, so nothing stands before the arrow.
  EXPECT_NE(diff.out.find("code02:         -> 1234\n"), std::string::npos) << diff.out;  // layouts D to H show codes without leading zeros
  EXPECT_NE(diff.out.find("function02: "), std::string::npos) << diff.out;
  EXPECT_NE(diff.out.find("codingFormat: "), std::string::npos) << diff.out;
  EXPECT_EQ(runKpps(folder, "diff e.cp e.cp").status, 0);

  // Layout G: the code slots are written back, and a second save changes nothing.
  test::writeBytes(folder / "g.cp", codeplugFileText(test::writtenCodeplug(158)));
  ASSERT_EQ(runKpps(folder, "edit g.cp code01=1234 -o g2.cp").status, 0);
  EXPECT_NE(runKpps(folder, "dump g2.cp").out.find("\"code01\": \"1234\""), std::string::npos);
  // Saving the already-edited file again must give identical bytes, so loading the written code
  // slots is stable.
  ASSERT_EQ(runKpps(folder, "edit g2.cp -o g3.cp").status, 0);
  EXPECT_EQ(test::readBytes(folder / "g3.cp"), test::readBytes(folder / "g2.cp"));

  // Type 116 is one of the older layouts; the whole image is written as a bare file for --raw.
  const Codeplug older = test::writtenCodeplug(116);
  const auto bytes = older.image.span(0, older.image.size());
  test::writeBytes(folder / "b.bin", std::string(bytes.begin(), bytes.end()));
  const KppsRun raw = runKpps(folder, "edit --raw b.bin code01=99999 -o b2.bin");
  ASSERT_EQ(raw.status, 0) << raw.err;
  const KppsRun dump = runKpps(folder, "dump --raw b2.bin");
  // This layout shows codes with leading zeros to seven digits, so 99999 dumps as "0099999".
  EXPECT_NE(dump.out.find("\"code01\": \"0099999\""), std::string::npos) << dump.out.substr(0, 400);
}

// Settings a page shows are entered as if chosen on that page, in the order
// given: its store, check and refresh rules run; an error refuses the edit
// with its code and message, a value the page does not take is named.
TEST(KppsEdit, PageSettingsFollowTheirPagesRules) {
  ScratchFolder folder;
  // A personal setup: code01 is an individual code (type 0), notebook and manual delete are on,
  // and stopDecodeMissSync is 0. The rules checked below depend on these values.
  Codeplug personal = test::sampleCodeplug(177);
  personal.store.setText(Setting::code01, "0001234");
  personal.store.setText(Setting::function01, "AAAA");
  personal.store.set(Setting::codeType01, 0);
  personal.store.set(Setting::personalMessageNotebook, 1);
  personal.store.set(Setting::manualDelete, 1);
  personal.store.set(Setting::stopDecodeMissSync, 0);
  // The store is encoded into the image before the file text is made; a nonzero result stops the
  // test.
  ASSERT_EQ(encodeImage(personal), 0);
  test::writeBytes(folder / "p.cp", codeplugFileText(personal));

  struct Case {
    const char* assignments;
    int status;
    const char* errStart;
    const char* dumped;  // in the written file's dump
  };
  // Assignments run in the order given. manualDelete=0 while the notebook is still on gives error
  // -57, whichever comes next; turning the notebook off first lets manualDelete=0 pass.
  // stopDecodeMissSync=1 succeeds with a note and the value stays 0. The last case sets
  // cpwFc_Pswd_Timeout_h and checks the cpwFc_Pswd_Timeout value that the dump shows.
  const Case cases[] = {
      {"batteryGauge=1 batteryGaugeMedLevel=9", 1, "kpps: error -72: ERROR: Invalid Battery Gauge Level.", ""},
      {"manualDelete=0", 1, "kpps: error -57: ERROR: You have selected Notebook", ""},
      {"manualDelete=0 personalMessageNotebook=0", 1, "kpps: error -57:", ""},
      {"personalMessageNotebook=0 manualDelete=0", 0, "", "\"manualDelete\": 0,"},
      {"endMsgChar=8", 0, "", "\"endMsgChar\": \"08\","},
      {"scLostNumNormalMod=3", 0, "", "\"scLostNumNormalMod\": 3,"},
      {"TimeUpdatefunctionEnableTimeH=7", 0, "", "\"TimeUpdatefunctionEnableTimeH\": \"7\","},
      {"stopDecodeMissSync=1", 0, "kpps: note: stopDecodeMissSync stays 0", "\"stopDecodeMissSync\": 0,"},
      // Texts are typed into their fields: upper case, refused characters named.
      {"'setAlarmPrompt=wake up'", 0, "", "\"setAlarmPrompt\": \"WAKE UP\","},
      {"showSource=1 source1Prompt=Dispatch", 0, "", "\"source1Prompt\": \"DISPATCH\","},
      {"'setAlarmPrompt=a(b'", 1, "kpps: setAlarmPrompt does not take '(': its field refuses it", ""},
      {"'downloadPassword=abc 123'", 0, "", "\"downloadPassword\": \"ABC 123"},
      {"securityLevel=1", 0, "kpps: note: Please record your password. Press OK button to continue",
       "\"securityLevel\": 1,"},
      {"otaGroupPassword=GROUP1", 0, "kpps: warning -100: WARNING: To activate this field", "\"otaGroupPassword\": \"GROUP1"},
      {"rfProgramming=1 silentRFProgramming=1", 0, "", "\"silentRFProgramming\": 1,"},
      {"cpwFc_Pswd_Timeout_h=2", 0, "", "\"cpwFc_Pswd_Timeout\": 7500,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignments);
    // Removing the previous case's output lets the existence check below reflect only this case.
    std::filesystem::remove(folder / "out.cp");
    const KppsRun run = runKpps(folder, std::string("edit p.cp ") + c.assignments + " -o out.cp");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err.substr(0, std::string(c.errStart).size()), c.errStart) << run.err;
    // The output file must exist exactly when the edit succeeded.
    EXPECT_EQ(std::filesystem::exists(folder / "out.cp"), c.status == 0);
    if (c.status == 0) {
      EXPECT_NE(runKpps(folder, "dump out.cp").out.find(c.dumped), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kpps

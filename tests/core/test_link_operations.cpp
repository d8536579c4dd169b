// The read, program and test-mode operations against the pager model on an
// in-process line with a virtual clock: no device and no real waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/codeplug_file.h"
#include "default_codeplug.h"
#include "in_process_line.h"
#include "link/exchange.h"
#include "link/link_codes.h"
#include "link/pager_link.h"
#include "link/pager_password.h"
#include "link/tracing_serial_line.h"
#include "link_test_support.h"
#include "pager_model.h"

namespace kpps {
namespace {

using sim::PagerConfig;
using testing::ScriptedOperator;

// Gathers one simulated pager and everything a PagerLink needs to talk to it. Members are built in
// declaration order, so pager and clock exist before line is built on them, and line, op and
// codeplug exist before link takes them. Reordering the fields would hand those constructors
// unbuilt objects.
struct Bench {
  // The bit rate reaches only the link's settings; the pager model is built from config alone.
  explicit Bench(PagerConfig config, unsigned bitRate = 57600)
      : pager(std::move(config)), line(pager, clock), link(line, clock, op, codeplug, settings(bitRate)) {}

  // Static so that tests which build a second PagerLink over the same line (traced, with a backup
  // folder, or after a cancel) get the same port name and rate as the bench's own link.
  static LinkSettings settings(unsigned bitRate) {
    LinkSettings s;
    s.portName = "/dev/ttyUSB0";
    s.bitRate = bitRate;
    return s;
  }

  sim::PagerModel pager;
  VirtualClock clock;
  sim::InProcessLine line;
  // Records every prompt, confirmation, shown result, text and progress report, and answers from
  // its scripted queue; the tests assert on these records.
  ScriptedOperator op;
  Codeplug codeplug;
  PagerLink link;

  // Compares only as many bytes as the pager image holds, from the start of the codeplug image; a
  // 2048-byte pager is checked against the first 2048 bytes, whatever follows them.
  bool imageMatchesPager() const {
    const auto& img = pager.image();
    return std::equal(img.begin(), img.end(), codeplug.image.all().begin());
  }
};

// Only type and password are set; every other field keeps its default, and each test overrides
// just the one it exercises.
PagerConfig pagerOf(int type, std::string password = {}) {
  PagerConfig c;
  c.pagerType = type;
  c.password = std::move(password);
  return c;
}

// Types 145, 152 and 177 cover each block size; every one must read without a prompt or a shown
// result, and the identity fields come from the model's defaults.
TEST(LinkRead, UnprotectedPagersOfEachBlockSize) {
  for (const int type : {145, 152, 177}) {
    Bench b(pagerOf(type));
    EXPECT_EQ(b.link.read(), Result::Ok) << type;
    EXPECT_TRUE(b.imageMatchesPager()) << type;
    EXPECT_EQ(b.codeplug.image.pagerType(), type);
    EXPECT_EQ(b.codeplug.pager.serialNumber, "KS00012345");
    EXPECT_EQ(b.codeplug.pager.firmwareVersion, " R0812");
    EXPECT_TRUE(b.codeplug.pager.firmwareFlags.has(Firmware::R0812));
    EXPECT_EQ(b.codeplug.pager.pagerType, type);
    EXPECT_TRUE(b.op.prompts.empty());
    EXPECT_TRUE(b.op.shown.empty());
    // Query pass, then the read pass: identify + 2 handshakes.
    EXPECT_EQ(b.pager.record().handshakes, 3) << type;
  }
}

// The pager records the rate its last block moved at. The rate-switch types follow the configured
// rate (57600, 19200 or 9600), while 145, 147, 149 and 151 stay at 4800 even with 57600
// configured, and a configured 4800 keeps 152 at 4800.
TEST(LinkRead, RateSwitchesToTheConfiguredRateForRateSwitchTypes) {
  struct Case {
    int type;
    unsigned configured;
    unsigned blockRate;
  };
  const Case cases[] = {{152, 57600, 57600}, {153, 57600, 57600}, {177, 57600, 57600}, {178, 57600, 57600},
                        {179, 57600, 57600}, {180, 57600, 57600}, {153, 19200, 19200}, {180, 9600, 9600},
                        {145, 57600, 4800},  {147, 57600, 4800},  {149, 57600, 4800},  {151, 57600, 4800},
                        {152, 4800, 4800}};
  for (const Case& c : cases) {
    Bench b(pagerOf(c.type), c.configured);
    EXPECT_EQ(b.link.read(), Result::Ok) << c.type;
    EXPECT_EQ(b.pager.record().lastBlockRate, c.blockRate) << c.type << " at " << c.configured;
  }
}

TEST(LinkRead, FirstHandshakeAt4800ThenTheConfiguredRateIsAnnounced) {
  Bench b(pagerOf(152));
  std::ostringstream trace;
  // Wraps the bench's line so every open, sent byte and received byte is logged to trace; a new
  // link is built on it, so only this traced link talks to the pager.
  TracingSerialLine traced(b.line, trace);
  PagerLink link(traced, b.clock, b.op, b.codeplug, Bench::settings(57600));
  ASSERT_EQ(link.read(), Result::Ok);
  const std::string log = trace.str();
  // identify and the query pass wake the pager with 0xAA at 4800 bit/s; the
  // read pass announces 0xA8 at 4800 bit/s and moves on at 57600 bit/s.
  const std::size_t announce = log.find("tx A8");
  // ASSERT rather than EXPECT: the searches below use announce as a position and would mean
  // nothing with npos.
  ASSERT_NE(announce, std::string::npos);
  EXPECT_LT(log.find("tx AA"), announce);
  // Cuts the log from at to the next newline; with no newline left, find gives npos and substr
  // takes the rest of the log.
  const auto lineAt = [&log](std::size_t at) { return log.substr(at, log.find('\n', at) - at); };
  // rfind from the announce finds the last port open before it, which must be at 4800 bit/s.
  EXPECT_EQ(lineAt(log.rfind("open ", announce)), "open /dev/ttyUSB0 4800 bit/s");
  const std::size_t reopen = log.find("open ", announce);
  EXPECT_EQ(lineAt(reopen), "open /dev/ttyUSB0 57600 bit/s");
  // Searching from reopen + 1 skips the reopen itself; no later open means the block ran on the
  // 57600 port.
  EXPECT_EQ(log.find("open ", reopen + 1), std::string::npos);  // the block follows on that line
}

TEST(LinkRead, ProtectedPagerAsksOnceAndSendsThePasswordBeforeAccess) {
  Bench b(pagerOf(152, "SECRET1"));
  // The operator types the password in lower case while the pager holds it in upper case.
  b.op.password = "secret1";
  EXPECT_EQ(b.link.read(), Result::Ok);
  EXPECT_EQ(b.op.prompts, std::vector<std::string>{"Enter Current Password"});
  // The expected bytes are those of the upper-case form, so an entry that differs only in case is
  // accepted and sent as the pager's own password.
  const auto expected = pagerPasswordBytes("SECRET1");
  EXPECT_EQ(b.pager.record().lastPasswordBytes, std::vector<Byte>(expected.begin(), expected.end()));
  EXPECT_TRUE(b.pager.record().passwordBeforeAccess);
  EXPECT_EQ(b.pager.record().handshakes, 3);  // identify, query, read from the handshake again
  EXPECT_TRUE(b.imageMatchesPager());
}

TEST(LinkRead, WrongPasswordTellsTheAttemptsLeft) {
  PagerConfig c = pagerOf(177, "SECRET1");
  // Four attempts allowed; one wrong guess leaves three, reported through messageArgs.
  c.passwordAttempts = 4;
  Bench b(c);
  b.op.password = "GUESS";
  EXPECT_EQ(b.link.read(), Result::WrongPassword);
  EXPECT_EQ(b.link.messageArgs().attemptsLeft, 3);
  // A failed read leaves no pager type in the codeplug.
  EXPECT_EQ(b.codeplug.pager.pagerType, kNoPagerType);
}

TEST(LinkRead, CancelledPasswordStopsWithoutSpendingAnAttempt) {
  Bench b(pagerOf(152, "SECRET1"));
  // nullopt stands for the operator cancelling the prompt; no password bytes reach the pager, so
  // no attempt is spent.
  b.op.password = std::nullopt;
  EXPECT_EQ(b.link.read(), Result::Cancelled);
  EXPECT_TRUE(b.pager.record().lastPasswordBytes.empty());
}

TEST(LinkRead, BadChecksumIsReadAgainOnce) {
  // One bad checksum is read again: two reads in all, and the image matches the pager.
  PagerConfig once = pagerOf(152);
  once.badChecksumReads = 1;
  Bench b1(once);
  EXPECT_EQ(b1.link.read(), Result::Ok);
  EXPECT_EQ(b1.pager.record().reads, 2);
  EXPECT_TRUE(b1.imageMatchesPager());

  // Two bad checksums in a row: the read is not tried a third time (reads stays 2), and the copy
  // of the image taken beforehand must be unchanged.
  PagerConfig twice = pagerOf(152);
  twice.badChecksumReads = 2;
  Bench b2(twice);
  const CodeplugImage before = b2.codeplug.image;
  EXPECT_EQ(b2.link.read(), Result::BadBlockChecksum);
  EXPECT_EQ(b2.pager.record().reads, 2);
  EXPECT_EQ(b2.codeplug.image, before);  // a bad block never lands in the image
}

TEST(LinkRead, StatusBytesEndTheRead) {
  struct Case {
    char status;
    int type;
    int result;
  };
  // Each status forced by the model ends the read with its own result, the 'U' case on both block
  // sizes; no retry is offered for any of them.
  const Case cases[] = {{'B', 152, Result::BadData}, {'D', 152, Result::DownloadDisabled},
                        {'U', 177, Result::Unprogrammed}, {'U', 145, Result::Unprogrammed}};
  for (const Case& c : cases) {
    PagerConfig config = pagerOf(c.type);
    config.statusOverride = c.status;
    Bench b(config);
    EXPECT_EQ(b.link.read(), c.result) << c.status;
    EXPECT_EQ(b.codeplug.pager.pagerType, kNoPagerType);
    EXPECT_TRUE(b.op.confirmations.empty());
  }
}

TEST(LinkRead, UnprogrammedPagerAsksForTheExtendedIdentity) {
  PagerConfig c = pagerOf(177);
  c.unprogrammed = true;
  Bench b(c);
  std::ostringstream trace;
  TracingSerialLine traced(b.line, trace);
  PagerLink link(traced, b.clock, b.op, b.codeplug, Bench::settings(57600));
  EXPECT_EQ(link.read(), Result::Unprogrammed);
  // After the status "U" the pager's 4096 bytes of empty memory were taken
  // off the line before the port closed.
  const std::string log = trace.str();
  // The last "rx 55" entry marks where the check starts; only what was received after it is
  // counted.
  const std::size_t status = log.rfind("rx 55");
  ASSERT_NE(status, std::string::npos);
  std::size_t discarded = 0;
  // Counts each "rx FF" entry at or after the status, one per received byte; 4096 entries mean the
  // whole block was drained.
  for (std::size_t at = log.find("rx FF", status); at != std::string::npos; at = log.find("rx FF", at + 1))
    ++discarded;
  EXPECT_EQ(discarded, 4096u);
  // No timeout after the status: the drain stopped exactly when the bytes ran out.
  EXPECT_EQ(log.find("rx timeout", status), std::string::npos);
  EXPECT_TRUE(b.codeplug.pager.unprogrammed);
  EXPECT_EQ(b.codeplug.pager.memorySizeKB, 32);
  // identify, query, then the read frame "f" after the query's "U".
  const auto& frames = b.pager.record().frames;
  // ASSERT on the size first, since frames[2] is read next.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2], 0x6601);
}

TEST(LinkRead, IdentifyTypesAreIdentifiedButNotRead) {
  // Types 158 and 159 are recognised by identify and kept as identifiedType, but no block is read
  // and pagerType stays unset.
  for (const int type : {158, 159}) {
    Bench b(pagerOf(type));
    EXPECT_EQ(b.link.read(), Result::UnknownPagerType) << type;
    EXPECT_EQ(b.codeplug.pager.identifiedType, type);
    EXPECT_EQ(b.codeplug.pager.pagerType, kNoPagerType);
    EXPECT_EQ(b.pager.record().reads, 0);
  }
}

TEST(LinkRead, TimeoutAboveTheBaseRateAsksToLowerIt) {
  PagerConfig c = pagerOf(152);
  c.silenceAfter = 500;  // in the middle of the block, at 57600 bit/s
  Bench b(c);
  // A timeout at a rate above the base rate ends with LowerTheRate, and no retry is offered.
  EXPECT_EQ(b.link.read(), Result::LowerTheRate);
  EXPECT_TRUE(b.op.confirmations.empty());
}

TEST(LinkRead, NoAnswerOffersARetry) {
  PagerConfig c = pagerOf(152);
  c.noAnswer = true;
  Bench b(c);
  b.op.answers = {kAnswerYes};  // then No
  EXPECT_EQ(b.link.read(), Result::NotResponding);
  // Two identical confirmations: the first is answered Yes and the attempt is repeated, the second
  // ends the read as NotResponding.
  EXPECT_EQ(b.op.confirmations, (std::vector<int>{-16, -16}));
}

TEST(LinkRead, PortThatDoesNotOpen) {
  Bench b(pagerOf(152));
  // failOpen makes the line refuse to open; the operator gets exactly one text and no shown result
  // code.
  b.line.failOpen = true;
  EXPECT_EQ(b.link.read(), Result::PortOpenFailed);
  ASSERT_EQ(b.op.texts.size(), 1u);
  // rfind(prefix, 0) can only match at position 0, so comparing it with 0 is a starts-with test.
  EXPECT_EQ(b.op.texts[0].rfind("Error: Can not open com port.", 0), 0u);
  EXPECT_TRUE(b.op.shown.empty());
}

// A read followed by a program of the image read.
struct ProgramBench : Bench {
  // Fixes the virtual local time so the clock bytes and the backup file name are predictable.
  explicit ProgramBench(PagerConfig config, unsigned bitRate = 57600) : Bench(std::move(config), bitRate) {
    std::tm t{};
    // std::tm months are zero-based and years count from 1900, so tm_mon 11 and tm_year 126 appear
    // as 12 and 26 in the clock bytes checked later.
    t.tm_hour = 9, t.tm_min = 41, t.tm_mday = 12, t.tm_mon = 11, t.tm_year = 126;
    clock.setLocalTime(t);
  }
  // The codeplug to program: the factory codeplug of the pager's type (or
  // of `type`) with an edited inventory number.
  void editedImage(int type = 0) {
    // Starts from the pager's own config so the factory codeplug matches its type and options; a
    // nonzero type replaces only the type, giving an image laid out for another pager.
    PagerConfig c = pager.config();
    if (type) c.pagerType = type;
    ASSERT_EQ(sim::makeDefaultCodeplug(codeplug, c), 0);
    // The edited inventory number is what pagerKeptWhatWasSent later looks for in the pager's
    // memory.
    codeplug.store.setText(Setting::ICN, kEditedIcn);
  }
  static constexpr const char* kEditedIcn = "INV0000042";

  // The pager holds exactly the image the program sent (its own checksum
  // byte aside), and that image carries the edit.
  bool pagerKeptWhatWasSent() const {
    const auto& kept = pager.image();
    // Takes only as many bytes of the sent image as the pager holds.
    const auto sent = codeplug.image.span(0, kept.size());
    // The 10 bytes at offset 0x067 of the pager's memory, read as text; kEditedIcn has exactly 10
    // characters, so the string comparison is exact.
    const std::string icn(reinterpret_cast<const char*>(&kept[0x067]), 10);
    // end() - 1 leaves out the last byte, the pager's own checksum, which need not equal the
    // codeplug's.
    return std::equal(kept.begin(), kept.end() - 1, sent.begin()) && icn == kEditedIcn;
  }
};

TEST(LinkProgram, ProgramsTheImageAndSetsTheClock) {
  // For both block sizes a program succeeds with nothing shown or asked, stores one block at 57600
  // bit/s and sets the clock once.
  for (const int type : {152, 177}) {
    ProgramBench b(pagerOf(type));
    b.editedImage();
    EXPECT_EQ(b.link.program(), 0) << type;
    EXPECT_TRUE(b.op.shown.empty());
    EXPECT_TRUE(b.op.confirmations.empty());
    const auto& record = b.pager.record();
    EXPECT_EQ(record.programs, 1);
    EXPECT_EQ(record.lastBlockRate, 57600u);
    EXPECT_TRUE(b.pagerKeptWhatWasSent()) << type;
    // Clock frame at the address of " R0812", with the local time.
    EXPECT_EQ(record.clockSets, 1);
    EXPECT_EQ(record.clockAddress, 0x1500);
    // Hour 9 and minute 41, then day 12, month tm_mon + 1 = 12 and year tm_year - 100 = 26.
    EXPECT_EQ(record.clockBytes, (std::array<Byte, 5>{9, 41, 12, 12, 26}));
    // identify, query, verification read "f", program, clock
    EXPECT_EQ(record.frames, (std::vector<std::uint16_t>{0x0501, 0x0101, 0x6601, 0x180F, 0x0003}));
  }
}

TEST(LinkProgram, ClockAddressFollowsTheFirmware) {
  struct Case {
    std::string version;
    std::uint16_t address;
  };
  // Each firmware version picks its own clock address; every case is type 152.
  const Case cases[] = {{" R0801", 0x11F8}, {" R0702", 0x11AE}, {" R0105", 0x092A}, {" R0300", 0x0928}};
  for (const Case& c : cases) {
    PagerConfig config = pagerOf(152);
    config.firmwareVersion = c.version;
    ProgramBench b(config);
    b.editedImage();
    EXPECT_EQ(b.link.program(), 0) << c.version;
    EXPECT_EQ(b.pager.record().clockAddress, c.address) << c.version;
  }
}

// Programming makes several passes (identify, query, verification read, program, clock), yet the
// password is asked for only once.
TEST(LinkProgram, ProtectedPagerAsksOnceForTheWholeOperation) {
  ProgramBench b(pagerOf(177, "SECRET1"));
  b.op.password = "SECRET1";
  b.editedImage();
  EXPECT_EQ(b.link.program(), 0);
  EXPECT_EQ(b.op.prompts.size(), 1u);
  EXPECT_EQ(b.pager.record().programs, 1);
  EXPECT_EQ(b.pager.record().clockSets, 1);
}

TEST(LinkProgram, CodeplugWithoutCodesIsRefusedBeforeThePagerIsAsked) {
  ProgramBench b(pagerOf(152));
  b.editedImage();
  // Sets all 16 codes to seven spaces; the program refuses with NoCode, shown once, before any
  // read or program reaches the pager.
  for (int n = 0; n < 16; ++n) b.codeplug.store.setText(nthSetting(Setting::code01, n), "       ");
  EXPECT_EQ(b.link.program(), Result::NoCode);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::NoCode});
  EXPECT_EQ(b.pager.record().reads, 0);
  EXPECT_EQ(b.pager.record().programs, 0);
}

TEST(LinkProgram, ValueNoImageFieldKeepsIsRefusedBeforeThePagerIsAsked) {
  ProgramBench b(pagerOf(177));
  b.editedImage();
  // The largest int is far outside defaultAlert's 0 to 10; the check runs before any read, and the
  // text names the setting, the value and the range.
  b.codeplug.store.set(Setting::defaultAlert, 2147483647);
  EXPECT_EQ(b.link.program(), Result::Stopped);
  EXPECT_EQ(b.op.texts, std::vector<std::string>{
                            "Error Message: defaultAlert 2147483647 is out of range: it takes 0 to 10"});
  EXPECT_EQ(b.pager.record().reads, 0);
  EXPECT_EQ(b.pager.record().programs, 0);
}

TEST(LinkProgram, RefusedBlockIsBadChecksumAndShownOnce) {
  PagerConfig c = pagerOf(152);
  // The pager refuses the first written block: BlockRefused is shown once with its reason, nothing
  // is stored and no clock is set.
  c.refusedBlocks = 1;
  ProgramBench b(c);
  b.editedImage();
  EXPECT_EQ(b.link.program(), Result::BlockRefused);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::BlockRefused});
  EXPECT_EQ(b.op.lastArgs.reason, "The pager refused the written block.");
  EXPECT_EQ(b.pager.record().programs, 0);
  EXPECT_EQ(b.pager.record().clockSets, 0);
}

TEST(LinkProgram, UnprogrammedPagerOpensTheDialogAndIsRefused) {
  PagerConfig c = pagerOf(177);
  c.unprogrammed = true;
  for (const int type : {177, 152}) {  // told by the identify record, or by the verification read
    c.pagerType = type;
    ProgramBench b(c);
    b.editedImage();
    EXPECT_EQ(b.link.program(), Result::VersionMismatch) << type;
    // Each unprogrammed case opens the memory dialog exactly once before the refusal.
    EXPECT_EQ(b.op.memoryDialogs, 1);
    EXPECT_EQ(b.op.shown, std::vector<int>{Result::VersionMismatch});
    EXPECT_EQ(b.pager.record().programs, 0);
  }
  // Restores the type the loop changed, for the cancel case below.
  c.pagerType = 177;

  ProgramBench cancelled(c);
  cancelled.editedImage();
  // When the operator cancels the dialog the program ends as Cancelled rather than
  // VersionMismatch, still storing nothing.
  cancelled.op.memoryDialogResult = Result::Cancelled;
  EXPECT_EQ(cancelled.link.program(), Result::Cancelled);
  EXPECT_EQ(cancelled.pager.record().programs, 0);
}

TEST(LinkProgram, ImageOfAnotherBlockSizeIsNotSent) {
  ProgramBench b(pagerOf(177));
  b.editedImage(152);  // a 2048-byte image for a 4096-byte pager
  EXPECT_EQ(b.link.program(), Result::VersionMismatch);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::VersionMismatch});
  EXPECT_EQ(b.pager.record().programs, 0);
}

TEST(LinkProgram, IdentifyTypeIsRefusedWithItsMessage) {
  ProgramBench b(pagerOf(158));
  b.editedImage();
  EXPECT_EQ(b.link.program(), Result::UnknownPagerType);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::UnknownPagerType});
}

TEST(LinkProgram, KeepsThePagersOwnCodeplugBeforeProgramming) {
  // The process id in the folder name keeps concurrent runs apart; the folder is removed before
  // and after so leftovers cannot make the test pass.
  const auto folder = std::filesystem::temp_directory_path() / ("kpps_backup_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ProgramBench b(pagerOf(152));
  LinkSettings s = Bench::settings(57600);
  s.backupFolder = folder;
  // A second link with backupFolder set; the bench's own link has none.
  PagerLink link(b.line, b.clock, b.op, b.codeplug, s);
  b.editedImage();
  ASSERT_EQ(link.program(), 0);
  ASSERT_FALSE(link.lastBackup().empty());
  // The backup name starts with the pager's serial number and a stamp taken from the virtual local
  // time set in ProgramBench.
  EXPECT_EQ(link.lastBackup().filename().string().rfind("KS00012345_20261212-0941", 0), 0u);
  // A codeplug file of the pager's image as it was before programming.
  Codeplug kept;
  ScriptedOperator quiet;
  ASSERT_EQ(loadCodeplug(kept, link.lastBackup(), quiet), Result::Ok);
  // The backup holds pagerReadImage, the image of the verification read, so its inventory number
  // is still the pager's old one, not kEditedIcn.
  EXPECT_EQ(kept.image, b.codeplug.pagerReadImage);
  EXPECT_EQ(kept.store.get(Setting::memorySizeKB), 32);
  EXPECT_NE(kept.store.text(Setting::ICN), ProgramBench::kEditedIcn);
  EXPECT_TRUE(b.pagerKeptWhatWasSent());
  std::filesystem::remove_all(folder);
}

// Without the backup it promised, a program stops before anything is sent
// unless the operator (or --no-backup) says to go on.
TEST(LinkProgram, BackupThatCannotBeKeptStopsOrAsks) {
  const auto scratch = std::filesystem::temp_directory_path() / ("kpps_nobackup_" + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  // "locked" later loses all permissions, and "file" is a plain file, so using it as a folder, or
  // a folder below it, cannot succeed.
  std::filesystem::create_directories(scratch / "locked");
  std::ofstream(scratch / "file") << "in the way";
  struct Case {
    const char* what;
    std::filesystem::path folder;
    WithoutBackup without;
    std::deque<int> answers;
    int result;
  };
  // Ask answered No and Yes, Stop without a question even with Yes queued, Program without a
  // question, and a folder reached through a directory with no permissions.
  const Case cases[] = {
      {"a file in the way, asked: No", scratch / "file", WithoutBackup::Ask, {}, Result::Stopped},
      {"a file in the way, asked: Yes", scratch / "file", WithoutBackup::Ask, {kAnswerYes}, Result::Ok},
      {"below a file, no question", scratch / "file" / "sub", WithoutBackup::Stop, {kAnswerYes}, Result::Stopped},
      {"below a file, told beforehand", scratch / "file" / "sub", WithoutBackup::Program, {}, Result::Ok},
      {"a folder without search permission", scratch / "locked" / "inner", WithoutBackup::Stop, {}, Result::Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the last case sits under "locked".
    const bool locked = c.folder.parent_path() == scratch / "locked";
    if (locked && ::geteuid() == 0) continue;  // permissions do not bind root
    // Permissions are dropped only for that case and restored right after the program, so
    // remove_all can clear scratch at the end.
    if (locked) std::filesystem::permissions(scratch / "locked", std::filesystem::perms::none);
    ProgramBench b(pagerOf(152));
    LinkSettings s = Bench::settings(57600);
    s.backupFolder = c.folder;
    s.withoutBackup = c.without;
    PagerLink link(b.line, b.clock, b.op, b.codeplug, s);
    b.editedImage();
    b.op.answers = c.answers;
    EXPECT_EQ(link.program(), c.result);
    if (locked) std::filesystem::permissions(scratch / "locked", std::filesystem::perms::owner_all);
    EXPECT_TRUE(link.lastBackup().empty());
    // Only the cases that end Ok send a block to the pager.
    EXPECT_EQ(b.pager.record().programs, c.result == Result::Ok ? 1 : 0);
    // A confirmation appears only in Ask mode.
    EXPECT_EQ(b.op.confirmations.size(), c.without == WithoutBackup::Ask ? 1u : 0u);
    ASSERT_FALSE(b.op.texts.empty());
    // In every case the first text names the folder and, after the colon, a cause.
    EXPECT_NE(b.op.texts[0].find("could not be kept in " + c.folder.string() + ": "), std::string::npos) << b.op.texts[0];
  }
  std::filesystem::remove_all(scratch);
}

// A pager whose codeplug is of a later layout version than this program's.
PagerConfig pagerOfLayout(int type, Byte versionHigh, Byte versionLow) {
  PagerConfig c = pagerOf(type);
  c.image = sim::defaultImage(c);
  // Overwrites the two version bytes at head::kVersion with the given values.
  c.image[head::kVersion] = versionHigh;
  c.image[head::kVersion + 1] = versionLow;
  // The check byte is zeroed first so sum8 sees only the other bytes, then set from their sum,
  // keeping the edited image self-consistent for the model.
  c.image.back() = 0;
  c.image.back() = Byte(0xFF - sum8(c.image));
  return c;
}

TEST(LinkRead, LaterLayoutIsNotRead) {
  Bench b(pagerOfLayout(152, 0x18, 0xC1));
  EXPECT_EQ(b.link.read(), Result::NewerPagerLayout);
  EXPECT_EQ(b.link.messageArgs().versionText, "08.12.01");
  EXPECT_EQ(b.codeplug.pager.pagerType, kNoPagerType);
}

TEST(LinkProgram, LaterLayoutInThePagerIsNotProgrammedOver) {
  // A program reads the pager first; a newer layout found there stops it before anything is sent,
  // shown once with its version text.
  ProgramBench b(pagerOfLayout(177, 0x19, 0x00));
  b.editedImage();
  EXPECT_EQ(b.link.program(), Result::NewerPagerLayout);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::NewerPagerLayout});
  EXPECT_EQ(b.op.lastArgs.versionText, "09.00.00");
  EXPECT_EQ(b.pager.record().programs, 0);
}

// Every stop between the verification read and the program conversation
// ends without sending and without counting as a success; its message is
// shown once.
TEST(LinkProgram, StopsBeforeProgrammingAreNeverSuccess) {
  struct Case {
    const char* name;
    int type;
    // A std::function so each case applies its own change after editedImage has built the factory
    // codeplug.
    std::function<void(Codeplug&)> edit;
    std::vector<int> answers;
    int result;
    std::vector<int> shown;
    std::vector<int> confirmations;
  };
  // A refused confirmation, a frequency that is no number, one outside the band split, a band
  // split unlike the pager's, and a type the encoder refuses; none may program or set the clock.
  const Case cases[] = {
      {"ideographic prompts refused", 152,
       [](Codeplug& c) { c.store.set(Setting::internationalPrompt, 15); }, {kAnswerNo}, Result::Cancelled, {}, {-63}},
      {"frequency text that is no number", 152,
       [](Codeplug& c) { c.store.setText(Setting::frequency, "ABC"); }, {}, -36, {-36}, {}},
      {"frequency outside the band split", 177,
       [](Codeplug& c) { c.store.setText(Setting::frequency, "148.0000"); }, {}, -104, {-104}, {}},
      {"band split other than the pager's", 152,
       [](Codeplug& c) { c.store.set(Setting::nwBand, 1); }, {}, Result::NotSupported, {Result::NotSupported}, {}},
      {"type the programming encoder refuses", 147, [](Codeplug&) {}, {}, Result::NotSupported,
       {Result::NotSupported}, {}},
  };
  for (const Case& c : cases) {
    ProgramBench b(pagerOf(c.type));
    b.editedImage();
    c.edit(b.codeplug);
    // The operator's answers are a deque, so the case's vector is copied in with assign.
    b.op.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(b.link.program(), c.result) << c.name;
    EXPECT_EQ(b.op.shown, c.shown) << c.name;
    EXPECT_EQ(b.op.confirmations, c.confirmations) << c.name;
    EXPECT_EQ(b.pager.record().programs, 0) << c.name;
    EXPECT_EQ(b.pager.record().clockSets, 0) << c.name;
  }
}

TEST(LinkProgram, YesToAConfirmationGoesOnToProgram) {
  ProgramBench b(pagerOf(152));
  b.editedImage();
  // The same setting as the refused case above; this time the single confirmation is answered Yes
  // and the program goes through.
  b.codeplug.store.set(Setting::internationalPrompt, 15);
  b.op.answers = {kAnswerYes};
  EXPECT_EQ(b.link.program(), 0);
  EXPECT_EQ(b.op.confirmations, std::vector<int>{-63});
  EXPECT_EQ(b.codeplug.store.get(Setting::internationalPrompt), 0);  // back to English
  EXPECT_TRUE(b.pagerKeptWhatWasSent());
}

// A block damaged on the line in the verification read is read again, and
// a second damaged read stops before anything is sent: the read is checked
// like any read, since parts of it go back into the pager.
TEST(LinkProgram, VerificationReadIsChecksumChecked) {
  // For both block sizes: one bad verification read is read again and the program goes through;
  // two bad ones stop with BadBlockChecksum, shown once.
  for (const int type : {152, 177}) {
    SCOPED_TRACE(type);
    PagerConfig once = pagerOf(type);
    once.badChecksumReads = 1;
    ProgramBench b1(once);
    b1.editedImage();
    EXPECT_EQ(b1.link.program(), 0);
    EXPECT_EQ(b1.pager.record().reads, 2);
    EXPECT_EQ(b1.pager.record().programs, 1);

    PagerConfig twice = pagerOf(type);
    twice.badChecksumReads = 2;
    ProgramBench b2(twice);
    b2.editedImage();
    EXPECT_EQ(b2.link.program(), Result::BadBlockChecksum);
    EXPECT_EQ(b2.pager.record().programs, 0);
    EXPECT_EQ(b2.op.shown, std::vector<int>{Result::BadBlockChecksum});
  }
}

TEST(LinkTestMode, ModesAndTheirInformationCodes) {
  struct Case {
    int code;
    int info;
  };
  // Each test-mode code is paired with the information code the link reports after it; entering
  // test mode alone gives 0.
  const Case cases[] = {{kOpEnterTestMode, 0}, {kOpQuickPage, -60}, {kOpReceiverAlwaysOn, -62},
                        {kOpKeepGoodMessages, -61}, {kOpChirp, -67}};
  for (const Case& c : cases) {
    Bench b(pagerOf(152));
    // The codeplug is given type 152 directly; no read is made first.
    b.codeplug.pager.pagerType = 152;
    EXPECT_EQ(b.link.testMode(c.code), 0) << c.code;
    EXPECT_EQ(b.link.informationCode(), c.info);
  }
  PagerConfig silent = pagerOf(152);
  silent.silenceAfter = 10;  // handshake and frame echoes only
  Bench b(silent);
  b.codeplug.pager.pagerType = 152;
  // With the pager silent after its echoes, entering test mode fails with NoTestModeAck.
  EXPECT_EQ(b.link.testMode(kOpEnterTestMode), Result::NoTestModeAck);
}

// The virtual time one program operation takes.
Millis programTime(ProgramBench& b, int& result) {
  // The virtual clock moves only when the link waits, so the difference is the operation's
  // simulated duration; the result goes out through the reference.
  const Millis start = b.clock.now();
  result = b.link.program();
  return b.clock.now() - start;
}

TEST(LinkProgram, CompletionByteIsTakenWhenThePagerSendsIt) {
  struct Case {
    int type;
    bool fullWait;
  };
  // Both block sizes, each with and without fullStorageWait.
  for (const Case c : {Case{177, false}, Case{152, false}, Case{177, true}, Case{152, true}}) {
    SCOPED_TRACE(std::to_string(c.type) + (c.fullWait ? " full wait" : ""));
    PagerConfig config = pagerOf(c.type);
    config.storeTime = Millis{1000};
    ProgramBench b(config);
    LinkSettings s = Bench::settings(57600);
    // fullStorageWait is set in the settings of a second link, which the test then uses.
    s.timings.fullStorageWait = c.fullWait;
    PagerLink link(b.line, b.clock, b.op, b.codeplug, s);
    b.editedImage();
    const Millis start = b.clock.now();
    ASSERT_EQ(link.program(), Result::Ok);
    const Millis took = b.clock.now() - start;
    // storeCompletion4096 for type 177 and storeCompletion2048 for type 152, matching their image
    // sizes.
    const Millis store = c.type == 177 ? s.timings.storeCompletion4096 : s.timings.storeCompletion2048;
    // With the full wait the link sits out the whole completion time; without it the link moves on
    // when the completion byte arrives, before that time but never before the pager's 1000 ms
    // store.
    if (c.fullWait) EXPECT_GE(took, store);
    else EXPECT_LT(took, store);
    EXPECT_GE(took, config.storeTime);
    EXPECT_EQ(b.pager.record().programs, 1);
    EXPECT_EQ(b.pager.record().clockSets, 1);
  }
}

TEST(LinkProgram, CompletionThatNeverComesIsNotResponding) {
  PagerConfig config = pagerOf(152);
  config.storeTime = Millis{60000};  // longer than the longest store time
  ProgramBench b(config);
  b.editedImage();
  // The result is LowerTheRate, and the clock is never set.
  EXPECT_EQ(b.link.program(), Result::LowerTheRate);
  EXPECT_EQ(b.pager.record().clockSets, 0);
}

TEST(LinkProgram, RefusalsAreNeverSuccess) {
  struct Case {
    const char* what;
    bool echoChecksum;
    int refusedBlocks;
    Byte completion;
    int result;
  };
  // A refusal can come as the block answer after an echoed checksum or as the completion byte; the
  // third case is a pager that echoes but accepts.
  const Case cases[] = {
      {"echoed checksum, block refused", true, 1, status::kAck, Result::BlockRefused},
      {"refusal as the completion byte", false, 0, status::kRefused, Result::BlockRefused},
      {"echoed checksum, block taken", true, 0, status::kAck, Result::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PagerConfig config = pagerOf(152);
    config.echoChecksum = c.echoChecksum;
    config.refusedBlocks = c.refusedBlocks;
    config.completionByte = c.completion;
    // A 5000 ms store time makes the wait in the accepted case measurable.
    config.storeTime = Millis{5000};
    ProgramBench b(config);
    b.editedImage();
    int r = 0;
    const Millis took = programTime(b, r);
    EXPECT_EQ(r, c.result);
    if (c.result == Result::Ok) {
      // The echo was not taken for the block answer, so the answer was not
      // taken for the completion: the pager's store time was waited for.
      EXPECT_GE(took, config.storeTime);
      EXPECT_EQ(b.pager.record().clockSets, 1);
      EXPECT_TRUE(b.op.shown.empty());
    } else {
      EXPECT_EQ(b.op.shown, std::vector<int>{Result::BlockRefused});
      EXPECT_EQ(b.pager.record().clockSets, 0);
    }
  }
}

TEST(LinkRead, HangUpEndsTheReadAtOnce) {
  // 5 cuts the line during the first handshake, 300 during the block.
  for (const long after : {5L, 300L}) {  // in the first handshake, in the block
    SCOPED_TRACE(after);
    PagerConfig c = pagerOf(152);
    c.hangUpAfter = after;
    Bench b(c);
    // A Yes is queued to show that it is never used.
    b.op.answers = {kAnswerYes};
    EXPECT_EQ(b.link.read(), Result::LineDisconnected);
    EXPECT_TRUE(b.op.confirmations.empty());  // no retry is offered for a dead line
    // A hang-up at 5 leaves one handshake counted; at 300 the query and read passes have already
    // made all three.
    EXPECT_EQ(b.pager.record().handshakes, after == 5 ? 1 : 3);
  }
}

TEST(LinkRead, Type177ReadLosesNoByteTimeout) {
  // Paced as on the wire: the byte the identify leaves behind would arrive
  // after the read's first purge and put the handshake polls out of step.
  Bench b(pagerOf(177));
  // pace makes the line deliver bytes at wire timing instead of all at once.
  b.line.pace = true;
  std::ostringstream trace;
  TracingSerialLine traced(b.line, trace);
  PagerLink link(traced, b.clock, b.op, b.codeplug, Bench::settings(57600));
  ASSERT_EQ(link.read(), Result::Ok);
  // On failure the first 2000 characters of the trace are printed.
  EXPECT_EQ(trace.str().find("rx timeout"), std::string::npos) << trace.str().substr(0, 2000);
  EXPECT_TRUE(b.imageMatchesPager());
}

}  // namespace
// The one gauge of an operation, as the operator sees it.
using ProgressLog = std::vector<std::pair<int, std::string>>;

bool neverGoesBack(const ProgressLog& log) {
  // True when the percent never falls from one report to the next; the strict comparator lets
  // equal consecutive values through.
  return std::is_sorted(log.begin(), log.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int highestBeforeTheEnd(const ProgressLog& log) {
  int highest = 0;
  // i + 1 < size leaves out the final report, and with an empty or one-entry log the loop never
  // runs and 0 is returned.
  for (std::size_t i = 0; i + 1 < log.size(); ++i) highest = std::max(highest, log[i].first);
  return highest;
}

// The phases in the order they were first shown, the storage countdown as
// one phase.
std::vector<std::string> phasesOf(const ProgressLog& log) {
  std::vector<std::string> phases;
  for (const auto& [percent, text] : log) {
    // The part before " (" names the phase, so all countdown reports of the storage wait map to
    // one phase; text without " (" stays whole, since find gives npos.
    const std::string phase = text.substr(0, text.find(" ("));
    // Only consecutive repeats collapse; a phase shown again after another one would be listed
    // twice.
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  }
  return phases;
}

std::vector<int> secondsLeft(const ProgressLog& log) {
  std::vector<int> seconds;
  for (const auto& entry : log)
    if (entry.second.starts_with("Pager is storing the codeplug (")) seconds.push_back(std::stoi(entry.second.substr(31)));
  return seconds;
}

TEST(LinkGauge, ProgramShowsOneGaugeThroughNamedPhases) {
  struct Case {
    int type;
    int firstSecondsLeft;  // of the storage wait: 8.5 s or 21 s
  };
  // The 8.5 s wait of type 152 is first shown as 9.
  for (const Case c : {Case{152, 9}, Case{177, 21}}) {
    ProgramBench b(pagerOf(c.type));
    b.editedImage();
    ASSERT_EQ(b.link.program(), 0) << c.type;
    const ProgressLog& log = b.op.progressLog;
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(neverGoesBack(log)) << c.type;
    // Before the last report the gauge stays below 100; the last one is exactly 100.
    EXPECT_LT(highestBeforeTheEnd(log), 100) << c.type;
    EXPECT_EQ(log.back().first, 100) << c.type;
    EXPECT_EQ(phasesOf(log), (std::vector<std::string>{"Reading pager", "Programming", "Pager is storing the codeplug",
                                                       "Setting the clock"}))
        << c.type;
    const std::vector<int> seconds = secondsLeft(log);
    ASSERT_FALSE(seconds.empty());
    EXPECT_EQ(seconds.front(), c.firstSecondsLeft) << c.type;
    // is_sorted over reverse iterators checks that the seconds never rise.
    EXPECT_TRUE(std::is_sorted(seconds.rbegin(), seconds.rend())) << c.type;
  }
}

TEST(LinkGauge, ReachesAHundredOnlyOnSuccess) {
  // A refused program, an unanswered read and a good read: only the last may reach 100, and a read
  // shows only its own phase.
  PagerConfig refusing = pagerOf(152);
  refusing.refusedBlocks = 1;
  ProgramBench refused(refusing);
  refused.editedImage();
  EXPECT_NE(refused.link.program(), 0);
  EXPECT_LT(highestBeforeTheEnd(refused.op.progressLog), 100);
  EXPECT_LT(refused.op.progressLog.back().first, 100);

  PagerConfig silent = pagerOf(152);
  silent.noAnswer = true;
  Bench unanswered(silent);
  EXPECT_NE(unanswered.link.read(), Result::Ok);
  for (const auto& entry : unanswered.op.progressLog) EXPECT_LT(entry.first, 100);

  Bench read(pagerOf(177));
  ASSERT_EQ(read.link.read(), Result::Ok);
  EXPECT_EQ(read.op.progressLog.back().first, 100);
  EXPECT_EQ(phasesOf(read.op.progressLog), std::vector<std::string>{"Reading pager"});
}

TEST(LinkGauge, ABlockReadAgainNeverTakesTheGaugeBack) {
  PagerConfig once = pagerOf(152);
  once.badChecksumReads = 1;
  // A block read twice must still give a gauge that never falls and ends at 100.
  Bench b(once);
  ASSERT_EQ(b.link.read(), Result::Ok);
  EXPECT_EQ(b.pager.record().reads, 2);
  EXPECT_TRUE(neverGoesBack(b.op.progressLog));
  EXPECT_EQ(b.op.progressLog.back().first, 100);
}

}  // namespace kpps

namespace kpps {
namespace {

// Cancel at the first report of `phase` at or above `percent`.
std::function<bool(int, const std::string&)> cancelIn(std::string phase, int percent) {
  // phase and percent are captured by value so the predicate outlives this call; it fires at the
  // first report of that phase at or above the percent.
  return [phase, percent](int p, const std::string& text) { return text.starts_with(phase) && p >= percent; };
}

// Each case cancels in one phase, then checks the result, the reason text, what the pager stored,
// that the port closed, and that a new link reads the same pager at once.
TEST(LinkCancel, StopsBetweenBytesSaysWhatThePagerHoldsAndTheNextReadWorks) {
  struct Case {
    const char* what;
    bool program;
    int type;
    const char* phase;
    int percent;
    const char* state;   // the reason shown after the cancel message
    int programsStored;  // blocks the pager stored
    // A default member initializer, so most cases leave out the rate.
    unsigned bitRate = 57600;
  };
  const Case cases[] = {
      {"read, in the block", false, 152, "Reading pager", 40, "its codeplug is unchanged", 0},
      {"read of a 4096-byte pager", false, 177, "Reading pager", 60, "its codeplug is unchanged", 0},
      {"program, in the verification read", true, 152, "Reading pager", 10, "Nothing was programmed", 0},
      {"program, in the block", true, 152, "Programming", 30, "may hold a partial codeplug; program it again", 0},
      {"program of a 4096-byte pager, in the block", true, 177, "Programming", 25,
       "may hold a partial codeplug; program it again", 0},
      // At 4800 bit/s the pager hears the next handshake at the rate of the
      // block it was cut off in, and would take it for more of the block.
      {"program at 4800 bit/s, in the block", true, 152, "Programming", 30,
       "may hold a partial codeplug; program it again", 0, 4800},
      {"read at 4800 bit/s, in the block", false, 152, "Reading pager", 50, "its codeplug is unchanged", 0, 4800},
      // The store time is never cut short: the cancel comes after it.
      {"program, while the pager stores", true, 152, "Pager is storing", 0, "its clock was not set", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PagerConfig config = pagerOf(c.type);
    // A 3000 ms store time gives the storage phase room for its cancel case.
    config.storeTime = Millis{3000};
    ProgramBench b(config, c.bitRate);
    if (c.program) b.editedImage();
    // Snapshots of the pager's memory and the codeplug image, compared after the cancel.
    const std::vector<Byte> before = b.pager.image();
    const CodeplugImage imageBefore = b.codeplug.image;
    b.op.cancelAt = cancelIn(c.phase, c.percent);

    const int r = c.program ? b.link.program() : b.link.read();
    EXPECT_EQ(r, Result::OperationCancelled);
    EXPECT_TRUE(b.op.confirmations.empty());  // no retry is offered
    for (const auto& [percent, phase] : b.op.progressLog) EXPECT_LT(percent, 100) << phase;
    // A program shows its message itself, so its reason is in the operator's lastArgs; a read
    // leaves it in the link's messageArgs.
    const MessageArgs args = c.program ? b.op.lastArgs : b.link.messageArgs();
    EXPECT_NE(args.reason.find(c.state), std::string::npos) << args.reason;
    // The program driver tells the operator itself, once; a read leaves it to its caller.
    EXPECT_EQ(b.op.shown, c.program ? std::vector<int>{Result::OperationCancelled} : std::vector<int>{});
    EXPECT_EQ(b.pager.record().programs, c.programsStored);
    EXPECT_EQ(b.pager.record().clockSets, 0);
    // Only when no block was stored must the pager's memory be untouched.
    if (c.programsStored == 0) {
      EXPECT_EQ(b.pager.image(), before);
    }
    if (!c.program) {
      EXPECT_TRUE(b.codeplug.image == imageBefore);  // a cut-off read replaces nothing
    }
    EXPECT_FALSE(b.line.isOpen());

    // The same pager, not re-seated, answers the next read at once.
    ScriptedOperator next;
    Codeplug fresh;
    // A new operator and codeplug over the same line and pager model; the read must succeed
    // without a retry and match the pager's memory.
    PagerLink again(b.line, b.clock, next, fresh, Bench::settings(c.bitRate));
    EXPECT_EQ(again.read(), Result::Ok);
    EXPECT_TRUE(next.confirmations.empty());
    EXPECT_TRUE(std::equal(b.pager.image().begin(), b.pager.image().end(), fresh.image.all().begin()));
  }
}

TEST(LinkCancel, ACancelBeforeTheFirstByteSendsNothing) {
  Bench b(pagerOf(152));
  // The predicate accepts every report, so the cancel comes before the first handshake and the
  // pager counts none.
  b.op.cancelAt = [](int, const std::string&) { return true; };
  EXPECT_EQ(b.link.read(), Result::OperationCancelled);
  EXPECT_EQ(b.pager.record().handshakes, 0);
  EXPECT_EQ(b.link.messageArgs().reason, "The pager was only read; its codeplug is unchanged.");
}

}  // namespace
}  // namespace kpps

// kpps simulate, read and program as processes: the command-line tool end to
// end against the virtual pager on a pseudo-terminal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <memory>
#include <thread>

#include "files/codeplug_file.h"
#include "link_test_support.h"

// The process environment, passed to each posix_spawn call so spawned programs inherit it.
extern char** environ;

namespace kpps {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened reads as an empty string, because
// the stream fails and the iterators compare equal at once.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A `kpps simulate` process with its port linked into a scratch folder.
class Simulator {
 public:
  // Spawns the simulator with its port linked at folder/port, with standard output and error sent
  // to /dev/null. The argument pointers point into argv's strings, which stay alive until the
  // spawn returns. If the spawn fails, pid_ becomes -1. The loop then waits up to 200 × 10 ms = 2
  // s for the link to appear, so tests do not connect before the port exists.
  Simulator(const fs::path& folder, std::vector<std::string> options) : port_(folder / "port") {
    fs::create_directories(folder);
    std::vector<std::string> argv = {KPPS_CLI_PATH, "simulate", "--link", port_.string(), "--store-ms", "20"};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 200 && !fs::exists(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Sends SIGTERM and then waits, so each simulator is reaped before the next test or case starts.
  ~Simulator() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  // True only if the spawn succeeded and the port link appeared within the wait.
  bool running() const { return pid_ > 0 && fs::exists(port_); }
  std::string port() const { return port_.string(); }

 private:
  fs::path port_;
  pid_t pid_ = -1;
};

struct CliLink : ::testing::Test {
  void SetUp() override {
    // The process id plus the test name keeps folders apart between runs and tests. Any leftover
    // folder is removed first, so files from an earlier run cannot be mistaken for output.
    folder = fs::temp_directory_path() / ("kpps_cli_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs kpps with the arguments; the exit code, with standard error kept.
  int kpps(const std::string& arguments) {
    // The command runs in the test's own working directory, not the folder, so tests give file
    // paths under the folder in full.
    const std::string command =
        std::string(KPPS_CLI_PATH) + " " + arguments + " >" + (folder / "out").string() + " 2>" + (folder / "err").string();
    // -1 when the program was ended by a signal instead of exiting.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads what the most recent kpps call wrote; each call overwrites both files.
  std::string errors() { return slurp(folder / "err"); }
  std::string output() { return slurp(folder / "out"); }

  fs::path folder;
};

// A codeplug file through its own load and save, with one setting changed.
void editCodeplugFile(const fs::path& from, const fs::path& to, Setting setting, const std::string& value) {
  // Uses the library's load and save directly, not the command line, so the file given to program
  // is made independently of kpps edit. ASSERT inside a void helper returns from the helper only.
  testing::ScriptedOperator op;
  const auto codeplug = std::make_unique<Codeplug>();
  ASSERT_EQ(loadCodeplug(*codeplug, from, op), Result::Ok);
  codeplug->store.setText(setting, value);
  ASSERT_EQ(saveCodeplug(*codeplug, to, op), Result::Ok);
}

TEST_F(CliLink, ReadThenProgramThenReadBack) {
  Simulator sim(folder, {"--type", "152", "--serial", "CLI0000042"});
  ASSERT_TRUE(sim.running());
  const fs::path read = folder / "pager.cp", edited = folder / "edited.cp";
  // Every link command shares the port and a backup folder, so the program step's backup can be
  // counted.
  const std::string common = " --port " + sim.port() + " --backups " + (folder / "backups").string();
  ASSERT_EQ(kpps("read -o " + read.string() + common + " --trace " + (folder / "trace").string()), 0) << errors();
  EXPECT_EQ(slurp(read).rfind("S0090000004C5834209866\r\n", 0), 0u);  // 32 KB, type 152
  // Hex 98 is 152, the simulated type, so the trace must log the pager's type byte as received.
  EXPECT_NE(slurp(folder / "trace").find("rx 98"), std::string::npos);  // the type code in the byte log

  editCodeplugFile(read, edited, Setting::ICN, "INV0000042");
  ASSERT_EQ(kpps("program " + edited.string() + common), 0) << errors();
  // Programming makes exactly one backup, named with the pager's serial followed by an underscore.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "backups"), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::directory_iterator(folder / "backups")->path().filename().string().rfind("CLI0000042_", 0), 0u);

  // The pager now holds the encoded file, byte for byte (its checksum byte
  // aside).
  const fs::path back = folder / "back.bin";
  ASSERT_EQ(kpps("read --raw -o " + back.string() + common), 0) << errors();
  const std::string bytes = slurp(back);
  ASSERT_EQ(bytes.size(), 2048u);
  // Adds every byte; the image's last byte brings the sum modulo 256 to 0xFF.
  unsigned sum = 0;
  for (unsigned char c : bytes) sum += c;
  EXPECT_EQ(sum & 0xFF, 0xFFu);
  testing::ScriptedOperator op;
  const auto file = std::make_unique<Codeplug>();
  ASSERT_EQ(loadCodeplug(*file, edited, op), Result::Ok);
  // The last byte is left out of the comparison because the pager's checksum byte may differ from
  // the file's. The lambda compares the image's Byte values with the char data read back.
  const auto expected = file->image.span(0, bytes.size() - 1);
  const auto differ = std::mismatch(expected.begin(), expected.end(), bytes.begin(),
                                    [](Byte a, char b) { return a == Byte(b); });
  EXPECT_EQ(differ.first, expected.end()) << "first difference at image offset " << (differ.first - expected.begin());
  // The 10 bytes at image offset 0x067 must hold the ICN set by the edit.
  EXPECT_EQ(bytes.substr(0x067, 10), "INV0000042");
}

TEST_F(CliLink, FailuresExitWithTheirCode) {
  struct Case {
    std::vector<std::string> simulator;
    std::string extra;
    std::string message;
  };
  // Each case fails the read with its own error code: a status B pager, a wrong password, and a
  // type 158 pager.
  const Case cases[] = {
      {{"--type", "152", "--status", "B"}, "", "kpps: error -21:"},
      {{"--type", "177", "--password", "RIGHT"}, " --password WRONG", "kpps: error -1:"},
      {{"--type", "158"}, "", "kpps: error -15:"},
  };
  for (const Case& c : cases) {
    Simulator sim(folder, c.simulator);
    ASSERT_TRUE(sim.running());
    EXPECT_EQ(kpps("read --raw -o " + (folder / "x.bin").string() + " --port " + sim.port() + c.extra), 1);
    EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
  }
}

TEST_F(CliLink, MissingPortAndUsage) {
  EXPECT_EQ(kpps("read --raw -o x.bin --port " + (folder / "nothing").string()), 1);
  EXPECT_NE(errors().find("Can not open com port."), std::string::npos) << errors();
  // A missing --port is a usage error (2), not a link failure (1).
  EXPECT_EQ(kpps("read -o x.bin"), 2);  // no --port
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The next search starts one character past each match, so overlapping matches are counted too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(CliLink, YesRetriesAPagerThatDoesNotAnswerOnlyAsOftenAsAsked) {
  // --retries 2 allows two retries. Each failure asks whether to retry: the first two answers are
  // Yes, the third is No, and then error -16 is reported.
  Simulator sim(folder, {"--type", "152", "--garbage"});  // every handshake fails at once
  ASSERT_TRUE(sim.running());
  EXPECT_EQ(kpps("read --raw -o " + (folder / "x.bin").string() + " --port " + sim.port() + " --yes --retries 2"),
            1);
  EXPECT_EQ(occurrences(errors(), "retry, -> Yes"), 2u) << errors();
  EXPECT_EQ(occurrences(errors(), "retry, -> No"), 1u) << errors();
  EXPECT_NE(errors().find("kpps: error -16: Pager is not responding."), std::string::npos) << errors();
}

// Ctrl+C stops a running read as the window's Cancel does: the link stops
// between bytes and kpps says so, rather than dying half-way.
TEST_F(CliLink, InterruptCancelsARunningRead) {
  // The pager never answers, and --yes with 100 retries keeps the read busy long enough to be
  // interrupted.
  Simulator sim(folder, {"--type", "152", "--no-answer"});
  ASSERT_TRUE(sim.running());
  const fs::path trace = folder / "trace";
  std::vector<std::string> argv = {KPPS_CLI_PATH, "read",    "--raw",   "-o",  (folder / "x.bin").string(), "--port",
                                   sim.port(),    "--trace", trace.string(), "--yes", "--retries", "100"};
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // kpps is spawned directly, not through a shell, so SIGINT reaches kpps itself. Its standard
  // error is written to the file that errors() reads.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0644);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The first byte in the trace: the session runs and catches Ctrl+C.
  for (int i = 0; i < 1000 && !(fs::exists(trace) && fs::file_size(trace) > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(pid, SIGINT);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A normal exit with status 1, error -141 and no output file shows the interrupt was handled as
  // a cancel rather than ending the process.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(errors().find("kpps: error -141:"), std::string::npos) << errors();
  EXPECT_FALSE(fs::exists(folder / "x.bin"));
}

TEST_F(CliLink, ProtectedPagerWithoutPasswordAsksForIt) {
  Simulator sim(folder, {"--type", "152", "--password", "RIGHT"});
  ASSERT_TRUE(sim.running());
  const std::string port = " --port " + sim.port(), file = (folder / "x.cp").string();
  // A first read with the right password makes the codeplug file used by the program step below.
  ASSERT_EQ(kpps("read -o " + file + port + " --password RIGHT"), 0) << errors();
  for (const std::string& command : {"read --raw -o " + (folder / "x.bin").string(), "program " + file}) {
    SCOPED_TRACE(command);
    // Standard input is /dev/null, so no password can be typed. Both commands must stop, telling
    // the user to give --password rather than showing the Cancel key prompt.
    EXPECT_EQ(kpps(command + port + " </dev/null"), 1);
    EXPECT_NE(errors().find("give --password"), std::string::npos) << errors();
    EXPECT_EQ(errors().find("Cancel key"), std::string::npos) << errors();
  }
}

TEST_F(CliLink, HangUpSaysTheAdapterWasDisconnected) {
  Simulator sim(folder, {"--type", "152", "--hang-up-after", "300"});
  ASSERT_TRUE(sim.running());
  EXPECT_EQ(kpps("read --raw -o " + (folder / "x.bin").string() + " --port " + sim.port() + " --yes"), 1);
  EXPECT_NE(errors().find("kpps: error -140:"), std::string::npos) << errors();
  EXPECT_NE(errors().find("disconnected"), std::string::npos) << errors();
}

TEST_F(CliLink, RateIsOneTheSetupOffers) {
  for (const char* rate : {"abc", "12345", "0"}) {
    // Each rate must be refused as a usage error (2) naming --rate, before /dev/null is ever used
    // as a port.
    EXPECT_EQ(kpps(std::string("read -o x.cp --port /dev/null --rate ") + rate), 2) << rate;
    EXPECT_NE(errors().find("--rate"), std::string::npos) << errors();
  }
}

// The log's lines after its header, split into their fields.
std::vector<std::vector<std::string>> logLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "time,port,serial,codes,inventory,result,seconds");
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::istringstream f(line);
    std::string field;
    while (std::getline(f, field, ',')) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

TEST_F(CliLink, ProgramSeriesOnTwoFixtures) {
  // The second fixture's first pager refuses its block: its codes go to the
  // next pager, wherever that sits.
  Simulator a(folder / "a", {"--type", "152", "--serial", "KSA0000001"});
  Simulator b(folder / "b", {"--type", "152", "--serial", "KSB0000001", "--refuse", "1"});
  ASSERT_TRUE(a.running() && b.running());
  const fs::path read = folder / "pager.cp", first = folder / "first.cp", log = folder / "series.csv";
  ASSERT_EQ(kpps("read -o " + read.string() + " --port " + a.port()), 0) << errors();
  {
    testing::ScriptedOperator op;
    const auto codeplug = std::make_unique<Codeplug>();
    ASSERT_EQ(loadCodeplug(*codeplug, read, op), Result::Ok);
    // Blanks all 16 code slots with seven spaces, then sets one individual code, so the series
    // only steps code01.
    for (int n = 1; n <= 16; ++n) codeplug->store.setText(nthSetting(Setting::code01, n), "       ");
    codeplug->store.setText(Setting::code01, "0001000");
    codeplug->store.set(Setting::codeType01, 0);  // Individual
    codeplug->store.setText(Setting::ICN, "INV0000010");
    ASSERT_EQ(saveCodeplug(*codeplug, first, op), Result::Ok);
  }
  // Ten newlines on standard input answer each "press Enter" prompt, more than the run needs.
  std::ofstream(folder / "seated") << std::string(10, '\n');  // the operator presses Enter for each pager
  // --count 3 --increment 2 starting at code 0001000 and ICN INV0000010 gives codes 1000, 1002 and
  // 1004 with inventory numbers 10, 11 and 12.
  ASSERT_EQ(kpps("program-series " + first.string() + " --port " + a.port() + " --port " + b.port() +
                 " --count 3 --increment 2 --log " + log.string() + " <" + (folder / "seated").string()),
            0)
      << errors();

  const auto lines = logLines(slurp(log));
  // Three successes plus the one refused pager on fixture b make four log lines.
  ASSERT_EQ(lines.size(), 4u) << slurp(log);
  std::map<std::string, std::string> programmed;  // codes -> inventory number
  std::vector<std::string> failedCodes;
  for (const auto& fields : lines) {
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_TRUE(fields[1] == a.port() || fields[1] == b.port()) << fields[1];
    if (fields[5] == "0") {
      // emplace returns false when the codes are already in the map, which would mean two pagers
      // got the same codes.
      EXPECT_TRUE(programmed.emplace(fields[3], fields[4]).second) << "two pagers got " << fields[3];
    } else {
      EXPECT_EQ(fields[5], "-25");
      EXPECT_EQ(fields[1], b.port());
      EXPECT_EQ(fields[2], "KSB0000001");
      failedCodes.push_back(fields[3]);
    }
  }
  EXPECT_EQ(programmed, (std::map<std::string, std::string>{
                            {"0001000", "INV0000010"}, {"0001002", "INV0000011"}, {"0001004", "INV0000012"}}));
  ASSERT_EQ(failedCodes.size(), 1u);
  // The refused pager's codes must appear among the successes, so they were given to a later
  // pager, not skipped.
  EXPECT_EQ(programmed.count(failedCodes[0]), 1u);  // the failed pager's codes went to another pager
}

TEST_F(CliLink, ProgramSeriesWithYesWaitsForEachNewPager) {
  // After each pager the virtual fixture is empty for a while, then holds
  // the next pager with the next serial number.
  Simulator sim(folder, {"--type", "152", "--serial", "KSC0000001", "--swap-ms", "2500"});
  ASSERT_TRUE(sim.running());
  const fs::path first = folder / "first.cp", log = folder / "series.csv";
  ASSERT_EQ(kpps("read -o " + first.string() + " --port " + sim.port()), 0) << errors();
  // --yes with standard input at /dev/null means no Enter can be pressed, so the series must find
  // the next pager by itself.
  ASSERT_EQ(kpps("program-series " + first.string() + " --port " + sim.port() + " --count 2 --yes --log " +
                 log.string() + " </dev/null"),
            0)
      << errors();
  const auto lines = logLines(slurp(log));
  ASSERT_EQ(lines.size(), 2u) << slurp(log);
  EXPECT_EQ(lines[0][2], "KSC0000001");
  // The second line must show the next serial, not the first pager programmed twice, and its
  // inventory number must differ.
  EXPECT_EQ(lines[1][2], "KSC0000002");  // not the first pager again
  EXPECT_NE(lines[0][4], lines[1][4]);
}

TEST_F(CliLink, ServiceTestsAndModes) {
  // Sets up what the service tests report: key 16, which shows as LEFT KEY; RAM pattern Z; and a
  // refusal of chirp mode.
  Simulator sim(folder, {"--type", "152", "--key", "16", "--ram-pattern", "Z", "--refuse-mode", "chirp"});
  ASSERT_TRUE(sim.running());
  const std::string port = " --port " + sim.port();
  ASSERT_EQ(kpps("service --test key" + port), 0) << errors();
  EXPECT_EQ(output(), "LEFT KEY     \n");
  ASSERT_EQ(kpps("service --test ram-pattern" + port), 0) << errors();
  EXPECT_EQ(output(), "Z\n");
  ASSERT_EQ(kpps("service --mode quick-page" + port), 0) << errors();
  EXPECT_EQ(output().rfind("Pager is in Quick Page", 0), 0u) << output();
  // The pager refuses chirp mode, so the command fails with a kpps error code and status 1.
  EXPECT_EQ(kpps("service --mode chirp" + port), 1);
  EXPECT_NE(errors().find("kpps: error -"), std::string::npos) << errors();
  EXPECT_EQ(kpps("service --test nonsense" + port), 2);
  EXPECT_EQ(kpps("service" + port), 2);  // neither --test nor --mode

  ASSERT_EQ(kpps("service --help"), 0);
  // Every listed test name must appear in service --help.
  for (const char* test : {"exit", "annunciator", "ram-pattern", "key", "backlight-on", "ram-test", "standby"})
    EXPECT_NE(output().find(test), std::string::npos) << test;
  ASSERT_EQ(kpps("simulate --help"), 0);
  for (const char* option : {"--refuse-test-mode", "--refuse-mode", "--key", "--ram-pattern", "--drop-closing-echo"})
    EXPECT_NE(output().find(option), std::string::npos) << option;
}

// The value `kpps dump` prints for a setting: "name": value, exactly.
std::string dumpedValue(const std::string& dump, const std::string& name) {
  // The leading quote in the key stops a longer name ending in the same text from matching.
  const std::string key = "\"" + name + "\": ";
  const std::size_t at = dump.find(key);
  if (at == std::string::npos) return "(missing)";
  const std::size_t from = at + key.size();
  // The value runs to the next comma or newline; a quoted value keeps its quotes. A setting absent
  // from the dump gives "(missing)".
  return dump.substr(from, dump.find_first_of(",\n", from) - from);
}

// Options of both feature pages chosen by name, as on the pages, programmed
// into the virtual pager and read back from its image.
TEST_F(CliLink, FeaturesOptionsReachThePager) {
  Simulator sim(folder, {"--type", "177", "--serial", "CLI0000177"});
  ASSERT_TRUE(sim.running());
  const fs::path read = folder / "pager.cp", edited = folder / "edited.cp", back = folder / "back.bin";
  const std::string common = " --port " + sim.port() + " --backups " + (folder / "backups").string();
  ASSERT_EQ(kpps("read -o " + read.string() + common), 0) << errors();

  const std::vector<std::pair<std::string, std::string>> options = {
      {"code01", "1234"},  // a personal code, so that the personal options are taken
      {"readTimeout", "2"},
      {"fastScrollTime", "3"},
      {"manualDelete", "1"},
      {"memoryCleanup", "1"},
      {"messageLocking", "1"},
      {"scLostNumNormalMod", "2"},
      {"maxErrorsUHB7B6", "2"},
      {"batteryGauge", "1"},
      {"batteryGaugeHiLevel", "12"},
      {"batteryGaugeMedLevel", "10"},
      {"batteryGaugeLoLevel", "5"},
      {"lowCellPeriod", "3"},
      {"PersonalMessageSlotQty", "1"},
  };
  std::string assignments;
  for (const auto& [name, value] : options) assignments += " " + name + "=" + value;
  ASSERT_EQ(kpps("edit " + read.string() + assignments + " -o " + edited.string()), 0) << errors();
  // Each value travels through edit, program, a raw read back from the pager and a raw dump, so a
  // match shows it reached the pager's image.
  ASSERT_EQ(kpps("program " + edited.string() + common), 0) << errors();
  ASSERT_EQ(kpps("read --raw -o " + back.string() + common), 0) << errors();
  ASSERT_EQ(kpps("dump --raw " + back.string()), 0) << errors();
  const std::string dump = output();
  for (const auto& [name, value] : options) {
    if (name == "code01") continue;
    EXPECT_EQ(dumpedValue(dump, name), value) << name;
  }
}

}  // namespace
}  // namespace kpps

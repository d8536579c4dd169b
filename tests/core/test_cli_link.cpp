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
#include <memory>
#include <thread>

#include "files/codeplug_file.h"
#include "link_test_support.h"

extern char** environ;

namespace kpps {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A `kpps simulate` process with its port linked into a scratch folder.
class Simulator {
 public:
  Simulator(const fs::path& folder, std::vector<std::string> options) : port_(folder / "port") {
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
  ~Simulator() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  bool running() const { return pid_ > 0 && fs::exists(port_); }
  std::string port() const { return port_.string(); }

 private:
  fs::path port_;
  pid_t pid_ = -1;
};

struct CliLink : ::testing::Test {
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kpps_cli_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs kpps with the arguments; the exit code, with standard error kept.
  int kpps(const std::string& arguments) {
    const std::string command =
        std::string(KPPS_CLI_PATH) + " " + arguments + " >" + (folder / "out").string() + " 2>" + (folder / "err").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string errors() { return slurp(folder / "err"); }
  std::string output() { return slurp(folder / "out"); }

  fs::path folder;
};

// A codeplug file through its own load and save, with one setting changed.
void editCodeplugFile(const fs::path& from, const fs::path& to, Setting setting, const std::string& value) {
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
  const std::string common = " --port " + sim.port() + " --backups " + (folder / "backups").string();
  ASSERT_EQ(kpps("read -o " + read.string() + common + " --trace " + (folder / "trace").string()), 0) << errors();
  EXPECT_EQ(slurp(read).rfind("S0090000004C5834209866\r\n", 0), 0u);  // 32 KB, type 152
  EXPECT_NE(slurp(folder / "trace").find("rx 98"), std::string::npos);  // the type code in the byte log

  editCodeplugFile(read, edited, Setting::ICN, "INV0000042");
  ASSERT_EQ(kpps("program " + edited.string() + common), 0) << errors();
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "backups"), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::directory_iterator(folder / "backups")->path().filename().string().rfind("CLI0000042_", 0), 0u);

  // The pager now holds the encoded file, byte for byte (its checksum byte
  // aside).
  const fs::path back = folder / "back.bin";
  ASSERT_EQ(kpps("read --raw -o " + back.string() + common), 0) << errors();
  const std::string bytes = slurp(back);
  ASSERT_EQ(bytes.size(), 2048u);
  unsigned sum = 0;
  for (unsigned char c : bytes) sum += c;
  EXPECT_EQ(sum & 0xFF, 0xFFu);
  testing::ScriptedOperator op;
  const auto file = std::make_unique<Codeplug>();
  ASSERT_EQ(loadCodeplug(*file, edited, op), Result::Ok);
  const auto expected = file->image.span(0, bytes.size() - 1);
  const auto differ = std::mismatch(expected.begin(), expected.end(), bytes.begin(),
                                    [](Byte a, char b) { return a == Byte(b); });
  EXPECT_EQ(differ.first, expected.end()) << "first difference at image offset " << (differ.first - expected.begin());
  EXPECT_EQ(bytes.substr(0x067, 10), "INV0000042");
}

TEST_F(CliLink, FailuresExitWithTheirCode) {
  struct Case {
    std::vector<std::string> simulator;
    std::string extra;
    std::string message;
  };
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
  EXPECT_EQ(kpps("read -o x.bin"), 2);  // no --port
}

TEST_F(CliLink, ServiceTestsAndModes) {
  Simulator sim(folder, {"--type", "152", "--key", "16", "--ram-pattern", "Z", "--refuse-mode", "chirp"});
  ASSERT_TRUE(sim.running());
  const std::string port = " --port " + sim.port();
  ASSERT_EQ(kpps("service --test key" + port), 0) << errors();
  EXPECT_EQ(output(), "LEFT KEY     \n");
  ASSERT_EQ(kpps("service --test ram-pattern" + port), 0) << errors();
  EXPECT_EQ(output(), "Z\n");
  ASSERT_EQ(kpps("service --mode quick-page" + port), 0) << errors();
  EXPECT_EQ(output().rfind("Pager is in Quick Page", 0), 0u) << output();
  EXPECT_EQ(kpps("service --mode chirp" + port), 1);
  EXPECT_NE(errors().find("kpps: error -"), std::string::npos) << errors();
  EXPECT_EQ(kpps("service --test nonsense" + port), 2);
  EXPECT_EQ(kpps("service" + port), 2);  // neither --test nor --mode

  ASSERT_EQ(kpps("service --help"), 0);
  for (const char* test : {"exit", "annunciator", "ram-pattern", "key", "backlight-on", "ram-test", "standby"})
    EXPECT_NE(output().find(test), std::string::npos) << test;
  ASSERT_EQ(kpps("simulate --help"), 0);
  for (const char* option : {"--refuse-test-mode", "--refuse-mode", "--key", "--ram-pattern", "--drop-closing-echo"})
    EXPECT_NE(output().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace kpps

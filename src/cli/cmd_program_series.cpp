// kpps program-series FILE.cp --port DEV [--port DEV2 ...] --count N: a
// production run. Each fixture has its own worker; the pagers get the codes
// and inventory numbers of Program Sequential in order, whichever fixture
// they sit in, and every pager gets one line in the CSV log.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "commands.h"
#include "editor/program_series.h"
#include "editor/write_checks.h"
#include "files/codeplug_file.h"
#include "link_session.h"

namespace kpps::cli {

namespace {

struct SeriesOptions {
  LinkOptions link;
  std::vector<std::string> ports;
  int count = 1;
  int increment = 0;  // 0: the file's
  std::filesystem::path log = "program-series.csv";
};

std::string localTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

// What the workers share.
class SeriesRun {
 public:
  SeriesRun(const Codeplug& first, const SeriesOptions& options)
      : first_(first), options_(options), positions_(options.count) {}

  bool openLog() {
    const bool fresh = !std::filesystem::exists(options_.log) || std::filesystem::file_size(options_.log) == 0;
    log_.open(options_.log, std::ios::app);
    if (log_ && fresh) log_ << kSeriesLogHeader << "\n" << std::flush;
    return bool(log_);
  }

  void work(const std::string& port) {
    LinkOptions link = options_.link;
    link.port = port;
    // One byte trace per fixture: TRACE.ttyUSB0, TRACE.ttyUSB1, ...
    if (!link.trace.empty()) link.trace += "." + std::filesystem::path(port).filename().string();
    LinkSession session(link);
    session.op().hideProgress();
    bool afterPager = false;
    while (!positions_.complete()) {
      const std::optional<int> position = positions_.take();
      if (!position) return;  // the rest are in other fixtures
      if (!waitForPager(session, port, *position, afterPager)) {
        positions_.giveBack(*position);
        return;
      }
      Codeplug& codeplug = session.codeplug();
      codeplug = codeplugAtPosition(first_, *position);
      SeriesLogEntry entry;
      entry.port = port;
      entry.codes = advancingCodes(codeplug);
      entry.inventoryNumber = codeplug.store.text(Setting::ICN);
      const auto start = std::chrono::steady_clock::now();
      entry.result = session.link().program();
      entry.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      entry.time = localTimeText();
      entry.serialNumber = codeplug.pager.serialNumber;
      if (entry.result == Result::Ok) positions_.programmed(*position);
      else positions_.giveBack(*position);  // its codes go to the next pager
      record(entry, *position);
      afterPager = true;
    }
  }

  int programmed() const { return positions_.programmedCount(); }

 private:
  // The operator seats the pager and says so; the end of the input stops
  // this fixture. With --yes the fixture is polled instead: after a pager,
  // until it has been taken out, then until the next one answers.
  bool waitForPager(LinkSession& session, const std::string& port, int position, bool afterPager) {
    if (options_.link.yes) return pollForPager(session, afterPager);
    std::lock_guard lock(io_);
    std::fprintf(stderr, "kpps: seat pager %d of %d in %s and press Enter (end of input stops)\n", position + 1,
                 options_.count, port.c_str());
    std::string line;
    return bool(std::getline(std::cin, line));
  }

  static bool pollForPager(LinkSession& session, bool afterPager) {
    using namespace std::chrono_literals;
    int r = Result::Ok;
    while (afterPager && (r = session.link().pagerPresent()) == Result::Ok) std::this_thread::sleep_for(500ms);
    while (r != Result::PortOpenFailed && (r = session.link().pagerPresent()) != Result::Ok)
      std::this_thread::sleep_for(500ms);
    if (r == Result::PortOpenFailed) return false;  // the port has said why
    // The handshake left the pager waiting for a frame; it listens for a
    // new handshake once its idle time has passed.
    std::this_thread::sleep_for(2s);
    return true;
  }

  void record(const SeriesLogEntry& entry, int position) {
    std::lock_guard lock(io_);
    log_ << seriesLogLine(entry) << "\n" << std::flush;
    std::printf("pager %d of %d in %s: %s\n", position + 1, options_.count, entry.port.c_str(),
                seriesLogLine(entry).c_str());
    std::fflush(stdout);
  }

  const Codeplug& first_;
  const SeriesOptions& options_;
  SeriesPositions positions_;
  std::mutex io_;
  std::ofstream log_;
};

int runSeries(const SeriesOptions& options, const CLI::App& command) {
  if (std::set<std::string>(options.ports.begin(), options.ports.end()).size() != options.ports.size())
    return usageError(command, "give each --port once");
  CliOperator op(options.link.yes, std::nullopt);
  const auto first = std::make_unique<Codeplug>();
  if (loadCodeplug(*first, options.link.input, op) != Result::Ok) {
    std::fprintf(stderr, "kpps: cannot load %s\n", options.link.input.c_str());
    return kExitFailed;
  }
  if (options.increment) first->store.set(Setting::noSequentialInc, options.increment);
  // What the window checks before Write Pager, once, before any fixture is touched.
  if (checkBeforeProgram(*first, op) != Result::Ok) return kExitFailed;
  SeriesRun run(*first, options);
  if (!run.openLog()) {
    std::fprintf(stderr, "kpps: cannot write the log %s\n", options.log.c_str());
    return kExitFailed;
  }
  std::vector<std::thread> workers;
  for (const std::string& port : options.ports) workers.emplace_back([&run, port] { run.work(port); });
  for (std::thread& w : workers) w.join();
  if (run.programmed() == options.count) return kExitOk;
  std::fprintf(stderr, "kpps: programmed %d of %d pagers\n", run.programmed(), options.count);
  return kExitFailed;
}

}  // namespace

Command addProgramSeriesCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "program-series",
      "Program a series of pagers from one codeplug file, one after another as Program Sequential does: each "
      "pager gets the Individual codes advanced by the sequential increment and the inventory number advanced, "
      "in order, on one or several fixtures at once. A pager that fails leaves its codes to the next one. Every "
      "pager gets a line in the CSV log: time, port, serial number, codes, inventory number, result, seconds.");
  auto options = std::make_shared<SeriesOptions>();
  command->add_option("FILE", options->link.input, "The codeplug file (.cp) of the first pager")->required();
  command->add_option("--port", options->ports, "A fixture's serial device; give --port once per fixture")
      ->required()
      ->type_name("DEV");
  command->add_option("--count", options->count, "How many pagers to program")
      ->required()
      ->check(CLI::Range(1, 100000))
      ->type_name("N");
  command->add_option("--increment", options->increment,
                      "The sequential code increment, 1 to 8 (default: the file's, which is 1 unless set)")
      ->check(CLI::Range(1, 8))
      ->type_name("N");
  command->add_option("--log", options->log, "The CSV log the pagers are added to")
      ->capture_default_str()
      ->type_name("FILE");
  addLinkOptions(*command, options->link, false);
  return {command, [options, command] { return runSeries(*options, *command); }};
}

}  // namespace kpps::cli

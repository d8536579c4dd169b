/*
 * Adds the "simulate" subcommand, which starts a sim::VirtualPager on a pseudo-terminal and runs
 * it until SIGINT or SIGTERM arrives. Most options write straight into the shared
 * sim::PagerConfig. Those that need converting (times, status, refused mode, key byte, RAM
 * pattern, image file) go into SimulateOptions, and runSimulate copies them into the config before
 * the pager is built. The main thread blocks the stop signals, starts the pager, prints the port
 * path and waits in sigwait. It then stops the pager and prints the tally of what the pager saw to
 * standard error.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "commands.h"
#include "link/service_tests.h"
#include "virtual_pager.h"

namespace kpps::cli {

namespace {

// Options that need converting before they can go into config; runSimulate applies them in one
// place.
struct SimulateOptions {
  sim::PagerConfig config;
  std::filesystem::path link, imageFile;
  // -1 leaves config.storeTime as it was, and the NonNegativeNumber check on --store-ms keeps the
  // user from giving a negative value.
  long storeMs = -1;  // -1: the pager's own store time
  // Unlike storeMs, this is always copied into config, so the default 0 sets a zero swap time.
  long swapMs = 0;
  std::string status;  // "B", "D" or "U"; empty: the pager's own
  bool noPace = false;
  std::string refusedMode;  // a service mode name
  // Limited to 0 to 255 by its option check, so the Byte conversion below keeps the value.
  int keyByte = 0;
  // Its option check allows exactly one character, so [0] below always exists.
  std::string ramPattern = "A";
};

// Runs the virtual pager on a pseudo-terminal until killed, printing the
// port to open.
int runSimulate(SimulateOptions& options) {
  sim::PagerConfig& config = options.config;
  const std::filesystem::path& imageFile = options.imageFile;
  if (options.storeMs >= 0) config.storeTime = Millis(options.storeMs);
  config.swapTime = Millis(options.swapMs);
  // Only the first character is used; IsMember admits only the one-letter "B", "D" and "U".
  if (!options.status.empty()) config.statusOverride = options.status[0];
  // The name was checked by IsMember against the names of kServiceModes, and the result is
  // dereferenced without a further check.
  if (!options.refusedMode.empty()) config.refusedMode = serviceModeNamed(options.refusedMode)->operation;
  config.keyByte = Byte(options.keyByte);
  config.ramPattern = Byte(options.ramPattern[0]);
  // With no --image, config.image is left as it is.
  if (!imageFile.empty()) {
    std::ifstream in(imageFile, std::ios::binary);
    config.image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.eof() || config.image.empty()) {
      cannotRead(imageFile);
      return 1;
    }
  }

  // Wait for the end signal in this thread; the pager thread must not take it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // The stop signals are blocked before the pager is built, so any thread it starts inherits the
  // blocked mask. SIGINT and SIGTERM then stay pending for sigwait here instead of being delivered
  // to the pager thread or ending the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Pacing is on unless --no-pace was given.
  sim::VirtualPager pager(config, !options.noPace);
  std::string error;
  // With a non-empty link path, start also makes that path lead to the pseudo-terminal; on failure
  // error holds the reason printed below.
  if (!pager.start(error, options.link)) {
    std::fprintf(stderr, "kpps: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", pager.portPath().c_str());
  // Flushed so a script reading standard output through a pipe gets the path at once, before this
  // thread blocks in sigwait.
  std::fflush(stdout);
  int signal = 0;
  // Returns when either signal is pending; which of the two arrived is not used.
  sigwait(&stopSignals, &signal);
  pager.stop();
  // The record is taken after stop, and its counts are printed to standard error so that standard
  // output holds only the port path.
  const sim::PagerRecord r = pager.record();
  std::fprintf(stderr,
               "kpps: virtual pager stopped: %d handshakes, %d reads, %d programs, %d clock sets, "
               "%d test-mode entries, %zu test commands\n",
               r.handshakes, r.reads, r.programs, r.clockSets, r.testEntries, r.testCommands.size());
  return 0;
}

}  // namespace

Command addSimulateCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "simulate", "Run a virtual pager on a pseudo-terminal until stopped (Ctrl+C), printing the port to open. "
                  "It starts with the factory codeplug of its type; faults can be injected for trying the "
                  "error paths.");
  auto options = std::make_shared<SimulateOptions>();
  sim::PagerConfig& config = options->config;
  // Range 0 to 255 keeps the type within one byte.
  command->add_option("--type", config.pagerType, "The pager type code")
      ->capture_default_str()
      ->check(CLI::Range(0, 255));
  command->add_option("--link", options->link, "Also make PATH a link to the pseudo-terminal")->type_name("PATH");
  command->add_option("--password", config.password, "The pager's download password (default: not protected)")
      ->type_name("P");
  command->add_option("--attempts", config.passwordAttempts, "Password attempts before the pager refuses")
      ->capture_default_str();
  command->add_option("--firmware", config.firmwareVersion, "The firmware version the pager reports")
      ->type_name("TEXT");
  command->add_option("--serial", config.serialNumber, "The serial number")->capture_default_str();
  command->add_option("--memory", config.memorySizeKB, "The memory size in KB")->capture_default_str();
  command->add_option("--image", options->imageFile,
                      "Start with this bare image (as written by kpps read --raw) instead of the factory codeplug")
      ->type_name("FILE");
  // A flag with no value; given, it sets config.unprogrammed to true.
  command->add_flag("--unprogrammed", config.unprogrammed, "The pager has never been programmed");
  command->add_option("--store-ms", options->storeMs, "Time to store a programmed block, in ms (default 2000)")
      ->check(CLI::NonNegativeNumber)
      ->type_name("MS");
  command->add_flag("--no-pace", options->noPace, "Send at once instead of at the line's bit rate");
  command->add_option("--swap-ms", options->swapMs,
                      "A production line: after each programmed pager the fixture is empty for MS, then the next "
                      "pager (next serial number) sits in it")
      ->check(CLI::NonNegativeNumber)
      ->type_name("MS");
  // The fault options are shown under their own heading in the help, and the service-mode ones
  // under another.
  const std::string faults = "Faults";
  command->add_flag("--no-answer", config.noAnswer, "Never answer")->group(faults);
  command->add_option("--silence-after", config.silenceAfter, "Stop sending after N bytes")
      ->type_name("N")
      ->group(faults);
  command->add_flag("--garbage", config.garbageAnswer, "Answer the handshake with a byte that is no type code")
      ->group(faults);
  command->add_option("--bad-checksum", config.badChecksumReads, "Send the first N blocks with a wrong checksum")
      ->type_name("N")
      ->group(faults);
  command->add_option("--refuse", config.refusedBlocks, "Refuse the first N programmed blocks")
      ->type_name("N")
      ->group(faults);
  command->add_flag("--echo-checksum", config.echoChecksum,
                    "Echo the checksum byte after a programmed block before answering it")
      ->group(faults);
  command->add_option("--hang-up-after", config.hangUpAfter,
                      "Hang up the line after sending N bytes, as an adapter pulled out")
      ->type_name("N")
      ->group(faults);
  command->add_option("--status", options->status, "Send this status byte in every frame")
      ->check(CLI::IsMember({"B", "D", "U"}))
      ->group(faults);
  const std::string service = "Service mode";
  // Same 0 to 255 range as keyByte's comment above, so Byte(options.keyByte) in runSimulate is
  // exact.
  command->add_option("--key", options->keyByte, "The key byte the key test returns (16 left, 32 right, ...)")
      ->capture_default_str()
      ->check(CLI::Range(0, 255))
      ->group(service);
  command->add_option("--ram-pattern", options->ramPattern, "The character the RAM test pattern returns")
      ->capture_default_str()
      ->check([](const std::string& v) { return v.size() == 1 ? std::string() : "one character"; })
      ->type_name("C")
      ->group(service);
  std::vector<std::string> modes;
  // Built from kServiceModes, so --refuse-mode takes the same names as kpps service --mode.
  for (const ServiceMode& m : kServiceModes) modes.emplace_back(m.name);
  command->add_flag("--refuse-test-mode", config.refuseTestMode, "Refuse the test-mode entry")->group(faults);
  command->add_option("--refuse-mode", options->refusedMode, "Refuse this receive mode")
      ->check(CLI::IsMember(modes))
      ->type_name("NAME")
      ->group(faults);
  command->add_option("--drop-closing-echo", config.droppedClosingEchoes,
                      "Do not echo the closing byte of the first N test commands")
      ->type_name("N")
      ->group(faults);
  // The shared options stay alive in the lambda until main runs it after parsing.
  return {command, [options] { return runSimulate(*options); }};
}

}  // namespace kpps::cli

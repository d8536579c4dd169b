#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "commands.h"
#include "virtual_pager.h"

namespace kpps::cli {

namespace {

constexpr const char* kUsage =
    "usage: kpps simulate [--type N] [--link PATH] [--password P] [--firmware TEXT] [--serial TEXT]\n"
    "                     [--memory KB] [--image FILE] [--unprogrammed] [--attempts N] [--store-ms MS]\n"
    "                     [--no-pace] [--no-answer] [--silence-after N] [--garbage] [--bad-checksum N]\n"
    "                     [--refuse N] [--status B|D|U]";

long number(const std::string& text, bool& ok) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  ok = ok && !text.empty() && *end == '\0';
  return v;
}

}  // namespace

// Runs the virtual pager on a pseudo-terminal until killed, printing the
// port to open.
int cmdSimulate(const Args& args) {
  sim::PagerConfig config;
  std::filesystem::path link, imageFile;
  bool pace = true;
  bool ok = true;
  for (std::size_t i = 0; i < args.size() && ok; ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    const std::string v = hasValue ? args[i + 1] : std::string();
    auto take = [&] {
      ok = ok && hasValue;
      ++i;
      return v;
    };
    if (a == "--type") config.pagerType = int(number(take(), ok));
    else if (a == "--link") link = take();
    else if (a == "--password") config.password = take();
    else if (a == "--firmware") config.firmwareVersion = take();
    else if (a == "--serial") config.serialNumber = take();
    else if (a == "--memory") config.memorySizeKB = int(number(take(), ok));
    else if (a == "--image") imageFile = take();
    else if (a == "--attempts") config.passwordAttempts = int(number(take(), ok));
    else if (a == "--store-ms") config.storeTime = Millis(number(take(), ok));
    else if (a == "--silence-after") config.silenceAfter = number(take(), ok);
    else if (a == "--bad-checksum") config.badChecksumReads = int(number(take(), ok));
    else if (a == "--refuse") config.refusedBlocks = int(number(take(), ok));
    else if (a == "--status") {
      const std::string s = take();
      ok = ok && (s == "B" || s == "D" || s == "U");
      config.statusOverride = ok ? s[0] : 0;
    } else if (a == "--unprogrammed") config.unprogrammed = true;
    else if (a == "--no-pace") pace = false;
    else if (a == "--no-answer") config.noAnswer = true;
    else if (a == "--garbage") config.garbageAnswer = true;
    else ok = false;
  }
  if (!ok) return usageError(kUsage);
  if (config.pagerType < 0 || config.pagerType > 255) return usageError(kUsage);
  if (!imageFile.empty()) {
    std::ifstream in(imageFile, std::ios::binary);
    config.image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.eof() || config.image.empty()) {
      std::fprintf(stderr, "kpps: cannot read %s\n", imageFile.c_str());
      return 1;
    }
  }

  // Wait for the end signal in this thread; the pager thread must not take it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  sim::VirtualPager pager(config, pace);
  std::string error;
  if (!pager.start(error, link)) {
    std::fprintf(stderr, "kpps: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", pager.portPath().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  pager.stop();
  const sim::PagerRecord r = pager.record();
  std::fprintf(stderr, "kpps: virtual pager stopped: %d handshakes, %d reads, %d programs, %d clock sets\n",
               r.handshakes, r.reads, r.programs, r.clockSets);
  return 0;
}

}  // namespace kpps::cli

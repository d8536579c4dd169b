#include <cstdio>
#include <string>
#include <string_view>

#include "commands.h"
#include "common/version.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const kpps::cli::Args&);
};

constexpr Command kCommands[] = {
    {"info", kpps::cli::cmdInfo},       {"edit", kpps::cli::cmdEdit},
    {"dump", kpps::cli::cmdDump},       {"diff", kpps::cli::cmdDiff},
    {"ports", kpps::cli::cmdPorts},     {"read", kpps::cli::cmdRead},
    {"program", kpps::cli::cmdProgram}, {"simulate", kpps::cli::cmdSimulate},
    {"convert", kpps::cli::cmdConvert},
};

constexpr const char* kUsage =
    "usage: kpps --version | info | edit | dump | diff | ports | read | program | simulate | convert ...";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return kpps::cli::usageError(kUsage);
  const std::string_view name = argv[1];
  if (name == "--version") {
    std::printf("kpps %s\n", kpps::kProgramVersion);
    return 0;
  }
  for (const Command& command : kCommands)
    if (command.name == name) return command.run(kpps::cli::Args(argv + 2, argv + argc));
  return kpps::cli::usageError(kUsage);
}

/*
 * Lists the serial devices found in /dev and registers that listing as the "ports" subcommand. A
 * name qualifies when it is one of three prefixes followed only by digits. The names are sorted so
 * their numbers run in numeric order, and each is printed as a full path on its own line. The
 * command takes no options, and runPorts returns 0 whatever it finds.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"

namespace kpps::cli {

namespace {

// ttyUSB2 before ttyUSB10: by prefix, then by number.
bool portOrder(const std::string& a, const std::string& b) {
  // The prefix ends at the first digit; a name with no digit gets npos here, so substr keeps the
  // whole name.
  const auto digits = [](const std::string& s) { return s.find_first_of("0123456789"); };
  const std::string pa = a.substr(0, digits(a)), pb = b.substr(0, digits(b));
  if (pa != pb) return pa < pb;
  // Equal prefixes and digit-only suffixes mean the shorter name has the smaller number: "ttyUSB2"
  // (7 characters) comes before "ttyUSB10" (8). Equal lengths then compare digit by digit.
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Lists the serial devices present: /dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*.
int runPorts() {
  std::vector<std::string> ports;
  std::error_code ec;
  // If /dev cannot be opened, ec is set and the iterator starts at its end, so nothing is listed
  // and the command still returns 0.
  for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
    const std::string name = entry.path().filename().string();
    for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM"}) {
      const std::string p = prefix;
      // The name must be longer than the prefix and the rest must be all digits, so a bare "ttyS"
      // or "ttyACM0x" is skipped. The three prefixes differ at their fourth character, so a name
      // is pushed at most once.
      if (name.size() > p.size() && name.compare(0, p.size(), p) == 0 &&
          std::all_of(name.begin() + long(p.size()), name.end(), ::isdigit))
        ports.push_back(name);
    }
  }
  std::sort(ports.begin(), ports.end(), portOrder);
  for (const std::string& p : ports) std::printf("/dev/%s\n", p.c_str());
  return 0;
}

}  // namespace

Command addPortsCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "ports", "List the serial devices present (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*), one a line. Opening "
               "one needs membership of the dialout group.");
  return {command, runPorts};
}

}  // namespace kpps::cli

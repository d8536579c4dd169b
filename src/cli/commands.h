#pragma once
// The commands of kpps. Each lives in its own cmd_*.cpp and adds itself to the
// command line with its options and help texts; main.cpp parses the command
// line and runs the chosen command.
#include <filesystem>
#include <functional>
#include <string>

#include "app/operator.h"

namespace CLI {
class App;
}

namespace kpps::cli {

// A command on the command line, and what runs it once the command line has
// been parsed: `run` returns the exit status.
struct Command {
  CLI::App* app;
  std::function<int()> run;
};

// Each adds its command to `kpps`.
Command addInfoCommand(CLI::App& kpps);      // kpps info FILE.cp
Command addEditCommand(CLI::App& kpps);      // kpps edit FILE.cp [name=value ...] -o OUT.cp
Command addDumpCommand(CLI::App& kpps);      // kpps dump [--raw] FILE
Command addDiffCommand(CLI::App& kpps);      // kpps diff A.cp B.cp
Command addPortsCommand(CLI::App& kpps);     // kpps ports
Command addReadCommand(CLI::App& kpps);      // kpps read --port DEV -o OUT.cp
Command addProgramCommand(CLI::App& kpps);   // kpps program FILE.cp --port DEV
Command addProgramSeriesCommand(CLI::App& kpps);  // kpps program-series FILE.cp --port DEV ... --count N
Command addServiceCommand(CLI::App& kpps);   // kpps service --port DEV --test NAME | --mode NAME
Command addSimulateCommand(CLI::App& kpps);  // kpps simulate [options]
Command addConvertCommand(CLI::App& kpps);   // kpps convert IN [--to vanta|orrin] -o OUT.cp

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // a refused input or a failed operation
constexpr int kExitUsage = 2;   // the command line is wrong

// A usage error: one line "kpps COMMAND: what; see 'kpps COMMAND --help'" on
// standard error, and the exit status 2.
int usageError(const CLI::App& command, const std::string& what);

// A refused input: "kpps: error <code>: <message>" on standard error, exit status 1.
int resultError(int code);
int resultError(int code, const MessageArgs& args);

// A file that cannot be read or written: "kpps: cannot read PATH: <why>" on
// standard error; the exit status 1.
int cannotRead(const std::filesystem::path& path);
int cannotWrite(const std::filesystem::path& path);

}  // namespace kpps::cli

// kpps: parses the command line and runs the chosen command.
#include <CLI/CLI.hpp>
#include <vector>

#include "command_line.h"
#include "commands.h"

int main(int argc, char** argv) {
  using namespace kpps::cli;
  CLI::App kpps;
  std::vector<Command> commands;
  // Each add function registers one subcommand on kpps and returns its Command. The Command's app
  // is checked after parsing to find out which subcommand was chosen.
  for (auto add : {addInfoCommand, addDumpCommand, addEditCommand, addDiffCommand, addPortsCommand,
                   addReadCommand, addProgramCommand, addProgramSeriesCommand, addServiceCommand, addSimulateCommand, addConvertCommand})
    commands.push_back(add(kpps));
  // Completion is kept out of the list because it is answered by printCompletionWords, not by a
  // Command's run.
  CLI::App& completion = addCompletionCommand(kpps);
  describeProgram(kpps);

  try {
    // CLI11 reports bad usage, and --help as well, by throwing a ParseError.
    kpps.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return reportParseError(kpps, e);
  }
  if (completion.parsed()) return printCompletionWords(kpps, completion);
  // The first parsed subcommand, in list order, runs.
  for (const Command& command : commands)
    if (command.app->parsed()) return command.run();
  return kExitUsage;  // not reached: a command is required
}

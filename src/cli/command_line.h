#pragma once
// The parts of the kpps command line that are not a command: the program's
// own help and version, the form of usage errors, and the words that the
// bash completion offers.
#include <CLI/CLI.hpp>

namespace kpps::cli {

// Names and describes the program and its commands, adds --version and
// requires one command. Called once the commands have been added.
void describeProgram(CLI::App& kpps);

// --help and --version exit 0 after printing; any other error is a usage
// error of the command it was found in (one line, exit status 2).
int reportParseError(CLI::App& kpps, const CLI::ParseError& error);

// The hidden command "kpps completion-words [COMMAND]" that the bash
// completion calls: the commands, or the options of COMMAND, one a line.
CLI::App& addCompletionCommand(CLI::App& kpps);
int printCompletionWords(const CLI::App& kpps, const CLI::App& completion);

}  // namespace kpps::cli

/*
 * Sets up the parts of the command line around the commands. describeProgram must run after the
 * commands are added, because it copies the exit-status footer onto each subcommand present at
 * that time. reportParseError lets CLI11 print help and version with status 0, and turns any other
 * parse error into a usage error of the innermost command that was parsed. The hidden
 * completion-words command and printCompletionWords list either the visible commands or one
 * command's option names for the bash completion.
 */
#include "command_line.h"

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "common/version.h"

namespace kpps::cli {

namespace {

constexpr const char* kCompletionCommand = "completion-words";

// Shared by the program's footer and every command's footer, so all help pages state the same exit
// statuses.
constexpr const char* kExitStatus =
    "Exit status: 0 on success; 1 when an input is refused or an operation fails, with the message on standard "
    "error as \"kpps: error <code>: <message>\" (kpps diff: when the files differ); 2 on a usage error.";

constexpr const char* kProgramFooter =
    "Settings are named after the editor's controls without their prefix (the control ed_code01 is the setting "
    "code01).\n\n"
    "Run 'kpps COMMAND --help' for the options of a command.";

}  // namespace

void describeProgram(CLI::App& kpps) {
  kpps.name("kpps");
  kpps.description(
      "kpps - the command-line tool of Kestra PPS, the programming software for Kestra Series POCSAG pagers.\n"
      "Inspects, edits and compares codeplug files (.cp), reads and programs pagers on a serial line, and runs a "
      "virtual pager for trying the link without one.");
  kpps.footer(std::string(kExitStatus) + "\n\n" + kProgramFooter);
  // Only the subcommands that exist now get the footer; a command added later would have none.
  for (CLI::App* command : kpps.get_subcommands([](const CLI::App*) { return true; }))
    command->footer(kExitStatus);
  kpps.set_version_flag("--version", std::string("kpps ") + kProgramVersion, "Print the version and exit");
  // Exactly one command is required, so a bare "kpps" is a parse error that goes to
  // reportParseError.
  kpps.require_subcommand(1);
  // An option after a command is not handed back to the program, so an unknown one is an error of
  // that command.
  kpps.fallthrough(false);
}

int reportParseError(CLI::App& kpps, const CLI::ParseError& error) {
  // CLI11 signals --help and --version by throwing an error whose exit code is Success.
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
    kpps.exit(error);  // --help, --version: printed to standard output
    return kExitOk;
  }
  const std::vector<CLI::App*> chosen = kpps.get_subcommands();
  // The last parsed subcommand is the one the error was found in; with none parsed, the error
  // belongs to kpps itself.
  return usageError(chosen.empty() ? kpps : *chosen.back(), error.what());
}

CLI::App& addCompletionCommand(CLI::App& kpps) {
  CLI::App* completion = kpps.add_subcommand(kCompletionCommand, "The words the bash completion offers");
  // The empty group hides the command from the help, and the filter in printCompletionWords leaves
  // it out too.
  completion->group("");  // hidden from the help
  completion->add_option("command", "The command whose options to list");
  // Extra words after the command name are accepted instead of failing the parse.
  completion->allow_extras();
  return *completion;
}

int printCompletionWords(const CLI::App& kpps, const CLI::App& completion) {
  // An empty option means no command word was given, so the command names are listed.
  const std::string name = completion.get_option("command")->empty()
                               ? std::string()
                               : completion.get_option("command")->as<std::string>();
  if (name.empty()) {
    // Only commands with a group are listed, so completion-words never offers itself.
    for (const CLI::App* command : kpps.get_subcommands([](const CLI::App* c) { return !c->get_group().empty(); }))
      std::cout << command->get_name() << '\n';
    std::cout << "--help\n--version\n";
    return kExitOk;
  }
  const CLI::App* command = nullptr;
  try {
    command = kpps.get_subcommand(name);
  } catch (const CLI::OptionNotFound&) {
    return kExitFailed;
  }
  for (const CLI::Option* option : command->get_options()) {
    // Short names get one dash and long names two: "-o,--output" prints "-o" and "--output". A
    // positional like FILE has neither, so it prints nothing.
    for (const std::string& s : option->get_snames()) std::cout << '-' << s << '\n';
    for (const std::string& l : option->get_lnames()) std::cout << "--" << l << '\n';
  }
  return kExitOk;
}

}  // namespace kpps::cli

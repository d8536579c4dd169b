/*
 * Formats the one-line error messages the commands print on standard error and returns the exit
 * status for each kind: usage errors 2, everything else 1. A usage error begins with the command's
 * full path, built by walking up the parent apps, and points at that command's --help. The other
 * messages begin with "kpps:".
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "commands.h"
#include "app/messages.h"
#include "common/text_file.h"

namespace kpps::cli {

namespace {

// "kpps" for the program itself, "kpps edit" for a command.
std::string commandPath(const CLI::App& command) {
  const CLI::App* parent = command.get_parent();
  // Recursion stops at the root, whose parent is null and which always prints "kpps", so the
  // service command gives "kpps service".
  return parent ? commandPath(*parent) + " " + command.get_name() : std::string("kpps");
}

}  // namespace

int usageError(const CLI::App& command, const std::string& what) {
  const std::string path = commandPath(command);
  std::fprintf(stderr, "%s: %s; see '%s --help'\n", path.c_str(), oneLine(what).c_str(), path.c_str());
  return kExitUsage;
}

// The same as the two-argument form with no message arguments.
int resultError(int code) { return resultError(code, {}); }

int resultError(int code, const MessageArgs& args) {
  // The message is looked up by its code, with args, and passed through oneLine.
  std::fprintf(stderr, "kpps: error %d: %s\n", code, oneLine(messageFor(code, args).text).c_str());
  return kExitFailed;
}

int cannotRead(const std::filesystem::path& path) {
  std::fprintf(stderr, "kpps: cannot read %s: %s\n", path.c_str(), whyCannotRead(path).c_str());
  return kExitFailed;
}

int cannotWrite(const std::filesystem::path& path) {
  std::fprintf(stderr, "kpps: cannot write %s: %s\n", path.c_str(), whyCannotWrite(path).c_str());
  return kExitFailed;
}

}  // namespace kpps::cli

// kpps edit FILE.cp [name=value ...] -o OUT.cp [--yes]: loads a codeplug file
// and saves it through the same load and save flows as the window.
#include <cstdio>
#include <optional>

#include "cli_operator.h"
#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "settings/settings_store.h"

namespace kpps::cli {

namespace {

constexpr const char* kUsage = "usage: kpps edit FILE.cp [name=value ...] -o OUT.cp [--yes]";

struct EditArgs {
  std::string input, output;
  std::vector<std::string> assignments;
  bool yes = false;
};

std::optional<EditArgs> parse(const Args& args) {
  EditArgs out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o" || arg == "--output") {
      if (++i == args.size() || !out.output.empty()) return std::nullopt;
      out.output = args[i];
    } else if (arg == "--yes") {
      out.yes = true;
    } else if (arg.starts_with("-")) {
      return std::nullopt;
    } else if (const auto eq = arg.find('='); eq != std::string::npos) {
      if (eq == 0) return std::nullopt;
      out.assignments.push_back(arg);
    } else if (out.input.empty()) {
      out.input = arg;
    } else {
      return std::nullopt;
    }
  }
  if (out.input.empty() || out.output.empty()) return std::nullopt;
  return out;
}

// Changing settings from the command line needs the settings' text forms,
// which the codec provides; until then every assignment is refused.
int refuseAssignments(const std::vector<std::string>& assignments) {
  for (const std::string& assignment : assignments) {
    const std::string name = assignment.substr(0, assignment.find('='));
    if (!findSetting(name))
      std::fprintf(stderr, "kpps: unknown setting '%s'\n", name.c_str());
    else
      std::fprintf(stderr, "kpps: setting values cannot be changed from the command line yet: %s\n",
                   assignment.c_str());
  }
  return 1;
}

}  // namespace

int cmdEdit(const Args& args) {
  const auto edit = parse(args);
  if (!edit) return usageError(kUsage);
  if (!edit->assignments.empty()) return refuseAssignments(edit->assignments);

  CliOperator op(edit->yes, std::nullopt);
  Codeplug codeplug;
  const int loaded = loadCodeplug(codeplug, edit->input, op);
  if (loaded == 0) std::fprintf(stderr, "kpps: cannot read %s\n", edit->input.c_str());
  if (loaded != 1) return 1;

  const int saved = saveCodeplug(codeplug, edit->output, op);
  if (saved == 0) std::fprintf(stderr, "kpps: cannot write %s\n", edit->output.c_str());
  return saved == 1 ? 0 : 1;
}

}  // namespace kpps::cli

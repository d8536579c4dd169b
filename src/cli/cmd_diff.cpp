// kpps diff A.cp B.cp: one line "name: a -> b" per setting whose decoded
// value differs. Exit 0 when none differs, 1 when some do, 2 when a file
// cannot be loaded or the arguments are wrong.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "files/codeplug_file.h"
#include "convert/codeplug_loading.h"
#include "commands.h"
#include "app/messages.h"
#include "editor/setting_edit.h"

namespace kpps::cli {
namespace {

// Messages go to stderr; confirmations are answered No, passwords refused.
class DiffOperator : public Operator {
 public:
  void showMessage(int code, const MessageArgs& args) override {
    std::fprintf(stderr, "kpps: error %d: %s\n", code, oneLine(messageFor(code, args).text).c_str());
  }
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

bool load(Codeplug& codeplug, const std::string& path) {
  DiffOperator op;
  const int result = loadAnyCodeplug(codeplug, path, op);
  if (result == Result::FileFailed) cannotRead(path);
  return result == Result::Ok;
}

int runDiff(const std::string& pathA, const std::string& pathB) {
  Codeplug a, b;
  if (!load(a, pathA) || !load(b, pathB)) return 2;
  const std::vector<SettingDifference> differences = diffSettings(a.store, b.store);
  for (const SettingDifference& d : differences)
    std::printf("%s: %s -> %s\n", d.name.c_str(), d.a.c_str(), d.b.c_str());
  return differences.empty() ? 0 : 1;
}

}  // namespace

Command addDiffCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "diff", "Compare the decoded settings of two codeplug files: one line \"name: a -> b\" per setting that "
              "differs. Exit status 0 when none differs, 1 when some do, 2 when a file cannot be loaded.");
  auto paths = std::make_shared<std::pair<std::string, std::string>>();
  command->add_option("A", paths->first, "The first codeplug file (.cp)")->required();
  command->add_option("B", paths->second, "The second codeplug file (.cp)")->required();
  return {command, [paths] { return runDiff(paths->first, paths->second); }};
}

}  // namespace kpps::cli

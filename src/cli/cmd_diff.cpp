// kpps diff A.cp B.cp: one line "name: a -> b" per setting whose decoded
// value differs. Exit 0 when none differs, 1 when some do, 2 when a file
// cannot be loaded or the arguments are wrong.
#include <cstdio>

#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "link/messages.h"
#include "editor/setting_edit.h"

namespace kpps::cli {
namespace {

constexpr const char* kUsage = "usage: kpps diff A.cp B.cp";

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
  const int result = loadCodeplug(codeplug, path, op);
  if (result == Result::FileFailed) std::fprintf(stderr, "kpps: cannot read %s\n", path.c_str());
  return result == Result::Ok;
}

}  // namespace

int cmdDiff(const Args& args) {
  if (args.size() != 2) return usageError(kUsage);
  Codeplug a, b;
  if (!load(a, args[0]) || !load(b, args[1])) return 2;
  const std::vector<SettingDifference> differences = diffSettings(a.store, b.store);
  for (const SettingDifference& d : differences)
    std::printf("%s: %s -> %s\n", d.name.c_str(), d.a.c_str(), d.b.c_str());
  return differences.empty() ? 0 : 1;
}

}  // namespace kpps::cli

// kpps edit [--raw] FILE [name=value ...] -o OUT [--yes]: loads a codeplug
// file (or a bare image), stores each assignment as the editor would, and
// saves through the same load and save flows as the window.
#include <cstdio>
#include <optional>

#include "cli_operator.h"
#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "codeplug/codec.h"
#include "editor/setting_edit.h"
#include "raw_image.h"
#include "settings/settings_store.h"

namespace kpps::cli {

namespace {

constexpr const char* kUsage = "usage: kpps edit [--raw] FILE [name=value ...] -o OUT [--yes]";

struct EditArgs {
  std::string input, output;
  std::vector<std::string> assignments;
  bool yes = false;
  bool raw = false;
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
    } else if (arg == "--raw") {
      out.raw = true;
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

// Stores every assignment; reports the first refused one and returns false.
bool applyAssignments(Codeplug& codeplug, const std::vector<std::string>& assignments) {
  std::vector<Setting> assigned;
  for (const std::string& assignment : assignments) {
    const std::size_t eq = assignment.find('=');
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    switch (applySettingAssignment(codeplug, name, value)) {
      case Result::Ok:
        assigned.push_back(*findSetting(name));
        continue;
      case kUnknownSetting:
        std::fprintf(stderr, "kpps: unknown setting '%s'\n", name.c_str());
        return false;
      case kNotANumber:
        std::fprintf(stderr, "kpps: %s takes a number%s\n", name.c_str(),
                     settingInfo(*findSetting(name)).kind == SettingKind::Flag ? " (0 or 1)" : "");
        return false;
      default:
        resultError(Result::InvalidCode);
        return false;
    }
  }
  // An edit the layout cannot keep is refused rather than silently lost.
  const std::vector<UnstoredSetting> lost = settingsNotStored(codeplug, assigned);
  for (const UnstoredSetting& s : lost)
    std::fprintf(stderr, "kpps: %s cannot be stored in a type-%d codeplug (it would read back as '%s')\n",
                 std::string(settingInfo(s.setting).name).c_str(), codeplug.image.pagerType(), s.readBack.c_str());
  return lost.empty();
}

}  // namespace

int cmdEdit(const Args& args) {
  const auto edit = parse(args);
  if (!edit) return usageError(kUsage);

  CliOperator op(edit->yes, std::nullopt);
  Codeplug codeplug;
  if (edit->raw) {
    if (const int status = loadRawImage(codeplug, edit->input, op); status != 0) return status;
  } else {
    const int loaded = loadCodeplug(codeplug, edit->input, op);
    if (loaded == Result::FileFailed) std::fprintf(stderr, "kpps: cannot read %s\n", edit->input.c_str());
    if (loaded != Result::Ok) return 1;
  }
  if (!applyAssignments(codeplug, edit->assignments)) return 1;

  if (edit->raw) {
    if (const int encoded = encodeImage(codeplug); encoded != Result::Ok) return resultError(encoded);
    if (writeRawImage(codeplug.image, edit->output)) return 0;
    std::fprintf(stderr, "kpps: cannot write %s\n", edit->output.c_str());
    return 1;
  }
  const int saved = saveCodeplug(codeplug, edit->output, op);
  if (saved == Result::FileFailed) std::fprintf(stderr, "kpps: cannot write %s\n", edit->output.c_str());
  return saved == Result::Ok ? 0 : 1;
}

}  // namespace kpps::cli

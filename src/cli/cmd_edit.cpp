// kpps edit [--raw] FILE [name=value ...] -o OUT [--yes]: loads a codeplug
// file (or a bare image), stores each assignment as the editor would, and
// saves through the same load and save flows as the window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli_operator.h"
#include "files/codeplug_file.h"
#include "convert/codeplug_loading.h"
#include "commands.h"
#include "codec/codec.h"
#include "checks/save_checks.h"
#include "editor/setting_edit.h"
#include "editor/write_checks.h"
#include "settings/value_check.h"
#include "raw_image.h"
#include "settings/settings_store.h"

namespace kpps::cli {

namespace {

struct EditArgs {
  std::string input, output;
  std::vector<std::string> assignments;
  bool yes = false;
  bool raw = false;
};

// Stores every assignment into `assigned`; reports the first refused one and
// returns false.
bool applyAssignments(Codeplug& codeplug, const std::vector<std::string>& assignments, std::vector<Setting>& assigned) {
  // Assignments are applied in command-line order and the first refusal stops the loop; runEdit
  // then returns 1 before anything is saved.
  for (const std::string& assignment : assignments) {
    // checkAssignment has already made sure there is an '=' that is not the first character. The
    // split is at the first '=', so "a=b=c" gives name "a" and value "b=c", and "code01=" gives an
    // empty value.
    const std::size_t eq = assignment.find('=');
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    std::string refusal;
    switch (applySettingAssignment(codeplug, name, value, &refusal)) {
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
      case kRefusedValue:
        std::fprintf(stderr, "kpps: %s\n", refusal.c_str());
        return false;
      // Any other result from applySettingAssignment is reported as an invalid code.
      default:
        resultError(Result::InvalidCode);
        return false;
    }
  }
  return true;
}

// An edit the layout cannot keep is refused rather than silently lost.
bool everyEditIsKept(const Codeplug& codeplug, const std::vector<Setting>& assigned) {
  // Every lost setting is printed before the function returns, so the user sees all of them and
  // not only the first.
  const std::vector<UnstoredSetting> lost = settingsNotStored(codeplug, assigned);
  for (const UnstoredSetting& s : lost)
    std::fprintf(stderr, "kpps: %s cannot be stored in a type-%d codeplug (it would read back as '%s')\n",
                 std::string(settingInfo(s.setting).name).c_str(), codeplug.image.pagerType(), s.readBack.c_str());
  return lost.empty();
}

// The checks run in this order: load, assign, checkBeforeSave, then whether the layout keeps every
// edit. All of them run before anything is written, so a refusal leaves the output file untouched.
int runEdit(const EditArgs* edit) {
  CliOperator op(edit->yes, std::nullopt);
  Codeplug codeplug;
  if (edit->raw) {
    if (const int status = loadRawImage(codeplug, edit->input, op); status != 0) return status;
  } else {
    const int loaded = loadAnyCodeplug(codeplug, edit->input, op);
    if (loaded == Result::FileFailed) cannotRead(edit->input);
    if (loaded != Result::Ok) return 1;
  }
  std::vector<Setting> assigned;
  if (!applyAssignments(codeplug, edit->assignments, assigned)) return 1;
  if (checkBeforeSave(codeplug, op) != Result::Ok) return 1;
  if (!everyEditIsKept(codeplug, assigned)) return 1;

  // For a bare image, the stored-value check, the frequency check and encodeImage must all pass
  // before writeRawImage runs; each failure returns nonzero without writing.
  if (edit->raw) {
    // The checks of the save flow, which a bare image does not go through.
    if (const auto problem = checkStoredValues(codeplug.store)) {
      op.showText("Error Message", *problem);
      return 1;
    }
    MessageArgs args;
    // resultError's return value is passed on as the exit status.
    if (const int frequency = checkFrequencyBeforeSave(codeplug, args); frequency != Result::Ok)
      return resultError(frequency, args);
    if (const int encoded = encodeImage(codeplug); encoded != Result::Ok) return resultError(encoded);
    if (writeRawImage(codeplug.image, edit->output)) return 0;
    cannotWrite(edit->output);
    return 1;
  }
  // saveCodeplug goes through the window's save flow, and its file failure is the only case that
  // prints the cannot-write line.
  const int saved = saveCodeplug(codeplug, edit->output, op);
  if (saved == Result::FileFailed) cannotWrite(edit->output);
  return saved == Result::Ok ? 0 : 1;
}

// An assignment is "name=value" with a name.
std::string checkAssignment(const std::string& text) {
  const std::size_t eq = text.find('=');
  // An empty string is how a CLI11 validator reports that the text passes.
  if (eq == std::string::npos || eq == 0) return "'" + text + "' is not of the form name=value";
  return {};
}

}  // namespace

Command addEditCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "edit", "Load a codeplug file, store each assignment as the editor would (with its checks), and save "
              "the result through the same save as the window.");
  auto edit = std::make_shared<EditArgs>();
  command->add_option("FILE", edit->input, "The codeplug file (.cp), or with --raw a bare image")->required();
  // The option collects every remaining positional argument, and each one is checked on its own.
  command->add_option("ASSIGNMENT", edit->assignments, "A setting to store, as name=value (e.g. code01=1234)")
      ->check(CLI::Validator(checkAssignment, "name=value"));
  command->add_option("-o,--output", edit->output, "The file to write")->required()->type_name("OUT");
  command->add_flag("--yes", edit->yes, "Answer Yes to the questions a load or save asks (otherwise No)");
  command->add_flag("--raw", edit->raw, "FILE and the output are bare images of any layout A to H");
  // The lambda holds the shared_ptr, which keeps EditArgs alive while runEdit uses the raw
  // pointer.
  return {command, [edit] { return runEdit(edit.get()); }};
}

}  // namespace kpps::cli

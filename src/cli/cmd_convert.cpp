// kpps convert IN [--to vanta|orrin] -o OUT: the conversions of the window.
// A legacy codeplug becomes a type-49 codeplug; with --to, a type-48 or 49
// codeplug (or a legacy one, by way of type 49) becomes the type-145
// codeplug of that model, as Save does while the converter is active.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "cli_operator.h"
#include "files/backup_folder.h"
#include "files/codeplug_file.h"
#include "commands.h"
#include "convert/codeplug_loading.h"
#include "convert/converting_save.h"

namespace kpps::cli {
namespace {

struct ConvertArgs {
  std::string input, output;
  std::optional<ConverterMode> target;
};

int runConvert(const ConvertArgs& convert) {
  CliOperator op(false, std::nullopt);
  Codeplug codeplug;
  const int loaded = loadAnyCodeplug(codeplug, convert.input, op);
  if (loaded == Result::FileFailed) cannotRead(convert.input);
  if (loaded != Result::Ok) return kExitFailed;

  int saved = 0;
  if (convert.target) {
    // The side files go where the window leaves them.
    const auto sideFiles = backupFolder(executableFolder()).value_or(std::filesystem::path());
    saved = saveConvertedCodeplug(codeplug, *convert.target, convert.output, sideFiles, op);
  } else {
    saved = saveCodeplug(codeplug, convert.output, op);
  }
  if (saved == Result::FileFailed) cannotWrite(convert.output);
  return saved == Result::Ok ? kExitOk : kExitFailed;
}

}  // namespace

Command addConvertCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "convert", "Convert an older codeplug: a legacy codeplug (types 32 to 35, 204) into a type-49 codeplug, "
                 "and with --to a type-48 or 49 codeplug into the type-145 codeplug of that model, as the "
                 "window's converter does.");
  auto convert = std::make_shared<ConvertArgs>();
  command->add_option("IN", convert->input, "The codeplug file to convert (.cp)")->required();
  command->add_option("-o,--output", convert->output, "The file to write")->required()->type_name("OUT");
  const std::map<std::string, ConverterMode> models = {{"vanta", ConverterMode::Vanta},
                                                       {"orrin", ConverterMode::Orrin}};
  command
      ->add_option_function<std::string>(
          "--to", [convert, models](const std::string& name) { convert->target = models.at(name); },
          "The target model: vanta (Kestra Vanta) or orrin (Kestra Orrin)")
      ->check(CLI::IsMember({"vanta", "orrin"}))
      ->type_name("MODEL");
  return {command, [convert] { return runConvert(*convert); }};
}

}  // namespace kpps::cli

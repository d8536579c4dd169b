// kpps convert IN [--to vanta|orrin] -o OUT: the conversions of the window.
// A legacy codeplug becomes a type-49 codeplug; with --to, a type-48 or 49
// codeplug (or a legacy one, by way of type 49) becomes the type-145
// codeplug of that model, as Save does while the converter is active.
#include <cstdio>
#include <optional>

#include "cli_operator.h"
#include "codeplug/backup_folder.h"
#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "convert/codeplug_loading.h"
#include "convert/converting_save.h"

namespace kpps::cli {
namespace {

constexpr const char* kUsage = "usage: kpps convert IN [--to vanta|orrin] -o OUT.cp";

struct ConvertArgs {
  std::string input, output;
  std::optional<ConverterMode> target;
};

std::optional<ConverterMode> modeNamed(const std::string& name) {
  if (name == "vanta") return ConverterMode::Vanta;
  if (name == "orrin") return ConverterMode::Orrin;
  return std::nullopt;
}

std::optional<ConvertArgs> parse(const Args& args) {
  ConvertArgs out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o" || arg == "--output") {
      if (++i == args.size() || !out.output.empty()) return std::nullopt;
      out.output = args[i];
    } else if (arg == "--to") {
      if (++i == args.size() || out.target) return std::nullopt;
      out.target = modeNamed(args[i]);
      if (!out.target) return std::nullopt;
    } else if (arg.starts_with("-") || !out.input.empty()) {
      return std::nullopt;
    } else {
      out.input = arg;
    }
  }
  if (out.input.empty() || out.output.empty()) return std::nullopt;
  return out;
}

}  // namespace

int cmdConvert(const Args& args) {
  const auto convert = parse(args);
  if (!convert) return usageError(kUsage);

  CliOperator op(false, std::nullopt);
  Codeplug codeplug;
  const int loaded = loadAnyCodeplug(codeplug, convert->input, op);
  if (loaded == 0) std::fprintf(stderr, "kpps: cannot read %s\n", convert->input.c_str());
  if (loaded != 1) return 1;

  int saved = 0;
  if (convert->target) {
    const auto sideFiles = backupFolder(executableFolder()).value_or(std::filesystem::path());
    saved = saveConvertedCodeplug(codeplug, *convert->target, convert->output, sideFiles, op);
  } else {
    saved = saveCodeplug(codeplug, convert->output, op);
  }
  if (saved == 0) std::fprintf(stderr, "kpps: cannot write %s\n", convert->output.c_str());
  return saved == 1 ? 0 : 1;
}

}  // namespace kpps::cli

// kpps dump [--raw] FILE: the decoded settings of a codeplug file, or of a
// raw binary image of any layout, as one JSON object.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "codec/codec.h"
#include "codeplug/codeplug.h"
#include "files/codeplug_file.h"
#include "convert/codeplug_loading.h"
#include "cli_operator.h"
#include "commands.h"
#include "raw_image.h"
#include "app/messages.h"
#include "defaults/defaults.h"

namespace kpps::cli {
namespace {

// Walks every setting index from 0 to settingCount()-1 and keys each one by its info name. Text
// kinds give a JSON string from store.text and all other kinds give the number from store.get.
nlohmann::json settingsJson(const SettingsStore& store) {
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const Setting s = static_cast<Setting>(i);
    const SettingInfo& info = settingInfo(s);
    if (isTextKind(info.kind))
      out[std::string(info.name)] = store.text(s);
    else
      out[std::string(info.name)] = store.get(s);
  }
  return out;
}

int runDump(const std::string& path, bool raw) {
  Codeplug codeplug;
  CliOperator op(false, std::nullopt);
  if (raw) {
    // A nonzero status from loadRawImage becomes the exit status unchanged.
    if (const int status = loadRawImage(codeplug, path, op); status != 0) return status;
  } else {
    if (const int loaded = loadAnyCodeplug(codeplug, path, op); loaded != Result::Ok) {
      // Only a file failure prints the cannot-read line here; any other failed load returns 1 with
      // no further output from this function.
      if (loaded == Result::FileFailed) cannotRead(path);
      return 1;
    }
  }

  const CodeplugImage& image = codeplug.image;
  nlohmann::json out;
  out["pagerType"] = image.pagerType();
  // A pager type with no known layout is printed as layout A because of value_or.
  out["layout"] = std::string(1, layoutLetter(layoutOf(image.pagerType()).value_or(Layout::A)));
  out["codeplugVersion"] = CodeplugVersion::of(image).text();
  out["settings"] = settingsJson(codeplug.store);
  // Texts taken from the image may hold bytes that are not UTF-8.
  std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  return 0;
}

}  // namespace

Command addDumpCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "dump", "Print every decoded setting of a codeplug file, with its pager type, layout and codeplug "
              "version, as one JSON object.");
  struct Options {
    std::string path;
    bool raw = false;
  };
  // The parser writes into this shared object, and the run callback reads the same object after
  // parsing.
  auto options = std::make_shared<Options>();
  command->add_option("FILE", options->path, "The codeplug file (.cp), or with --raw a bare image")->required();
  command->add_flag("--raw", options->raw, "FILE is a bare image of any layout A to H (the pager type in byte 1)");
  return {command, [options] { return runDump(options->path, options->raw); }};
}

}  // namespace kpps::cli

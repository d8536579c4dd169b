// kpps info FILE.cp: what a codeplug file holds, one "name: value" line each.
// The file is checked by the strict reader only (not decoded), so the files
// of every layout can be inspected, also those the editor does not load.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "files/codeplug_file.h"
#include "files/srecord_reader.h"
#include "commands.h"
#include "common/text_file.h"

namespace kpps::cli {

namespace {

int runInfo(const std::string& path) {
  const auto text = readTextFile(path);
  if (!text) {
    cannotRead(path);
    return 1;
  }
  MessageArgs refused;
  const auto contents = readCodeplugText(*text, &refused.reason);
  if (!contents) return resultError(Result::InvalidArchive, refused);

  Codeplug codeplug;
  applyCodeplugFile(codeplug, *contents);
  const CodeplugImage& image = contents->intoLegacyImage ? codeplug.legacyImage : codeplug.image;
  const int type = image.pagerType();
  const auto layout = layoutOf(type);
  std::printf("pagerType: %d\n", type);
  std::printf("layout: %s\n", layout ? std::string(1, layoutLetter(*layout)).c_str() : "none");
  std::printf("imageSize: %zu\n", imageSizeOf(type));
  std::printf("codeplugVersion: %s\n", CodeplugVersion::of(image).text().c_str());
  std::printf("ideoLanguage: %d\n", codeplug.store.get(Setting::ideoLanguage));
  std::printf("memorySizeKB: %d\n", codeplug.store.get(Setting::memorySizeKB));
  return 0;
}

}  // namespace

Command addInfoCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "info", "Print what a codeplug file holds, one \"name: value\" line each: pager type, layout, image size, "
              "codeplug version, language and memory size. Files of every layout can be inspected, also those "
              "the editor does not load.");
  auto path = std::make_shared<std::string>();
  command->add_option("FILE", *path, "The codeplug file (.cp)")->required();
  return {command, [path] { return runInfo(*path); }};
}

}  // namespace kpps::cli

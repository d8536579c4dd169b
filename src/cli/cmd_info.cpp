// kpps info FILE.cp: what a codeplug file holds, one "name: value" line each.
// The file is checked by the strict reader only (not decoded), so the files
// of every layout can be inspected, also those the editor does not load.
#include <cstdio>

#include "codeplug/codeplug_file.h"
#include "codeplug/srecord_reader.h"
#include "commands.h"
#include "common/text_file.h"

namespace kpps::cli {

namespace {
constexpr const char* kUsage = "usage: kpps info FILE.cp";
}

int cmdInfo(const Args& args) {
  if (args.size() != 1 || args[0].starts_with("-")) return usageError(kUsage);
  const auto text = readTextFile(args[0]);
  if (!text) {
    std::fprintf(stderr, "kpps: cannot read %s\n", args[0].c_str());
    return 1;
  }
  const auto contents = isCodeplugFile(*text) ? parseCodeplugFile(*text) : std::nullopt;
  if (!contents) return resultError(Result::InvalidArchive);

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

}  // namespace kpps::cli

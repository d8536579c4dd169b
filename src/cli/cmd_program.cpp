#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "link_session.h"
#include "prompts/defaults.h"

namespace kpps::cli {

namespace {
constexpr const char* kUsage =
    "usage: kpps program FILE.cp --port DEV [--password P] [--trace FILE] [--rate BPS] [--backups DIR] [--yes] "
    "[--raw]";

// A bare image: its pager type is byte 1. It is decoded as a read decodes
// the pager's block, since programming encodes the settings, not the bytes.
bool loadRawImage(Codeplug& codeplug, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 2 || bytes.size() > kImageCapacity) return false;
  codeplug.image.clear();
  std::copy(bytes.begin(), bytes.end(), codeplug.image.all().begin());
  const int type = codeplug.image.at(head::kPagerType);
  codeplug.image.setPagerType(type);
  if (codeplug.image.size() == 0 || codeplug.image.size() > bytes.size()) return false;
  loadDefaultSettings(codeplug, type);
  return decodeImage(codeplug) == 0;
}
}  // namespace

// Programs a ".cp" file (with --raw: a bare image) into the pager.
int cmdProgram(const Args& args) {
  LinkOptions options;
  if (const auto error = parseLinkOptions(args, options)) return usageError(std::string(kUsage) + "\n" + *error);
  if (options.input.empty() || !options.output.empty()) return usageError(kUsage);

  LinkSession session(options);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.trace.c_str());
  Codeplug& codeplug = session.codeplug();
  const bool loaded = options.raw ? loadRawImage(codeplug, options.input)
                                  : loadCodeplug(codeplug, options.input, session.op()) == 1;
  if (!loaded) {
    std::fprintf(stderr, "kpps: cannot load %s\n", options.input.c_str());
    return 1;
  }
  const int r = session.link().program();
  session.op().endProgress();
  if (r != 0) {
    if (r == -114 || session.op().wasShown(r)) return 1;
    return resultError(r, session.link().messageArgs());
  }
  if (!session.link().lastBackup().empty())
    std::printf("kept the pager's codeplug in %s\n", session.link().lastBackup().c_str());
  std::printf("Success!! programmed %s into pager type %d, serial %s\n", options.input.c_str(),
              codeplug.pager.pagerType, codeplug.pager.serialNumber.c_str());
  return 0;
}

}  // namespace kpps::cli

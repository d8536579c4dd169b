#include <cstdio>

#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "link_session.h"
#include "raw_image.h"

namespace kpps::cli {

namespace {
constexpr const char* kUsage =
    "usage: kpps program FILE.cp --port DEV [--password P] [--trace FILE] [--rate BPS] [--backups DIR] [--yes] "
    "[--raw]";

}  // namespace

// Programs a ".cp" file (with --raw: a bare image) into the pager.
int cmdProgram(const Args& args) {
  LinkOptions options;
  if (const auto error = parseLinkOptions(args, options)) return usageError(std::string(kUsage) + "\n" + *error);
  if (options.input.empty() || !options.output.empty()) return usageError(kUsage);

  LinkSession session(options);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.trace.c_str());
  Codeplug& codeplug = session.codeplug();
  // A bare image is decoded first, as a read decodes the pager's block:
  // programming encodes the settings, not the bytes.
  if (options.raw) {
    if (const int status = loadRawImage(codeplug, options.input, session.op()); status != 0) return status;
  } else if (loadCodeplug(codeplug, options.input, session.op()) != Result::Ok) {
    std::fprintf(stderr, "kpps: cannot load %s\n", options.input.c_str());
    return 1;
  }
  const int r = session.link().program();
  session.op().endProgress();
  if (r != Result::Ok) {
    if (r == Result::PortOpenFailed || session.op().wasShown(r)) return 1;
    return resultError(r, session.link().messageArgs());
  }
  if (!session.link().lastBackup().empty())
    std::printf("kept the pager's codeplug in %s\n", session.link().lastBackup().c_str());
  std::printf("Success!! programmed %s into pager type %d, serial %s\n", options.input.c_str(),
              codeplug.pager.pagerType, codeplug.pager.serialNumber.c_str());
  return 0;
}

}  // namespace kpps::cli

#include <cstdio>
#include <fstream>

#include "codeplug/codeplug_file.h"
#include "commands.h"
#include "link_session.h"
#include "raw_image.h"

namespace kpps::cli {

namespace {
constexpr const char* kUsage =
    "usage: kpps read --port DEV -o OUT.cp [--password P] [--trace FILE] [--rate BPS] [--yes] [--raw]";
}

// Reads the pager's codeplug into a ".cp" file (with --raw: the bare image).
int cmdRead(const Args& args) {
  LinkOptions options;
  if (const auto error = parseLinkOptions(args, options)) return usageError(std::string(kUsage) + "\n" + *error);
  if (options.output.empty() || !options.input.empty()) return usageError(kUsage);

  LinkSession session(options);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.trace.c_str());
  const int r = session.link().read();
  session.op().endProgress();
  if (r != Result::Ok) {
    if (r == Result::PortOpenFailed || session.op().wasShown(r)) return 1;  // the port has said why
    return resultError(r, session.link().messageArgs());
  }
  Codeplug& codeplug = session.codeplug();
  if (options.raw) {
    if (!writeRawImage(codeplug.image, options.output)) {
      std::fprintf(stderr, "kpps: cannot write %s\n", options.output.c_str());
      return 1;
    }
  } else if (saveCodeplug(codeplug, options.output, session.op()) != Result::Ok) {
    std::fprintf(stderr, "kpps: cannot write %s\n", options.output.c_str());
    return 1;
  }
  std::printf("read pager type %d, serial %s, firmware %s into %s\n", codeplug.pager.pagerType,
              codeplug.pager.serialNumber.c_str(), codeplug.pager.firmwareVersion.c_str(), options.output.c_str());
  return 0;
}

}  // namespace kpps::cli

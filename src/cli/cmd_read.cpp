/*
 * Adds the "read" subcommand. The link reads the pager's codeplug into the session, and the result
 * is saved either as a codeplug file or, with --raw, as the bare image bytes. The link read must
 * return Ok before anything is written, so a failed read writes no output file. A write failure is
 * reported with the reason and exits 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>

#include "files/codeplug_file.h"
#include "commands.h"
#include "link_session.h"
#include "raw_image.h"

namespace kpps::cli {

namespace {

// Reads the pager's codeplug into a ".cp" file (with --raw: the bare image).
int runRead(const LinkOptions& options) {
  LinkSession session(options);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.trace.c_str());
  // This fills session.codeplug(); its image and pager fields are used below only once this
  // returned Ok.
  const int r = session.link().read();
  session.op().endProgress();
  if (r != Result::Ok) return linkFailure(session, r);
  Codeplug& codeplug = session.codeplug();
  if (options.raw) {
    // With --raw, codeplug.image is written as it is and saveCodeplug is not called.
    if (!writeRawImage(codeplug.image, options.output)) {
      cannotWrite(options.output);
      return 1;
    }
  } else if (saveCodeplug(codeplug, options.output, session.op()) != Result::Ok) {
    cannotWrite(options.output);
    return 1;
  }
  // The summary goes to standard output only after the file was written.
  std::printf("read pager type %d, serial %s, firmware %s into %s\n", codeplug.pager.pagerType,
              codeplug.pager.serialNumber.c_str(), codeplug.pager.firmwareVersion.c_str(), options.output.c_str());
  return 0;
}

}  // namespace

Command addReadCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "read", "Read the codeplug of the pager in the fixture, decode it and save it as a codeplug file.");
  auto options = std::make_shared<LinkOptions>();
  command->add_option("-o,--output", options->output, "The codeplug file (.cp) to write")->required()->type_name("OUT");
  addLinkOptions(*command, *options);
  command->add_flag("--raw", options->raw, "Write the bare image instead of a codeplug file");
  return {command, [options] { return runRead(*options); }};
}

}  // namespace kpps::cli

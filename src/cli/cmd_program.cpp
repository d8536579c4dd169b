/*
 * Adds the "program" subcommand, which loads a codeplug file into the session's codeplug, runs the
 * pre-write checks and then has the link program the pager. With --raw, the file is a bare image
 * that is decoded first. The parsed options sit in a shared LinkOptions that the run lambda
 * captures, so CLI11 fills them during parsing and runProgram reads them afterwards. Every failure
 * exits 1, before or after the link is used, and success prints the backup path (if any) and a
 * summary to standard output.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "editor/write_checks.h"
#include "files/codeplug_file.h"
#include "commands.h"
#include "link_session.h"
#include "raw_image.h"

namespace kpps::cli {

namespace {

// Programs a ".cp" file (with --raw: a bare image) into the pager.
int runProgram(const LinkOptions& options) {
  // The session owns the codeplug, the operator and the link used below; a trace that cannot be
  // opened is only reported, and programming goes on.
  LinkSession session(options);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.trace.c_str());
  Codeplug& codeplug = session.codeplug();
  // A bare image is decoded first, as a read decodes the pager's block:
  // programming encodes the settings, not the bytes.
  if (options.raw) {
    if (const int status = loadRawImage(codeplug, options.input, session.op()); status != 0) return status;
  } else if (const int loaded = loadCodeplug(codeplug, options.input, session.op()); loaded != Result::Ok) {
    if (loaded == Result::FileFailed) cannotRead(options.input);
    return 1;
  }
  // What the window checks before Write Pager.
  if (checkBeforeProgram(codeplug, session.op()) != Result::Ok) return 1;
  // Programming starts only after the file loaded and checkBeforeProgram returned Ok.
  const int r = session.link().program();
  // Progress is ended before any result is printed, whether programming succeeded or not.
  session.op().endProgress();
  if (r != Result::Ok) return linkFailure(session, r);
  // An empty lastBackup prints no backup line.
  if (!session.link().lastBackup().empty())
    std::printf("kept the pager's codeplug in %s\n", session.link().lastBackup().c_str());
  std::printf("Success!! programmed %s into pager type %d, serial %s\n", options.input.c_str(),
              codeplug.pager.pagerType, codeplug.pager.serialNumber.c_str());
  return 0;
}

}  // namespace

Command addProgramCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "program", "Program a codeplug file into the pager in the fixture: read the pager's own codeplug back and "
                 "keep it in the backups folder, check that the file suits the pager, send the settings encoded "
                 "for it and set its clock.");
  // Held by shared_ptr so the lambda returned below keeps the options alive after this function
  // returns, while CLI11 writes into its fields when it parses.
  auto options = std::make_shared<LinkOptions>();
  command->add_option("FILE", options->input, "The codeplug file (.cp) to program, or with --raw a bare image")
      ->required();
  addLinkOptions(*command, *options);
  command->add_flag("--raw", options->raw, "FILE is a bare image, decoded before it is programmed");
  command->add_flag("--no-backup", options->noBackup,
                    "Program even when the pager's own codeplug cannot be kept in the backups folder");
  return {command, [options] { return runProgram(*options); }};
}

}  // namespace kpps::cli

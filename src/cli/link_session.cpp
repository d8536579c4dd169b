/*
 * Builds a ready pager link from the options shared by the read and program commands.
 * addLinkOptions registers those options on a CLI11 command and writes them into a LinkOptions
 * that the caller must keep alive until parsing ends. A LinkSession is then built from the filled
 * options. Its constructor installs the Ctrl+C handler, wraps the serial device in a tracing line
 * when a trace file opens, and builds the PagerLink over that line, the clock, the operator and
 * the codeplug the session owns. linkFailure is the common exit path when an operation fails.
 */
#include "link_session.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/comm_settings.h"
#include "interrupt.h"

#include "link/link_settings.h"

namespace kpps::cli {

namespace {

// Only the rates the pager can be asked for; anything else would silently
// become 57600.
std::string offeredBitRate(const std::string& text) {
  // Each offered rate is printed in decimal and compared as text, so "057600" is refused even
  // though it names a listed number. An empty return tells CLI11 that the value passes.
  for (const BitRateChoice& c : bitRateChoices())
    if (text == std::to_string(c.bitRate)) return {};
  return "the bit rate is one of 57600, 38400, 19200, 9600 and 4800, not " + text;
}

}  // namespace

void addLinkOptions(CLI::App& command, LinkOptions& options, bool withPort) {
  if (withPort)
    command.add_option("--port", options.port, "The serial device of the programming fixture (see kpps ports)")
        ->required()
        ->type_name("DEV");
  command.add_option("--password", options.password, "The pager's download password, for a protected pager")
      ->type_name("P");
  command.add_option("--trace", options.trace, "Write every byte sent and received to FILE")->type_name("FILE");
  // capture_default_str puts 57600 in the help text, and offeredBitRate rejects any other value at
  // parse time.
  command.add_option("--rate", options.rate, "The bit rate of the line: 57600, 38400, 19200, 9600 or 4800")
      ->capture_default_str()
      ->check(offeredBitRate)
      ->type_name("BPS");
  command.add_option("--backups", options.backups,
                     "The folder where a program keeps the pager's own codeplug first "
                     "(default: ~/.local/share/Kestra PPS/backups)")
      ->type_name("DIR");
  command.add_flag("--yes", options.yes, "Answer Yes to the questions asked on the way (otherwise No)");
  // CLI::Range refuses a count below 0 or above 100 while the command line is parsed.
  command.add_option("--retries", options.retries,
                     "With --yes: how often to try again when the pager does not answer")
      ->capture_default_str()
      ->check(CLI::Range(0, 100))
      ->type_name("N");
  command.add_flag("--full-waits", options.fullWaits,
                   "Wait the whole store time after programming (8.5 s, 21 s for the types 177 to 180) "
                   "instead of going on as soon as the pager says it is done");
}

int linkFailure(LinkSession& session, int code) {
  // The progress display is closed on every path, before any message is shown.
  session.op().endProgress();
  // Said already (a stop after a question or a message has told why).
  if (code == Result::PortOpenFailed || code == Result::Stopped || session.op().wasShown(code)) return kExitFailed;
  session.op().showMessage(code, session.link().messageArgs());
  return kExitFailed;
}

LinkSession::LinkSession(const LinkOptions& options)
    : traceRequested_(!options.trace.empty()), op_(options.yes, options.password, options.retries) {
  catchInterruptAsCancel();
  SerialLine* line = &device_;
  if (traceRequested_) {
    trace_.open(options.trace);
    // When the trace file cannot be opened, the link still runs on the bare device instead of
    // failing here; traceOk() reports the failure afterwards.
    if (trace_) {
      tracing_ = std::make_unique<TracingSerialLine>(device_, trace_);
      line = tracing_.get();
    }
  }
  BackupFolders folders = backupFolders();
  // An empty --backups keeps the folder that backupFolders chose.
  if (!options.backups.empty()) folders.pagerBackups = options.backups;
  // The cast to int cannot overflow, because offeredBitRate admits only the listed rates.
  LinkSettings settings = linkSettingsFor(portConfiguration(options.port, int(options.rate)), folders);
  settings.timings.fullStorageWait = options.fullWaits;
  // No question on the way: without the promised backup only --no-backup goes on.
  settings.withoutBackup = options.noBackup ? WithoutBackup::Program : WithoutBackup::Stop;
  // link_ is declared after every member it refers to, so those members are constructed before it
  // and destroyed after it.
  link_ = std::make_unique<PagerLink>(*line, clock_, op_, codeplug_, settings);
}

}  // namespace kpps::cli

#include "link_session.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "link/link_settings.h"

namespace kpps::cli {

void addLinkOptions(CLI::App& command, LinkOptions& options) {
  command.add_option("--port", options.port, "The serial device of the programming fixture (see kpps ports)")
      ->required()
      ->type_name("DEV");
  command.add_option("--password", options.password, "The pager's download password, for a protected pager")
      ->type_name("P");
  command.add_option("--trace", options.trace, "Write every byte sent and received to FILE")->type_name("FILE");
  command.add_option("--rate", options.rate, "The bit rate of the line")
      ->capture_default_str()
      ->check(CLI::PositiveNumber)
      ->type_name("BPS");
  command.add_option("--backups", options.backups,
                     "The folder where a program keeps the pager's own codeplug first "
                     "(default: ~/.local/share/Kestra PPS/backups)")
      ->type_name("DIR");
  command.add_flag("--yes", options.yes, "Answer Yes to the questions asked on the way (otherwise No)");
}

LinkSession::LinkSession(const LinkOptions& options)
    : traceRequested_(!options.trace.empty()), op_(options.yes, options.password) {
  SerialLine* line = &device_;
  if (traceRequested_) {
    trace_.open(options.trace);
    if (trace_) {
      tracing_ = std::make_unique<TracingSerialLine>(device_, trace_);
      line = tracing_.get();
    }
  }
  BackupFolders folders = backupFolders();
  if (!options.backups.empty()) folders.pagerBackups = options.backups;
  LinkSettings settings = linkSettingsFor(portConfiguration(options.port, int(options.rate)), folders);
  // No question on the way: without the promised backup only --no-backup goes on.
  settings.withoutBackup = options.noBackup ? WithoutBackup::Program : WithoutBackup::Stop;
  link_ = std::make_unique<PagerLink>(*line, clock_, op_, codeplug_, settings);
}

}  // namespace kpps::cli

#pragma once
// What kpps read and kpps program share: their options, the serial line
// (with the byte trace when asked) and the pager link built from them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "cli_operator.h"
#include "codeplug/codeplug.h"
#include "commands.h"
#include "link/clock.h"
#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "link/tracing_serial_line.h"

namespace CLI {
class App;
}

namespace kpps::cli {

struct LinkOptions {
  std::string port;
  std::optional<std::string> password;
  std::filesystem::path trace;
  bool yes = false;
  int retries = 3;  // with --yes: how often a pager that does not answer is tried again
  bool fullWaits = false;
  bool raw = false;  // the file is the bare image bytes, not a ".cp" file
  bool noBackup = false;  // program even when the pager's codeplug cannot be kept
  unsigned rate = 57600;
  std::filesystem::path backups;
  std::filesystem::path output;  // read: -o
  std::filesystem::path input;   // program: the file to program
};

// Adds the options that kpps read and kpps program share: --port (required),
// --password, --trace, --rate, --backups, --yes, --retries and --full-waits.
// Without `withPort` the command adds its own --port.
void addLinkOptions(CLI::App& command, LinkOptions& options, bool withPort = true);

// The exit status of a failed pager operation, after telling why unless
// that has been told already.
int linkFailure(class LinkSession& session, int code);

class LinkSession {
 public:
  explicit LinkSession(const LinkOptions& options);
  PagerLink& link() { return *link_; }
  CliOperator& op() { return op_; }
  Codeplug& codeplug() { return codeplug_; }
  bool traceOk() const { return !traceRequested_ || bool(trace_); }

 private:
  Codeplug codeplug_;
  PosixSerialLine device_;
  std::ofstream trace_;
  bool traceRequested_;
  std::unique_ptr<TracingSerialLine> tracing_;
  SteadyClock clock_;
  CliOperator op_;
  std::unique_ptr<PagerLink> link_;
};

}  // namespace kpps::cli

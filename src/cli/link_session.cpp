#include "link_session.h"

#include <cstdlib>

#include "link/link_settings.h"

namespace kpps::cli {

std::optional<std::string> parseLinkOptions(const Args& args, LinkOptions& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    std::optional<std::string> v;
    if (a == "--port" && (v = value())) out.port = *v;
    else if (a == "--password" && (v = value())) out.password = *v;
    else if (a == "--trace" && (v = value())) out.trace = *v;
    else if (a == "--backups" && (v = value())) out.backups = *v;
    else if (a == "-o" && (v = value())) out.output = *v;
    else if (a == "--rate" && (v = value())) out.rate = unsigned(std::strtoul(v->c_str(), nullptr, 10));
    else if (a == "--yes") out.yes = true;
    else if (a == "--raw") out.raw = true;
    else if (!a.empty() && a[0] != '-' && out.input.empty()) out.input = a;
    else return "unknown or incomplete option " + a;
  }
  if (out.port.empty()) return "--port DEV is required";
  return std::nullopt;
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
  const LinkSettings settings = linkSettingsFor(portConfiguration(options.port, int(options.rate)), folders);
  link_ = std::make_unique<PagerLink>(*line, clock_, op_, codeplug_, settings);
}

}  // namespace kpps::cli

// kpps service --port DEV --test NAME | --mode NAME: the test commands and
// receive modes of service mode, one at a time, for production-line checks.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/messages.h"
#include "commands.h"
#include "link/command_frame.h"
#include "link/link_codes.h"
#include "link/service_tests.h"
#include "link_session.h"

namespace kpps::cli {

namespace {

// The options of one service run; runService accepts only those where exactly one of test and mode
// is non-empty.
struct ServiceOptions {
  LinkOptions link;
  std::string test;
  std::string mode;
  // Only the code of the kAnnunciators entry whose caption matches this is passed on to runTest.
  std::string annunciator = "ALL ON";
};

// Both service paths report a link error through this, so they print and exit the same way as the
// other link commands.
int failure(LinkSession& session, int code) { return linkFailure(session, code); }

// Enters test mode and runs the test; the pager stays in test mode unless
// the test leaves it ("exit", "standby") or a new handshake comes.
int runTest(LinkSession& session, const ServiceTest& test, Byte annunciatorItem) {
  // Test mode is entered before every test; if entry fails, no test command is sent.
  const int entered = session.link().testMode(kOpEnterTestMode);
  if (entered != Result::Ok) return failure(session, entered);
  const ServiceTestResult r = runServiceTest(session.link(), test, annunciatorItem);
  if (r.code != Result::Ok) return failure(session, r.code);
  session.op().endProgress();
  // An empty result text means the test has no reply to show, so its caption is printed with
  // "done".
  if (r.result.empty()) std::printf("%s: done\n", std::string(test.caption).c_str());
  else std::printf("%s\n", r.result.c_str());
  return kExitOk;
}

int runMode(LinkSession& session, const ServiceMode& mode) {
  int information = 0;
  // switchServiceMode fills information with a message code, printed through messageFor on one
  // line.
  const int r = switchServiceMode(session.link(), mode, information);
  if (r != Result::Ok) return failure(session, r);
  session.op().endProgress();
  std::printf("%s\n", oneLine(messageFor(information).text).c_str());
  return kExitOk;
}

int runService(const ServiceOptions& options, const CLI::App& command) {
  // Both options empty or both given is a usage error, exit status 2, and the link session is not
  // created.
  if (options.test.empty() == options.mode.empty()) return usageError(command, "give either --test or --mode");
  LinkSession session(options.link);
  if (!session.traceOk()) std::fprintf(stderr, "kpps: cannot write the trace %s\n", options.link.trace.c_str());
  // The --mode and --test names were checked against the names of kServiceModes and kServiceTests
  // by IsMember during parsing.
  if (!options.mode.empty()) return runMode(session, *serviceModeNamed(options.mode));
  // Starts at the first annunciator; the loop then takes the code of the caption matching
  // --annunciator, the last match if captions repeat.
  Byte item = kAnnunciators[0].code;
  for (const Annunciator& a : kAnnunciators)
    if (a.caption == options.annunciator) item = a.code;
  return runTest(session, *serviceTestNamed(options.test), item);
}

}  // namespace

Command addServiceCommand(CLI::App& kpps) {
  CLI::App* command = kpps.add_subcommand(
      "service", "Run one service-mode test command on the pager in the fixture and print its reply as the "
                 "service window shows it, or switch the pager into a receive mode and print the pager's "
                 "information message.");
  auto options = std::make_shared<ServiceOptions>();
  addLinkOptions(*command, options->link);
  // The choices for --test, --mode and --annunciator come from the same tables the run looks names
  // up in, so the help and the checks follow the tables.
  std::vector<std::string> tests, modes, annunciators;
  std::string testHelp = "The test command to run after entering test mode:";
  for (const ServiceTest& t : kServiceTests) {
    tests.emplace_back(t.name);
    testHelp += "\n  " + std::string(t.name) + " (" + std::string(t.caption) + ")";
  }
  for (const ServiceMode& m : kServiceModes) modes.emplace_back(m.name);
  for (const Annunciator& a : kAnnunciators) annunciators.emplace_back(a.caption);
  command->add_option("--test", options->test, testHelp)->check(CLI::IsMember(tests))->type_name("NAME");
  command->add_option("--mode", options->mode, "The receive mode to switch the pager into")
      ->check(CLI::IsMember(modes))
      ->type_name("NAME");
  command->add_option("--annunciator", options->annunciator, "The annunciator item of --test annunciator")
      ->capture_default_str()
      ->check(CLI::IsMember(annunciators))
      ->type_name("ITEM");
  // The command is captured so a usage error names it as "kpps service".
  return {command, [options, command] { return runService(*options, *command); }};
}

}  // namespace kpps::cli

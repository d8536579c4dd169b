/*
 * Looks up tests and modes by name, runs one test command through the PagerLink and reads its data
 * reply, and switches receive modes.
 */
#include "link/service_tests.h"

#include <vector>

#include "link/link_codes.h"
#include "link/pager_link.h"
#include "link/test_command.h"

namespace kpps {
namespace {

constexpr Byte kRamPatternCommand = 4;
constexpr Byte kKeyTestCommand = 6;
constexpr Byte kStandbyCommand = 20;

}  // namespace

const ServiceTest* serviceTestNamed(std::string_view name) {
  // An unknown name gives null.
  for (const ServiceTest& t : kServiceTests)
    if (t.name == name) return &t;
  return nullptr;
}

const ServiceMode* serviceModeNamed(std::string_view name) {
  for (const ServiceMode& m : kServiceModes)
    if (m.name == name) return &m;
  return nullptr;
}

std::string keyName(Byte keyByte) {
  switch (keyByte) {
    case 0: return "NONE         ";
    case 1: return "FUNCTION KEY ";
    case 4: return "READ KEY     ";
    case 16: return "LEFT KEY     ";
    case 32: return "RIGHT KEY    ";
    case 64: return "DOWN KEY     ";
    case 128: return "UP KEY       ";
    // Any byte that is not a single listed key, such as 20 for left and down together, reads as
    // multiple keys.
    default: return "MULTIPLE KEYS";
  }
}

bool leavesTestMode(const ServiceTest& test) { return test.command == 0 || test.command == kStandbyCommand; }

ServiceTestResult runServiceTest(PagerLink& link, const ServiceTest& test, Byte annunciatorItem) {
  ServiceTestResult out;
  std::vector<Byte> reply;
  out.code = link.testCommand(test.command, test.replyClass, reply);
  if (out.code != Result::Ok) return out;
  // The annunciator item is sent only when the first reply starts with the test-mode status;
  // otherwise the first result stands.
  if (test.command == kAnnunciatorTest) {
    if (!reply.empty() && reply[0] == status::kTestMode)
      out.code = link.testCommand(annunciatorItem, test.replyClass, reply);
    return out;
  }
  if (test.command != kRamPatternCommand && test.command != kKeyTestCommand) return out;
  // The RAM pattern and key test carry their data in the second reply byte.
  if (reply.size() < 2) {
    out.code = Result::NotResponding;
    return out;
  }
  out.result = test.command == kKeyTestCommand ? keyName(reply[1]) : std::string(1, char(reply[1]));
  return out;
}

int switchServiceMode(PagerLink& link, const ServiceMode& mode, int& informationCode) {
  informationCode = 0;
  const int r = link.testMode(mode.operation);
  // The information code is read only on success, so a failure leaves it 0.
  if (r == Result::Ok) informationCode = link.informationCode();
  return r;
}

}  // namespace kpps

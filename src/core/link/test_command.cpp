#include "link/test_command.h"

#include "link/link_codes.h"

namespace kpps {
namespace {

constexpr Millis kAnnunciatorWait{250};
constexpr Millis kSlowReplyWait{250};

bool sendWithEcho(Link& link, Byte value) {
  Byte echo = 0;
  return link.port.writeByte(value) && link.port.readByte(echo);
}

}  // namespace

bool isAnnunciatorCommand(Byte command) { return command == 3 || (command >= 96 && command <= 103) || command == 255; }

int testReplyLength(int replyClass) {
  switch (replyClass) {
    case 1: case 2: case 4: case 6: return 2;
    case 16: return 3;
    default: return 1;
  }
}

int testCommand(Link& link, Byte command, int replyClass, std::vector<Byte>& reply) {
  if (!link.port.isOpen() && !link.port.open()) return Result::PortOpenFailed;
  link.port.purge();
  const bool closesWithU = closesWithEndOfReply(replyClass);
  for (;;) {
    reply.clear();
    const bool annunciator = isAnnunciatorCommand(command);
    sendWithEcho(link, annunciator ? kAnnunciatorTest : command);
    if (annunciator) link.clock.wait(kAnnunciatorWait);
    if (replyClass == 4) link.clock.wait(kSlowReplyWait);
    // A short reply ends at the first byte that does not come: the caller
    // sees only the bytes that came.
    for (int i = 0; i < testReplyLength(replyClass); ++i) {
      Byte b = 0;
      if (!link.port.readByte(b)) break;
      reply.push_back(b);
    }
    if (sendWithEcho(link, closesWithU ? kEndOfTestReply : command)) break;
    // Repeating without end would hang the service window on a pager that
    // was taken out of the fixture: the operator decides.
    if (link.op.confirm(Result::NotResponding) != kAnswerYes) {
      link.port.close();
      return Result::NotResponding;
    }
  }
  link.port.close();
  return Result::Ok;
}

}  // namespace kpps

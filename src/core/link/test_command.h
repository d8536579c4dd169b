#pragma once
// The short test-mode command of service mode: one command byte with its
// echo, the pager's reply, and a final byte that closes the exchange.
#include <vector>

#include "link/exchange.h"

namespace kpps {

// Reply classes: 1, 2 and 6 two bytes; 4 two bytes after 250 ms; 16 three
// bytes; these end with "U" (0x55). Any other class: one byte, then the
// caller's command byte again.
//
// Opens the port (-114 when it fails), exchanges, closes. When the final
// byte does not go out the operator is asked whether to retry (confirmation
// -16); No ends with -16. 0 on success with `reply` holding the bytes read.
int testCommand(Link& link, Byte command, int replyClass, std::vector<Byte>& reply);

// The number of reply bytes of a reply class, and whether the exchange
// closes with "U" (two or more reply bytes) rather than the command byte.
int testReplyLength(int replyClass);
constexpr Byte kEndOfTestReply = 0x55;  // "U"
inline bool closesWithEndOfReply(int replyClass) { return testReplyLength(replyClass) > 1; }
// Commands 3, 96-103 and 255 go out as the annunciator test (3); the item
// code follows as the closing byte.
bool isAnnunciatorCommand(Byte command);
constexpr Byte kAnnunciatorTest = 0x03;

}  // namespace kpps

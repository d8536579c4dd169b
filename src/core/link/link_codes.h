#pragma once
// The numbers of the pager link: rate command bytes, status bytes the pager
// sends; the result codes are in result_codes.h.
#include <string>

#include "common/bytes.h"
#include "common/result_codes.h"

namespace kpps {

// Handshake bytes; each names the bit rate for the rest of a conversation.
namespace rate_command {
constexpr Byte k4800 = 0xAA;  // the wake-up byte, always sent first
constexpr Byte k9600 = 0xA2;
constexpr Byte k19200 = 0xA4;
constexpr Byte k38400 = 0xA6;
constexpr Byte k57600 = 0xA8;
}  // namespace rate_command

// Bit rate the port opens at for a rate command (4800 for unknown bytes).
unsigned bitRateOf(Byte rateCommand);
// The rate command for a configured bit rate (57600 for unknown rates).
Byte rateCommandFor(unsigned bitRate);
// "(Rate: 57600bps)".
std::string rateText(Byte rateCommand);
bool isRateCommand(Byte value);

namespace status {
constexpr Byte kTestMode = 0x2E;  // "." test mode entered
constexpr Byte kAck = 0x06;
constexpr Byte kRefused = 0x15;        // written block refused
constexpr Byte kAccessGranted = 0xBB;  // password accepted or not required
constexpr Byte kBadData = 'B';
constexpr Byte kDownloadDisabled = 'D';
constexpr Byte kNoPassword = 'N';
constexpr Byte kNoPasswordOld = 'O';
constexpr Byte kPassword = 'Y';
constexpr Byte kUnprogrammed = 'U';
}  // namespace status

}  // namespace kpps

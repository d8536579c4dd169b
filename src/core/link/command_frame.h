#pragma once
// The 8-byte frame that starts every pager operation, the operation codes
// that name the operations, and the fixed records the pager answers with.
#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "common/bytes.h"
#include "codeplug/firmware_flags.h"

namespace kpps {

// The numbers that name an operation.
enum OperationCode : int {
  kOpEnterTestMode = 256,
  kOpQuickPage = 257,
  kOpReadCodeplug = 258,
  kOpProgramCodeplug = 259,
  kOpReceiverAlwaysOn = 260,
  kOpKeepGoodMessages = 261,
  kOpQuery = 262,
  kOpChirp = 264,
  kOpSetClock = 272,
  kOpIdentify = 273,
};

// The test-mode operations of service mode.
bool isTestModeOperation(int code);
// The information code step 2 leaves for a test mode (-60, ...), or 0.
int informationCodeOf(int code);

using CommandFrame = std::array<Byte, 8>;

// Bytes 0-1 of an operation's frame; the read frame uses "f" instead of "F"
// while the extended identity is asked for. nullopt for an unknown code.
std::optional<std::array<Byte, 2>> frameOperationBytes(int code, bool extendedIdentity);

// Address and length of the codeplug block in the pager for a pager type:
// 0x0400/0x0800 for the 2048-byte types, 0x0400/0x1000 for 177-180.
struct BlockPlace {
  std::uint16_t address;
  std::uint16_t length;
};
BlockPlace codeplugBlockOf(int pagerType);

// op, sub, address (big-endian), 0, 0, length (big-endian).
CommandFrame makeFrame(Byte operation, Byte subOperation, std::uint16_t address, std::uint16_t length);

// The frame of an operation for a pager type (not the clock frame).
std::optional<CommandFrame> operationFrame(int code, int pagerType, bool extendedIdentity);

// 00 03 AH AL 00 00 00 05.
CommandFrame clockFrame(std::uint16_t clockAddress);

// The five clock bytes: hour, minute, day of month, month, year mod 100.
std::array<Byte, 5> clockBytes(const std::tm& localTime);

// Identity record: 15 bytes; bytes 9-14 are the firmware version text.
constexpr std::size_t kIdentityRecordSize = 15;
struct IdentityRecord {
  std::string firmwareVersion;  // six characters
  char versionFourth = 0;       // the fourth character of the version text
};
IdentityRecord parseIdentityRecord(std::span<const Byte, kIdentityRecordSize> bytes);

// Serial number record: 20 bytes; bytes 0-9 are the serial number.
constexpr std::size_t kSerialRecordSize = 20;
std::string parseSerialRecord(std::span<const Byte, kSerialRecordSize> bytes);

}  // namespace kpps

/*
 * Turns operation codes into 8-byte command frames and parses the pager's fixed identity and
 * serial records. One table gives each code its two frame bytes and the information code a test
 * mode leaves behind. operationFrame joins those bytes with the pager type's codeplug block
 * address and length through makeFrame.
 */
#include "link/command_frame.h"

#include <ctime>

#include "codeplug/pager_types.h"
#include "link/link_codes.h"

namespace kpps {
namespace {

struct OperationEntry {
  int code;
  Byte operation;
  Byte subOperation;
  int informationCode;  // left by a test mode the pager acknowledged
};

// A code missing from this table, such as 263, makes frameOperationBytes return nullopt and
// informationCodeOf return 0.
constexpr std::array kOperations = {
    OperationEntry{kOpEnterTestMode, 0x00, 0x09, 0},
    OperationEntry{kOpQuickPage, 0x00, 0x0A, Result::QuickPageMode},
    OperationEntry{kOpReadCodeplug, 0x46, 0x01, 0},
    OperationEntry{kOpProgramCodeplug, 0x18, 0x0F, 0},
    OperationEntry{kOpReceiverAlwaysOn, 0x00, 0x0B, Result::ReceiverOnMode},
    OperationEntry{kOpKeepGoodMessages, 0x00, 0x08, Result::KeepGoodMode},
    OperationEntry{kOpQuery, 0x01, 0x01, 0},
    OperationEntry{kOpChirp, 0x00, 0x0C, Result::ChirpMode},
    OperationEntry{kOpSetClock, 0x00, 0x03, 0},
    OperationEntry{kOpIdentify, 0x05, 0x01, 0},
};

constexpr Byte kExtendedReadOperation = 0x66;  // "f"

const OperationEntry* entryOf(int code) {
  for (const OperationEntry& e : kOperations)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace

bool isTestModeOperation(int code) {
  return code == kOpEnterTestMode || code == kOpQuickPage || code == kOpReceiverAlwaysOn ||
         code == kOpKeepGoodMessages || code == kOpChirp;
}

int informationCodeOf(int code) {
  const OperationEntry* e = entryOf(code);
  return e ? e->informationCode : 0;
}

std::optional<std::array<Byte, 2>> frameOperationBytes(int code, bool extendedIdentity) {
  const OperationEntry* e = entryOf(code);
  if (!e) return std::nullopt;
  // Only the read frame changes: 0x46 becomes 0x66 and the sub-operation 0x01 is kept.
  if (code == kOpReadCodeplug && extendedIdentity) return std::array<Byte, 2>{kExtendedReadOperation, e->subOperation};
  return std::array<Byte, 2>{e->operation, e->subOperation};
}

BlockPlace codeplugBlockOf(int pagerType) {
  // The address is always 0x0400. The length is 0x1000 (4096) for the kBlock4096 types and 0x0800
  // (2048) for every other type.
  return {0x0400, std::uint16_t(inTypeSet(pagerType, kBlock4096) ? 0x1000 : 0x0800)};
}

CommandFrame makeFrame(Byte operation, Byte subOperation, std::uint16_t address, std::uint16_t length) {
  // Value-initialising zeroes bytes 4-5, which stay zero between the address and the length. For
  // example, makeFrame(0x46, 0x01, 0x0400, 0x0800) gives 46 01 04 00 00 00 08 00.
  CommandFrame f{};
  f[0] = operation;
  f[1] = subOperation;
  writeBigEndian(std::span<Byte>(f).subspan(2, 2), address);
  writeBigEndian(std::span<Byte>(f).subspan(6, 2), length);
  return f;
}

std::optional<CommandFrame> operationFrame(int code, int pagerType, bool extendedIdentity) {
  const auto bytes = frameOperationBytes(code, extendedIdentity);
  if (!bytes) return std::nullopt;
  const BlockPlace place = codeplugBlockOf(pagerType);
  return makeFrame((*bytes)[0], (*bytes)[1], place.address, place.length);
}

CommandFrame clockFrame(std::uint16_t address) { return makeFrame(0x00, 0x03, address, 5); }

std::array<Byte, 5> clockBytes(const std::tm& t) {
  // tm_mon counts from zero, so one is added. tm_year counts from 1900, so it is made a full year
  // before the last two digits are taken.
  return {Byte(t.tm_hour), Byte(t.tm_min), Byte(t.tm_mday), Byte(t.tm_mon + 1), Byte((t.tm_year + 1900) % 100)};
}

// The record's text fields are kept as zero-terminated texts: a zero byte
// ends the text early.
std::string zeroTerminated(std::span<const Byte> bytes) {
  std::string text;
  for (Byte b : bytes) {
    if (b == 0) break;
    text += char(b);
  }
  return text;
}

IdentityRecord parseIdentityRecord(std::span<const Byte, kIdentityRecordSize> bytes) {
  IdentityRecord r;
  // The text stops at the first zero byte, so it can be shorter than six characters.
  r.firmwareVersion = zeroTerminated(bytes.subspan(9, 6));
  // This is zero when the text has fewer than four characters.
  r.versionFourth = r.firmwareVersion.size() > 3 ? r.firmwareVersion[3] : 0;
  return r;
}

std::string parseSerialRecord(std::span<const Byte, kSerialRecordSize> bytes) {
  // Bytes 10-19 of the record are not used.
  return zeroTerminated(bytes.subspan(0, 10));
}

}  // namespace kpps

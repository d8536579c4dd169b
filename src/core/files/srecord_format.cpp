/*
 * Implements the S-record pieces that the reader and the writers share: the checksum, a line
 * splitter that cuts long lines into fixed pieces, reading one hex byte, and parsing and building
 * S1 data records with 16-bit addresses.
 */
#include "files/srecord_format.h"

#include <algorithm>

#include "common/text_functions.h"

namespace kpps::srec {

Byte checksum(std::span<const Byte> countAddressAndData) {
  unsigned sum = 0;
  for (Byte b : countAddressAndData) sum += b;
  // Count 0x13, address bytes 0x00 0x10 and sixteen zero bytes sum to 0x23, so the checksum is
  // 0xDC.
  return Byte(~sum & 0xFF);
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // A 600-character line yields pieces of 254, 254 and 92 characters; an empty line yields no
    // piece at all.
    for (std::size_t p = start; p < end; p += kMaxLinePiece)
      out.push_back(text.substr(p, std::min(kMaxLinePiece, end - p)));
    // A CR LF pair is one line end; an empty line between two ends is skipped.
    std::size_t next = end + 1;
    // A lone CR or LF advances by one character, so LF followed by CR counts as two line ends.
    if (end < text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    start = next;
  }
  return out;
}

namespace {
bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}  // namespace

std::optional<int> hexByteAt(std::string_view line, std::size_t pos) {
  // pos + 2 past the size rejects a digit pair cut off at the end of the line.
  if (pos + 2 > line.size() || !isHexDigit(line[pos]) || !isHexDigit(line[pos + 1]))
    return std::nullopt;
  return nibbleOfHexDigit(line[pos]) * 16 + nibbleOfHexDigit(line[pos + 1]);
}

std::optional<DataRecord> parseDataRecord(std::string_view line) {
  const auto count = hexByteAt(line, 2);
  // The count covers the two address bytes and the checksum, so 3 is the least; 0x13 means 16 data
  // bytes.
  if (!count || *count < 3) return std::nullopt;
  const std::size_t length = std::size_t(*count) - 3;
  // The 10 is two characters each for "S1", the count and the checksum plus four for the address;
  // count 0x13 needs 42 characters.
  if (line.size() != 10 + 2 * length) return std::nullopt;

  // Count, address and data bytes, then the checksum byte.
  std::vector<Byte> bytes;
  for (std::size_t pos = 2; pos < line.size(); pos += 2) {
    const auto b = hexByteAt(line, pos);
    if (!b) return std::nullopt;
    bytes.push_back(Byte(*b));
  }
  const Byte stated = bytes.back();
  bytes.pop_back();

  DataRecord record;
  // bytes[0] is the count, so the big-endian address is bytes 1 and 2.
  record.address = (unsigned(bytes[1]) << 8) | bytes[2];
  record.data.assign(bytes.begin() + 3, bytes.end());
  // A mismatch is only recorded; whether it rejects the record is left to the caller.
  record.checksumMatches = checksum(bytes) == stated;
  return record;
}

std::string dataRecord(unsigned address, std::span<const Byte> sixteenBytes) {
  // The count byte is fixed at 0x13 for 16 data bytes, and Byte(address) keeps the address's low
  // eight bits.
  std::vector<Byte> bytes = {Byte(kBytesPerRecord + 3), Byte(address >> 8), Byte(address)};
  bytes.insert(bytes.end(), sixteenBytes.begin(), sixteenBytes.end());
  return "S1" + bytesToHex(bytes) + bytesToHex(std::vector<Byte>{checksum(bytes)});
}

}  // namespace kpps::srec

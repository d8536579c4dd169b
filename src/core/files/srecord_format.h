#pragma once
// The pieces of a codeplug file's S-record lines: the fixed texts, the
// checksum, splitting a file into lines and taking one data record apart.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"

namespace kpps::srec {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTerminator = "S9030000FC";
constexpr std::string_view kDataRecordType = "S1";
constexpr std::string_view kHeaderRecordType = "S0";
constexpr std::size_t kBytesPerRecord = 16;

// Longest piece of a line read at once; longer lines are read in pieces.
constexpr std::size_t kMaxLinePiece = 254;

// Ones' complement of the low byte of the sum of count, address and data.
Byte checksum(std::span<const Byte> countAddressAndData);

// The lines of a file, without their line ends. Any line end is accepted
// (CR LF, LF or a bare CR); a line longer than kMaxLinePiece is returned as
// several pieces of at most that length.
std::vector<std::string_view> lines(std::string_view text);

// The byte written as two hexadecimal digits at `pos`, or nullopt when the
// line is too short or the digits are not hexadecimal.
std::optional<int> hexByteAt(std::string_view line, std::size_t pos);

// A data record ("S1" line) taken apart.
struct DataRecord {
  unsigned address = 0;
  std::vector<Byte> data;
  bool checksumMatches = false;
};

// Parses an "S1" line with its non-printable characters already removed.
// nullopt when the record is malformed: byte count below 3, a length other
// than 10 + 2 x data bytes, or a character that is not a hexadecimal digit.
std::optional<DataRecord> parseDataRecord(std::string_view line);

// "S113" + address + 16 data bytes + checksum.
std::string dataRecord(unsigned address, std::span<const Byte> sixteenBytes);

}  // namespace kpps::srec

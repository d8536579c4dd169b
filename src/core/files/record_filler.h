#pragma once
// The record-filling writer of the codeplug conversion: copies a file's
// header and data records and pads it to 128 data records (2048 bytes).
#include <filesystem>
#include <string>
#include <string_view>

namespace kpps {

constexpr std::size_t kFilledRecordCount = 128;

// The filled file text: the header line and every well-formed data record
// of the source (non-printable characters removed), up to the first
// malformed data record; then records "S113", the address 16 above the
// previous one and 34 "0" characters (a checksum field of "00", which the
// lenient reader does not compare) until 128 data records are there. The
// terminator is not copied. Every line ends in CR LF.
std::string filledCodeplugFileText(std::string_view source);

// Reads `source` and writes the filled text to `target`; false when either fails.
bool fillCodeplugFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace kpps

/*
 * Builds the padded text of the codeplug conversion. Header lines and well-formed data lines of
 * the source are kept, along with the address just after the last record read. Zero-filled records
 * are then appended up to the fixed count, and every line is joined with CR LF.
 */
#include "files/record_filler.h"

#include <cstdio>
#include <vector>

#include "files/srecord_format.h"
#include "common/text_file.h"
#include "common/text_functions.h"

namespace kpps {

std::string filledCodeplugFileText(std::string_view source) {
  std::vector<std::string> lines;
  std::size_t records = 0;
  unsigned nextAddress = 0;
  for (std::string_view raw : srec::lines(source)) {
    const std::string line = keepPrintable(raw);
    if (line.starts_with(srec::kHeaderRecordType)) {
      lines.push_back(line);
    } else if (line.starts_with(srec::kDataRecordType)) {
      const auto record = srec::parseDataRecord(line);
      // A malformed data record ends the copy: every later line, good or not, is dropped.
      if (!record) break;
      lines.push_back(line);
      ++records;
      // The address follows the last record read, not the highest; a last record at 0x07F0 makes
      // 0x0800 the first padding address.
      nextAddress = record->address + srec::kBytesPerRecord;
    }
  }
  // A source that already holds 128 or more data records gets no padding and keeps them all.
  for (; records < kFilledRecordCount; ++records, nextAddress += srec::kBytesPerRecord) {
    char address[8];
    // Only four hex digits fit the S1 address field, so an address past 0xFFFF wraps to its low 16
    // bits.
    std::snprintf(address, sizeof address, "%04X", nextAddress & 0xFFFF);
    lines.push_back("S113" + std::string(address) + std::string(34, '0'));
  }

  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += srec::kLineEnd;
  }
  return text;
}

bool fillCodeplugFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  const auto text = readTextFile(source);
  return text && replaceFileWith(target, filledCodeplugFileText(*text));
}

}  // namespace kpps

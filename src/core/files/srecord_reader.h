#pragma once
// Reading codeplug files: the quick test, the strict reader used to load
// files and the lenient reader used by the codeplug conversion.
//
// Both readers first build a CodeplugFileContents in a work area; nothing
// reaches the codeplug unless the whole file is accepted, so a rejected file
// leaves the image and the store exactly as they were.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codeplug/codeplug.h"

namespace kpps {

// What a reader found in an accepted file.
struct CodeplugFileContents {
  std::array<Byte, kImageCapacity> data{};  // image bytes from offset 0
  std::size_t dataBytes = 0;                // data bytes counted over all records
  int pagerType = 0;                        // of the data: byte 1
  int headerType = 0;                       // named by the header record, 0 without one
  std::optional<int> ideoLanguage;          // from the header (or implied by the type)
  std::optional<int> memorySizeKB;
  std::optional<bool> maildropMemory;
  bool intoLegacyImage = false;             // 768-byte legacy data go to the legacy image
  bool resetCannedRange = false;            // set the canned range to "0000" whatever the language
};

// Quick test: true as soon as a piece of at most 9 characters read from the
// start (a line or part of one) has at least 3 characters and begins "S1".
bool isCodeplugFile(std::string_view text);

// Strict reader: nullopt when the file is rejected (bad record length,
// non-hexadecimal digit, bad checksum, bad header, data beyond 4096 bytes,
// wrong total size for the type, a major version 9 file of a type that does
// not allow it). Every byte of the image must come from exactly one record:
// a gap, a duplicate record or records that overlap reject the file. With
// `reason`, a rejection says which rule the file broke ("gap at 0x0050").
std::optional<CodeplugFileContents> parseCodeplugFile(std::string_view text, std::string* reason = nullptr);

// The quick test and the strict reader together, as the load flows use
// them; a file that fails the quick test is "not an S-record file".
std::optional<CodeplugFileContents> readCodeplugText(std::string_view text, std::string* reason = nullptr);

// Lenient reader: checksums are not compared, the type is forced to 113 and
// the total must be 2048 or 4096 bytes.
std::optional<CodeplugFileContents> parsePaddedCodeplugFile(std::string_view text);

// The settings a file carries (language, memory size, maildrop memory) and
// the canned-message range that follows from them.
void applyFileSettings(SettingsStore& store, const CodeplugFileContents& contents);

// Commits accepted contents: the data into the image (or legacy image) with
// its pager type, the file's settings, and the last loaded file type.
void applyCodeplugFile(Codeplug& codeplug, const CodeplugFileContents& contents);

// Parse and commit. Return the pager type of the data, 0 when the file is
// rejected (the codeplug is then unchanged).
int readCodeplugFile(Codeplug& codeplug, std::string_view text);
int readPaddedCodeplugFile(Codeplug& codeplug, std::string_view text);

}  // namespace kpps

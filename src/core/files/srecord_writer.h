#pragma once
// The codeplug file writer: a header record with the three facts the image
// does not hold, the image in 16-byte data records, and the terminator.
#include <cstddef>
#include <filesystem>
#include <string>

#include "codeplug/codeplug.h"
#include "common/result_codes.h"

namespace kpps {

// Bytes written for a pager type: its image size, but never fewer than 1024
// (legacy 768-byte images and unknown types are written as 1024 bytes).
std::size_t fileImageSize(int pagerType);

// The header line (without line end) for the three facts it carries.
std::string headerRecord(int ideoLanguage, int memorySizeKB, int pagerType);

// The whole file text of the codeplug's image, every line ending in CR LF.
// The header carries the store's ideoLanguage and memorySizeKB and the
// image's pager type.
std::string codeplugFileText(const Codeplug& codeplug);

// Writes the file (through a temporary name, see replaceFileWith); returns
// Result::Ok, or Result::FileFailed when the file cannot be written.
int writeCodeplugFile(const Codeplug& codeplug, const std::filesystem::path& path);

}  // namespace kpps

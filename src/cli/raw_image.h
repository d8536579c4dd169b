#pragma once
// Bare binary codeplug images, without the file header: the pager type is
// byte 1. The command-line tool reads them to inspect and edit older layouts
// that codeplug files do not carry.
#include <filesystem>

#include "codeplug/codeplug.h"
#include "app/operator.h"

namespace kpps::cli {

// Reads the image and decodes it over the defaults of its type. Returns 0,
// or the exit status after the failure has been reported.
int loadRawImage(Codeplug& codeplug, const std::filesystem::path& path, Operator& op);

// Writes the meaningful bytes of the image; false when the file cannot be written.
bool writeRawImage(const CodeplugImage& image, const std::filesystem::path& path);

}  // namespace kpps::cli

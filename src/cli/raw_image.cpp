#include "raw_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "commands.h"
#include "common/result_codes.h"
#include "common/text_file.h"
#include "files/bare_image.h"

namespace kpps::cli {

namespace {

int refuseImage(const std::string& reason) {
  MessageArgs args;
  args.reason = reason;
  return resultError(Result::InvalidArchive, args);
}

}  // namespace

int loadRawImage(Codeplug& codeplug, const std::filesystem::path& path, Operator& op) {
  // Only a regular file is opened: a device or a pipe could block or never end.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) {
    std::fprintf(stderr, "kpps: cannot read %s: %s\n", path.c_str(), error.message().c_str());
    return 1;
  }
  if (!std::filesystem::is_regular_file(status)) {
    std::fprintf(stderr, "kpps: cannot read %s: not a regular file\n", path.c_str());
    return 1;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kImageCapacity) return refuseImage(std::to_string(size) + " bytes is no image size");
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "kpps: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  MessageArgs args;
  const int result = readBareImage(codeplug, bytes, args);
  if (result == Result::Ok) return 0;
  if (result == Result::InvalidArchive) return resultError(result, args);
  op.showMessage(result, args);
  return 1;
}

bool writeRawImage(const CodeplugImage& image, const std::filesystem::path& path) {
  // Replaced whole, as a codeplug file is: a failed write leaves the old image.
  const auto bytes = image.span(0, image.size());
  return replaceFileWith(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kpps::cli

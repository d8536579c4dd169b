#include "raw_image.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "commands.h"
#include "common/result_codes.h"
#include "common/text_file.h"
#include "files/bare_image.h"
#include "files/srecord_reader.h"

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
  if (error || !std::filesystem::is_regular_file(status)) return cannotRead(path);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return cannotRead(path);
  // No more than an image and a little: a huge file is refused unread.
  std::string bytes(std::min<std::uintmax_t>(size, kImageCapacity + 1), '\0');
  file.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(std::size_t(file.gcount()));
  if (size > kImageCapacity && !isCodeplugFile(bytes)) return refuseImage(std::to_string(size) + " bytes is no image size");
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

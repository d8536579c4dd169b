#include "raw_image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <fstream>
#include <iterator>
#include <vector>

#include "codec/codec.h"
#include "commands.h"
#include "common/result_codes.h"
#include "common/text_file.h"
#include "defaults/defaults.h"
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
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (isCodeplugFile(std::string_view(bytes.data(), bytes.size())))
    return refuseImage("this is a codeplug file (.cp), not a bare image: leave out --raw");
  const int type = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : kNoPagerType;
  if (!layoutOf(type)) return refuseImage("byte 1 names no pager type");
  if (bytes.size() != imageSizeOf(type))
    return refuseImage(std::to_string(bytes.size()) + " bytes: the size does not match pager type " +
                       std::to_string(type));
  codeplug.image.clear();
  for (std::size_t i = 0; i < bytes.size(); ++i) codeplug.image.at(i) = static_cast<Byte>(bytes[i]);
  codeplug.image.setPagerType(type);
  loadDefaultSettings(codeplug, type);
  const int result = decodeImage(codeplug);
  if (result == Result::Ok) return 0;
  MessageArgs args;
  args.versionText = CodeplugVersion::of(codeplug.image).text();  // the message names it "Codeplug Version"
  op.showMessage(result, args);
  return 1;
}

bool writeRawImage(const CodeplugImage& image, const std::filesystem::path& path) {
  // Replaced whole, as a codeplug file is: a failed write leaves the old image.
  const auto bytes = image.span(0, image.size());
  return replaceFileWith(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kpps::cli

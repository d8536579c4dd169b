#include "raw_image.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "codec/codec.h"
#include "commands.h"
#include "common/result_codes.h"
#include "defaults/defaults.h"

namespace kpps::cli {

int loadRawImage(Codeplug& codeplug, const std::filesystem::path& path, Operator& op) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "kpps: cannot read %s\n", path.c_str());
    return 1;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const int type = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : kNoPagerType;
  if (!layoutOf(type)) return resultError(Result::InvalidArchive);
  codeplug.image.clear();
  const std::size_t count = std::min(bytes.size(), kImageCapacity);
  for (std::size_t i = 0; i < count; ++i) codeplug.image.at(i) = static_cast<Byte>(bytes[i]);
  codeplug.image.setPagerType(type);
  loadDefaultSettings(codeplug, type);
  const int result = decodeImage(codeplug);
  if (result == Result::Ok) return 0;
  MessageArgs args;
  args.versionText = "Codeplug Version : " + CodeplugVersion::of(codeplug.image).text();
  op.showMessage(result, args);
  return 1;
}

bool writeRawImage(const CodeplugImage& image, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  const auto bytes = image.span(0, image.size());
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out.flush());
}

}  // namespace kpps::cli

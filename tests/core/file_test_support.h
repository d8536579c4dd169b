#pragma once
// Helpers for the tests of files and flows: a scratch folder, an operator
// that records what it was shown, and codeplugs of a given type.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/codeplug.h"
#include "prompts/defaults.h"
#include "codeplug/srecord_writer.h"
#include "link/operator.h"

namespace kpps::test {

// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kpps-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct RecordingOperator : Operator {
  struct Shown {
    int code;
    MessageArgs args;
  };
  std::vector<Shown> shown;
  void showMessage(int code, const MessageArgs& args) override { shown.push_back({code, args}); }
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

// A codeplug of `type` as this program writes it: the factory defaults
// encoded over a recognisable byte pattern (so bytes no setting owns still
// differ from record to record), with this program's codeplug version and
// the header facts set. Types the encoders cannot write keep the pattern.
inline Codeplug sampleCodeplug(int type, int ideoLanguage = 0, int memorySizeKB = 32) {
  Codeplug codeplug;
  CodeplugImage& image = codeplug.image;
  image.setPagerType(type);
  for (std::size_t i = 0; i < fileImageSize(type); ++i) image.at(i) = Byte((i * 7 + 3) & 0xFF);
  image.at(head::kPagerType) = Byte(type);
  image.at(head::kVersion) = kOwnVersionBytes[0];
  image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  image.setBit(0x07b, 7, memorySizeKB >= 32);  // the image's own memory flag agrees with the header
  codeplug.store.set(Setting::memorySizeKB, memorySizeKB);
  loadDefaultSettings(codeplug, type);
  codeplug.store.set(Setting::ideoLanguage, ideoLanguage);
  codeplug.store.set(Setting::memorySizeKB, memorySizeKB);
  codeplug.store.set(Setting::maildropMemory, memorySizeKB >= 32 ? 1 : 0);
  Codeplug encoded = codeplug;
  if (encodeImage(encoded) == 0) codeplug = encoded;
  return codeplug;
}

}  // namespace kpps::test

#pragma once
// Helpers for the tests of files and flows: a scratch folder, an operator
// that records what it was shown, and codeplugs of a given type.
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec/codec.h"
#include "codeplug/codeplug.h"
#include "codeplug/field_offsets.h"
#include "codeplug/pager_types.h"
#include "defaults/defaults.h"
#include "files/srecord_writer.h"
#include "app/operator.h"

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

// A receiver of 465.0 MHz in band 5, in the store and in the image's
// synthesiser block (type 0, 21.4 MHz IF above, 12.5 kHz comparison), so
// that the range check before a save passes for the store as it is and for
// a decode of the image. Places beyond the file's bytes are left alone.
inline void putSampleFrequency(Codeplug& codeplug) {
  CodeplugImage& image = codeplug.image;
  const int type = image.pagerType();
  FieldOffsetMap map;
  if (!map.load(type)) return;
  auto put = [&](Field field, std::uint32_t value, std::size_t count) {
    if (map.has(field) && map.offset(field) + count <= fileImageSize(type))
      writeBigEndian(image.span(map.offset(field), count), value);
  };
  for (Field n : {Field::synthN, Field::synthN2}) put(n, 2 * 35488, 3);
  for (Field r : {Field::synthR, Field::synthR2}) put(r, 16 * 838, 3);
  put(Field::synthControl, 0x3B, 1);
  put(Field::synthReference, 0x42, 1);
  image.at(0x099) = 1;                                  // injection side: IF above
  image.at(0x073) = withBits(image.at(0x073), 3, 4, 5);  // band split 5
  codeplug.store.setText(Setting::frequency, "465.00000");
  codeplug.store.setText(Setting::frequency2, "465.00000");
  codeplug.store.set(Setting::freqBand, 5);
}

// A codeplug of `type` with a recognisable byte pattern over the bytes a file
// holds (zero beyond), a receiver frequency in its band, the type in byte 1,
// this program's codeplug version and the header facts set (the memory
// flag of the image matching the header's memory size).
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
  putSampleFrequency(codeplug);
  return codeplug;
}

// A codeplug as this program writes it: the defaults of sampleCodeplug
// encoded into its image, so the pattern stays only in the bytes that no
// setting owns. Its file text is what a save of it writes.
inline Codeplug writtenCodeplug(int type, int ideoLanguage = 0, int memorySizeKB = 32) {
  Codeplug codeplug = sampleCodeplug(type, ideoLanguage, memorySizeKB);
  encodeImage(codeplug);
  return codeplug;
}

// The pager types whose codeplug files are loaded and saved (layouts D to H).
inline std::vector<int> fileLoadedTypes() {
  std::vector<int> types;
  for (std::size_t i = 0; i < pagerTypeCount(); ++i)
    if (*layoutOf(pagerTypeAt(i).type) >= Layout::D) types.push_back(pagerTypeAt(i).type);
  return types;
}

// The offsets (hexadecimal) where two images differ within `size` bytes, to
// name the fields a round trip changed.
inline std::string differingOffsets(const CodeplugImage& a, const CodeplugImage& b, std::size_t size) {
  std::string out;
  char buf[16];
  for (std::size_t i = 0; i < size; ++i)
    if (a.at(i) != b.at(i)) {
      std::snprintf(buf, sizeof buf, " %03zx:%02x>%02x", i, unsigned(a.at(i)), unsigned(b.at(i)));
      out += buf;
    }
  return out;
}

}  // namespace kpps::test

/*
 * Builds the text of a codeplug file in S-record form and writes it. The header record carries the
 * language, memory size and pager type. Data records follow, each holding kBytesPerRecord bytes of
 * the image. fileImageSize sets how far the data records reach, and writeCodeplugFile turns the
 * file helper's success into a result code.
 */
#include "files/srecord_writer.h"

#include <algorithm>
#include <vector>

#include "files/srecord_format.h"
#include "common/text_file.h"
#include "common/result_codes.h"
#include "common/text_functions.h"

namespace kpps {

namespace {
constexpr std::size_t kMinimumFileImage = 1024;
constexpr Byte kHeaderConstant[] = {0x4C, 0x58, 0x34};  // "LX4"
}  // namespace

std::size_t fileImageSize(int pagerType) {
  // Raises small sizes to the floor. For example, an image size of 768 gives 1024, while 2048
  // stays 2048.
  return std::max(imageSizeOf(pagerType), kMinimumFileImage);
}

std::string headerRecord(int ideoLanguage, int memorySizeKB, int pagerType) {
  // In S-record layout, 0x09 is the byte count: two address bytes, six data bytes and one checksum
  // byte. Byte() keeps only the low eight bits of each int.
  const std::vector<Byte> bytes = {0x09, 0x00, 0x00, Byte(ideoLanguage), kHeaderConstant[0],
                                   kHeaderConstant[1], kHeaderConstant[2], Byte(memorySizeKB),
                                   Byte(pagerType)};
  // The checksum is computed over all nine bytes, so the count and the address are included.
  return "S0" + bytesToHex(bytes) + bytesToHex(std::vector<Byte>{srec::checksum(bytes)});
}

std::string codeplugFileText(const Codeplug& codeplug) {
  const CodeplugImage& image = codeplug.image;
  std::string text = headerRecord(codeplug.store.get(Setting::ideoLanguage),
                                  codeplug.store.get(Setting::memorySizeKB), image.pagerType());
  text += srec::kLineEnd;
  const std::size_t size = fileImageSize(image.pagerType());
  // Each record's address is its byte offset in the image, so with 16-byte records the addresses
  // run 0, 16, 32 and onward up to size.
  for (std::size_t offset = 0; offset < size; offset += srec::kBytesPerRecord) {
    text += srec::dataRecord(unsigned(offset), image.span(offset, srec::kBytesPerRecord));
    text += srec::kLineEnd;
  }
  text += srec::kTerminator;
  text += srec::kLineEnd;
  return text;
}

int writeCodeplugFile(const Codeplug& codeplug, const std::filesystem::path& path) {
  return replaceFileWith(path, codeplugFileText(codeplug)) ? Result::Ok : Result::FileFailed;
}

}  // namespace kpps

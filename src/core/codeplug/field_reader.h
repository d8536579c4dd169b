#pragma once
// Read access to the image through the field offset map. Every read stays
// inside the meaningful bytes of the image's pager type: a byte past them
// reads as 0, so no bit pattern or short image can lead a decoder astray.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/codeplug_image.h"
#include "codeplug/field_offsets.h"

namespace kpps {

class FieldReader {
 public:
  FieldReader(const CodeplugImage& image, const FieldOffsetMap& map)
      : image_(image), map_(map), size_(image.size()) {}

  const FieldOffsetMap& map() const { return map_; }

  // Absolute image offsets.
  Byte at(std::size_t offset) const { return offset < size_ ? image_.at(offset) : Byte(0); }
  std::vector<Byte> bytesAt(std::size_t offset, std::size_t count) const;
  // Text of up to `count` bytes, ended early by a zero byte.
  std::string textAt(std::size_t offset, std::size_t count) const;

  // Field offsets plus k.
  Byte byte(Field f, std::size_t k = 0) const { return at(map_.offset(f, k)); }
  bool bit(Field f, int b, std::size_t k = 0) const { return bitOf(byte(f, k), b); }
  int bits(Field f, int low, int count, std::size_t k = 0) const {
    return int(bitsOf(byte(f, k), low, count));
  }
  std::vector<Byte> bytes(Field f, std::size_t k, std::size_t count) const {
    return bytesAt(map_.offset(f, k), count);
  }
  std::string text(Field f, std::size_t count) const { return textAt(map_.offset(f), count); }
  std::uint32_t bigEndian(Field f, std::size_t k, std::size_t count) const;
  std::uint32_t littleEndian(Field f, std::size_t k, std::size_t count) const;

 private:
  const CodeplugImage& image_;
  const FieldOffsetMap& map_;
  std::size_t size_;
};

}  // namespace kpps

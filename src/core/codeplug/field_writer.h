#pragma once
// Write access to the image through the field offset map, the counterpart of
// FieldReader. Writes stay inside the meaningful bytes of the image's pager
// type, and a field the loaded layout does not have is never written: the
// encoders of several layouts share steps, and a step may name a field that
// the current layout lacks.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "codeplug/codeplug_image.h"
#include "codeplug/field_offsets.h"

namespace kpps {

class FieldWriter {
 public:
  FieldWriter(CodeplugImage& image, const FieldOffsetMap& map)
      : image_(image), map_(map), size_(image.size()) {}

  // Absolute image offsets; bytes past the meaningful ones are left alone.
  Byte at(std::size_t offset) const { return offset < size_ ? image_.at(offset) : Byte(0); }
  void setAt(std::size_t offset, Byte value) {
    if (offset < size_) image_.at(offset) = value;
  }
  void fillAt(std::size_t offset, std::size_t count, Byte value);
  void putAt(std::size_t offset, std::span<const Byte> bytes);
  // Text cut or padded with blanks to exactly `count` bytes.
  void textAt(std::size_t offset, std::string_view text, std::size_t count);
  void setBitsAt(std::size_t offset, int low, int count, unsigned value) {
    setAt(offset, withBits(at(offset), low, count, value));
  }

  // Field offsets plus k; nothing happens for a field the layout lacks.
  bool has(Field f) const { return map_.has(f); }
  Byte byte(Field f, std::size_t k = 0) const { return has(f) ? at(map_.offset(f, k)) : Byte(0); }
  void set(Field f, Byte value, std::size_t k = 0) {
    if (has(f)) setAt(map_.offset(f, k), value);
  }
  void setBit(Field f, int b, bool on, std::size_t k = 0) {
    if (has(f)) setAt(map_.offset(f, k), withBit(at(map_.offset(f, k)), b, on));
  }
  void setBits(Field f, int low, int count, unsigned value, std::size_t k = 0) {
    if (has(f)) setBitsAt(map_.offset(f, k), low, count, value);
  }
  void fill(Field f, std::size_t k, std::size_t count, Byte value) {
    if (has(f)) fillAt(map_.offset(f, k), count, value);
  }
  void put(Field f, std::size_t k, std::span<const Byte> bytes) {
    if (has(f)) putAt(map_.offset(f, k), bytes);
  }
  void text(Field f, std::string_view text, std::size_t count) {
    if (has(f)) textAt(map_.offset(f), text, count);
  }
  void bigEndian(Field f, std::size_t k, std::size_t count, std::uint32_t value);
  void littleEndian(Field f, std::size_t k, std::size_t count, std::uint32_t value);

 private:
  CodeplugImage& image_;
  const FieldOffsetMap& map_;
  std::size_t size_;
};

}  // namespace kpps

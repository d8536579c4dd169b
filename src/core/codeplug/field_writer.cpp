/*
 * Bulk writes go byte by byte through setAt, so any part past the meaningful size is dropped while
 * the rest is still written.
 */
#include "codeplug/field_writer.h"

#include <array>

namespace kpps {

void FieldWriter::fillAt(std::size_t offset, std::size_t count, Byte value) {
  for (std::size_t i = 0; i < count; ++i) setAt(offset + i, value);
}

void FieldWriter::putAt(std::size_t offset, std::span<const Byte> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) setAt(offset + i, bytes[i]);
}

void FieldWriter::textAt(std::size_t offset, std::string_view text, std::size_t count) {
  // Pads with blanks, not zeros, and drops characters beyond count: "AB" in 4 bytes writes A, B,
  // space, space.
  for (std::size_t i = 0; i < count; ++i) setAt(offset + i, i < text.size() ? Byte(text[i]) : Byte(' '));
}

void FieldWriter::bigEndian(Field f, std::size_t k, std::size_t count, std::uint32_t value) {
  // count must be at most 4, the size of this buffer. The bytes go through put, so a field the
  // layout lacks writes nothing.
  std::array<Byte, 4> bytes{};
  writeBigEndian(std::span<Byte>(bytes).first(count), value);
  put(f, k, std::span<const Byte>(bytes).first(count));
}

void FieldWriter::littleEndian(Field f, std::size_t k, std::size_t count, std::uint32_t value) {
  std::array<Byte, 4> bytes{};
  writeLittleEndian(std::span<Byte>(bytes).first(count), value);
  put(f, k, std::span<const Byte>(bytes).first(count));
}

}  // namespace kpps

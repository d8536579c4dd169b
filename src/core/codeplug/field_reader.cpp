/*
 * Multi-byte reads build on at(), so each byte past the meaningful size reads as 0.
 */
#include "codeplug/field_reader.h"

namespace kpps {

std::vector<Byte> FieldReader::bytesAt(std::size_t offset, std::size_t count) const {
  std::vector<Byte> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = at(offset + i);
  return out;
}

// Stops at the first zero byte, so shorter text comes back without padding.
std::string FieldReader::textAt(std::size_t offset, std::size_t count) const {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    const Byte b = at(offset + i);
    if (b == 0) break;
    out += char(b);
  }
  return out;
}

// Gathers count bytes from the field offset plus k and combines them most significant first.
std::uint32_t FieldReader::bigEndian(Field f, std::size_t k, std::size_t count) const {
  return readBigEndian(bytes(f, k, count));
}

std::uint32_t FieldReader::littleEndian(Field f, std::size_t k, std::size_t count) const {
  return readLittleEndian(bytes(f, k, count));
}

}  // namespace kpps

#pragma once
// Byte, bit and multi-byte helpers for the codeplug image. Every access to an
// image field goes through these, so bounds and byte order live in one place.
#include <cstddef>
#include <cstdint>
#include <span>

namespace kpps {

using Byte = std::uint8_t;

constexpr bool bitOf(Byte value, int bit) { return (value >> bit) & 1U; }

// The byte with bit `bit` set (on = true) or cleared.
constexpr Byte withBit(Byte value, int bit, bool on) {
  return on ? Byte(value | (1U << bit)) : Byte(value & ~(1U << bit));
}

// Bits [low, low + count) of a byte, as a number.
constexpr unsigned bitsOf(Byte value, int low, int count) {
  return (value >> low) & ((1U << count) - 1U);
}

// The byte with bits [low, low + count) replaced by `field`; other bits kept.
constexpr Byte withBits(Byte value, int low, int count, unsigned field) {
  const unsigned mask = ((1U << count) - 1U) << low;
  return Byte((value & ~mask) | ((field << low) & mask));
}

constexpr Byte lowNibble(Byte value) { return value & 0x0F; }
constexpr Byte highNibble(Byte value) { return value >> 4; }

// Multi-byte numbers. Capcodes and synthesiser words are big-endian; a few
// image fields are little-endian. The span must hold the bytes read.
constexpr std::uint32_t readBigEndian(std::span<const Byte> bytes) {
  std::uint32_t v = 0;
  for (Byte b : bytes) v = (v << 8) | b;
  return v;
}

constexpr std::uint32_t readLittleEndian(std::span<const Byte> bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) v = (v << 8) | bytes[i];
  return v;
}

constexpr void writeBigEndian(std::span<Byte> bytes, std::uint32_t v) {
  for (std::size_t i = bytes.size(); i-- > 0;) {
    bytes[i] = Byte(v & 0xFF);
    v >>= 8;
  }
}

constexpr void writeLittleEndian(std::span<Byte> bytes, std::uint32_t v) {
  for (Byte& b : bytes) {
    b = Byte(v & 0xFF);
    v >>= 8;
  }
}

}  // namespace kpps

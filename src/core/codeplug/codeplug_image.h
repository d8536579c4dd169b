#pragma once
// The pager's configuration memory as the program holds it: 4096 bytes of
// capacity, of which the pager type decides how many are meaningful.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "codeplug/pager_types.h"
#include "common/bytes.h"

namespace kpps {

constexpr std::size_t kImageCapacity = 4096;

// Fixed head of every layout.
namespace head {
constexpr std::size_t kOtaFlags = 0x000;      // bit 7 set: over-the-air programming disabled
constexpr std::size_t kPagerType = 0x001;
constexpr std::size_t kSignature = 0x002;     // ")&)" then "YC"
constexpr std::size_t kModelClass = 0x007;
constexpr std::size_t kOtaPassword = 0x008;   // 10 scrambled characters
constexpr std::size_t kVersion = 0x096;       // four nibbles P M N S
}  // namespace head

class CodeplugImage {
 public:
  CodeplugImage() { clear(); }

  void clear() {
    bytes_.fill(0);
    pagerType_ = kNoPagerType;
  }

  int pagerType() const { return pagerType_; }
  void setPagerType(int type) { pagerType_ = type; }

  // Meaningful bytes for the current pager type (0 when there is none).
  std::size_t size() const { return imageSizeOf(pagerType_); }

  Byte at(std::size_t offset) const { return bytes_.at(offset); }
  Byte& at(std::size_t offset) { return bytes_.at(offset); }

  bool bit(std::size_t offset, int b) const { return bitOf(at(offset), b); }
  void setBit(std::size_t offset, int b, bool on) { at(offset) = withBit(at(offset), b, on); }

  // `count` bytes from `offset`; throws std::out_of_range past the capacity.
  std::span<const Byte> span(std::size_t offset, std::size_t count) const {
    check(offset, count);
    return {bytes_.data() + offset, count};
  }
  std::span<Byte> span(std::size_t offset, std::size_t count) {
    check(offset, count);
    return {bytes_.data() + offset, count};
  }

  std::span<const Byte> all() const { return bytes_; }
  std::span<Byte> all() { return bytes_; }

  friend bool operator==(const CodeplugImage&, const CodeplugImage&) = default;

 private:
  static void check(std::size_t offset, std::size_t count) {
    if (offset > kImageCapacity || count > kImageCapacity - offset)
      throw std::out_of_range("codeplug image access beyond 4096 bytes");
  }

  std::array<Byte, kImageCapacity> bytes_{};
  int pagerType_ = kNoPagerType;
};

// The codeplug layout version at 0x096: nibbles P, M, N, S.
struct CodeplugVersion {
  int p = 0, m = 0, n = 0, s = 0;

  static CodeplugVersion fromBytes(Byte first, Byte second) {
    return {highNibble(first), lowNibble(first), highNibble(second), lowNibble(second)};
  }
  static CodeplugVersion of(const CodeplugImage& image) {
    return fromBytes(image.at(head::kVersion), image.at(head::kVersion + 1));
  }

  // "R081200" for nibbles 1, 8, 12, 0; "B..." when P is not 1.
  std::string text() const;

  // M.N.S as one comparable number.
  int number() const { return (m << 8) | (n << 4) | s; }
};

// The version this program writes and understands: R 8.12.00.
constexpr Byte kOwnVersionBytes[2] = {0x18, 0xC0};

}  // namespace kpps

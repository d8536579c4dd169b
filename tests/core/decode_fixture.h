#pragma once
// Small hand-made images for the decoder tests: a zeroed image of a pager
// type with the current codeplug version, bytes poked in by offset.
#include <cstdint>
#include <initializer_list>

#include "codec/codec.h"
#include "codeplug/codeplug.h"

namespace kpps::testing {

struct ImageBuilder {
  Codeplug codeplug;

  explicit ImageBuilder(int type) {
    codeplug.image.setPagerType(type);
    codeplug.image.at(0x001) = Byte(type);
    version(0x18, 0xC0);
  }
  ImageBuilder& version(Byte first, Byte second) {
    codeplug.image.at(0x096) = first;
    codeplug.image.at(0x097) = second;
    return *this;
  }
  ImageBuilder& put(std::size_t offset, std::initializer_list<int> bytes) {
    for (int b : bytes) codeplug.image.at(offset++) = Byte(b);
    return *this;
  }
  ImageBuilder& fill(std::size_t offset, std::size_t count, int value) {
    for (std::size_t i = 0; i < count; ++i) codeplug.image.at(offset + i) = Byte(value);
    return *this;
  }
  int decode() { return decodeImage(codeplug); }
  const SettingsStore& store() const { return codeplug.store; }
  int get(Setting s) const { return codeplug.store.get(s); }
  const std::string& text(Setting s) const { return codeplug.store.text(s); }
};

// The synthesiser block of the worked example: 152.4 MHz.
inline void putSynthesiserExample(ImageBuilder& b, std::size_t block, int reference) {
  b.put(block, {0x00, 0x51, 0xE0, 0x00, 0x08, 0x00, 0x38, reference});
}

}  // namespace kpps::testing

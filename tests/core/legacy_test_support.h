#pragma once
// A 768-byte legacy image for the conversion tests: code 1 in use, code 2
// blank ("0000F0"), codes 3 and 4 at the ends of the capcode range, POCSAG
// 2400 with inverted data, and a frequency in units of 100 Hz.
#include <cstdint>
#include <sstream>
#include <string>

#include "codeplug/codeplug.h"
#include "files/srecord_writer.h"
#include "common/text_functions.h"

namespace kpps::test {

// The three legacy bytes of a capcode: the bit-reversed address, with the
// frame number in bits 4-6 of the third byte.
inline void putLegacyCode(CodeplugImage& image, std::size_t at, unsigned capcode) {
  const unsigned v = (capcode >> 3) << 5;
  image.at(at) = Byte(reverseBits((v >> 16) & 0xFF, 8));
  image.at(at + 1) = Byte(reverseBits((v >> 8) & 0xFF, 8));
  image.at(at + 2) = Byte(reverseBits(v & 0xFF, 8) | ((capcode & 7) << 4));
}

inline void fillLegacyImage(CodeplugImage& legacy, int type, std::uint32_t frequencyUnits) {
  legacy.setPagerType(type);
  legacy.at(head::kPagerType) = Byte(type);
  putLegacyCode(legacy, 0x018, 1234567);
  legacy.at(0x01b) = 0x00, legacy.at(0x01c) = 0x00, legacy.at(0x01d) = 0xF0;
  putLegacyCode(legacy, 0x01e, 8);
  putLegacyCode(legacy, 0x021, 2097151);
  legacy.at(0x024) = 0x23;  // code 1 slot a: 3, code 2 slot a: 2
  legacy.at(0x013) = 0x02;  // POCSAG 2400, data inverted (bit 3 clear)
  legacy.at(0x049) = Byte(frequencyUnits >> 16);
  legacy.at(0x04a) = Byte(frequencyUnits >> 8);
  legacy.at(0x04b) = Byte(frequencyUnits);
}

// The file text of a legacy codeplug: the writer's text cut to 768 bytes
// (the writer itself never writes a legacy image).
inline std::string legacyFileText(const Codeplug& codeplug) {
  std::istringstream in(codeplugFileText(codeplug));
  std::string out, line;
  while (std::getline(in, line))
    if (!(line.starts_with("S113") && std::stoul(line.substr(4, 4), nullptr, 16) >= 0x300)) out += line + "\n";
  return out;
}

}  // namespace kpps::test

/*
 * Writes and reads the packed prompt stream bit by bit. PromptWriter keeps a byte and bit cursor,
 * with bit 7 the most significant. It zeroes each byte as it enters it and then sets bits into it,
 * so the buffer needs no clearing. PromptIndex::build walks the records once to note where each
 * starts, and readText decodes one record from there.
 */
#include "codec/prompts/prompt_stream.h"

#include <algorithm>

#include "codec/prompts/prompt_code_set.h"

namespace kpps {

PromptWriter::PromptWriter(std::span<Byte> buffer) : buffer_(buffer) { clearByte(0); }

void PromptWriter::clearByte(int index) {
  if (std::size_t(index) < buffer_.size())
    buffer_[std::size_t(index)] = 0;
  else
    overran_ = true;
}

// Only the low 8 bits of value are read, from bit 7 down, so writeText passes 6-bit values times
// 4. Length 5 gives 20, whose top six bits 000101 are kind bit 0 and length 00101. After the last
// bit, a full byte moves the cursor on, so byte_ always names the byte that holds the next free
// bit.
void PromptWriter::writeField(unsigned value, int width) {
  for (int i = 0; i < width; ++i) {
    if (bit_ < 0) {
      clearByte(++byte_);
      bit_ = 7;
    }
    if (bitOf(Byte(value), 7 - i) && std::size_t(byte_) < buffer_.size())
      buffer_[std::size_t(byte_)] = withBit(buffer_[std::size_t(byte_)], bit_, true);
    --bit_;
  }
  if (bit_ < 0) {
    clearByte(++byte_);
    bit_ = 7;
  }
}

void PromptWriter::writeText(std::string_view text, int pagerType) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kMaxRecordLength));
  writeField(unsigned(text.size()) * 4, 6);
  for (char c : text) writeField(unsigned(promptCodeOf(c, pagerType)) * 4, 6);
}

void PromptWriter::writeReference(int builtInNumber) { writeField(unsigned(builtInNumber & 0x7F) + 0x80, 8); }

unsigned readStreamBits(std::span<const Byte> stream, int byte, int offset, int width) {
  auto at = [&](int i) -> unsigned { return i >= 0 && std::size_t(i) < stream.size() ? stream[std::size_t(i)] : 0U; };
  const unsigned word = (at(byte) << 8) | at(byte + 1);
  return ((word << offset) & 0xFFFFU) >> (16 - width);
}

void PromptIndex::build(std::span<const Byte> stream, int lastEntry) {
  size_ = std::clamp(lastEntry + 1, 0, kMaxIndexEntries);
  // A text record spans 6 + 6 * length bits: at offset 2 with length 3, the 26 bits move the
  // position 3 bytes on, to offset 2. A reference record takes 8 bits, one byte.
  int position = 0, offset = 0;
  for (int k = 0; k < size_; ++k) {
    PromptIndexEntry& e = entries_[std::size_t(k)];
    e = {};
    e.position = position;
    e.bitOffset = offset;
    if (readStreamBits(stream, position, offset, 1) == 0) {
      const int length = int(readStreamBits(stream, position, offset + 1, 5));
      const int bits = offset + 6 * length + 6;
      position += bits / 8;
      offset = bits % 8;
    } else {
      e.reference = true;
      e.builtIn = int(readStreamBits(stream, position, offset + 1, 7));
      position += 1;
    }
  }
}

std::string PromptIndex::readText(std::span<const Byte> stream, int number, int pagerType, int maxLength) const {
  const PromptIndexEntry& e = at(number);
  std::string text;
  if (e.reference) return text;
  const int length = std::min(int(readStreamBits(stream, e.position, e.bitOffset + 1, 5)), maxLength);
  int bit = e.position * 8 + e.bitOffset + 6;
  for (int i = 0; i < length; ++i, bit += 6)
    text += promptCharOf(int(readStreamBits(stream, bit / 8, bit % 8, 6)), pagerType);
  return text;
}

}  // namespace kpps

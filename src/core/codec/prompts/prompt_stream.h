#pragma once
// The packed prompt stream: records of 6-bit character codes written most
// significant bit first, the writer that builds it in a fixed buffer, and
// the index of record positions built when a stream is read.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "codec/prompts/prompt_layouts.h"

namespace kpps {

// Appends bit fields to a caller's buffer. The final byte index keeps
// counting past the buffer's end, but nothing is written there: the caller
// compares the index with its area and reports an overrun.
class PromptWriter {
 public:
  explicit PromptWriter(std::span<Byte> buffer);

  // The top `width` bits (6 or 8) of `value`, most significant first.
  void writeField(unsigned value, int width);

  // A text record: kind bit 0, length (5 bits), one 6-bit code per character.
  void writeText(std::string_view text, int pagerType);
  // A reference record: kind bit 1, the built-in prompt number (7 bits).
  void writeReference(int builtInNumber);

  // Index of the byte that holds the next free bit.
  int finalByteIndex() const { return byte_; }
  bool overran() const { return overran_; }

 private:
  void clearByte(int index);

  std::span<Byte> buffer_;
  int byte_ = 0;
  int bit_ = 7;
  bool overran_ = false;
};

// Longest text a record can hold (5-bit length).
constexpr int kMaxRecordLength = 31;

// A field of `width` bits starting at byte `byte`, bit `offset` (0 = most
// significant, up to 8). Bytes past the stream read as 0.
unsigned readStreamBits(std::span<const Byte> stream, int byte, int offset, int width);

struct PromptIndexEntry {
  bool reference = false;
  int position = 0;   // byte of the record's first bit
  int bitOffset = 0;  // from the most significant bit
  int builtIn = 0;    // built-in prompt number of a reference record
};

// The record places of a stream, one entry per prompt number.
class PromptIndex {
 public:
  // Entries 0 to lastEntry (at most kMaxIndexEntries - 1).
  void build(std::span<const Byte> stream, int lastEntry);

  int size() const { return size_; }
  const PromptIndexEntry& at(int number) const { return entries_.at(std::size_t(number)); }

  // The text of a text record, cut to maxLength characters.
  std::string readText(std::span<const Byte> stream, int number, int pagerType, int maxLength) const;

 private:
  std::array<PromptIndexEntry, kMaxIndexEntries> entries_{};
  int size_ = 0;
};

}  // namespace kpps

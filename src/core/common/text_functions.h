#pragma once
// Small text functions shared by the codec, the pages and the files:
// space filling and trimming, hexadecimal text, capcode/address text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/bytes.h"

namespace kpps {

// Appends spaces up to exactly n characters; a longer text is unchanged.
std::string padWithSpaces(std::string_view text, std::size_t n);
// Appends the filler of byte-for-byte prompts up to exactly n characters:
// 0xA0 for Thai prompts (prompt language 17), "!" otherwise. A longer text
// is unchanged. Returns the resulting length.
std::size_t padWithFiller(std::string& text, std::size_t n, int promptLanguage);
std::string trimTrailingSpaces(std::string_view text);
std::string trimLeadingSpaces(std::string_view text);

// Of the first 256 characters at most, those printable in the C locale.
std::string keepPrintable(std::string_view text);

// 0-15 -> '0'-'9', 'A'-'F'; any other value -> '0'.
char hexDigit(int nibble);
// '0'-'9', 'A'-'F', 'a'-'f' -> value; anything else -> 0.
int nibbleOfHexDigit(char c);

// Two upper-case hex digits per byte, high nibble first.
std::string bytesToHex(std::span<const Byte> bytes);

// The low n bits of value in reverse order.
unsigned reverseBits(unsigned value, int n);

// Capcode text (7 decimal digits, leading zeros) from the six-hex-digit
// address text of the newer codeplugs: the 24-bit value shifted right by 3.
std::string capcodeFromAddressText(std::string_view addressText);

// Capcode text from the bit-reversed address text of older codeplug
// versions, with the 3-bit frame number.
std::string capcodeFromReversedAddressText(std::string_view addressText, int frame);

// Six upper-case hex digits of the address for a capcode text.
std::string addressTextFromCapcode(std::string_view capcodeText);

}  // namespace kpps

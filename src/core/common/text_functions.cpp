/*
 * Text helpers for fixed-width fields and hex text, and the conversions between capcodes and
 * address texts. The capcode conversions build on sixHexDigits, reverseBits and hexDigit.
 */
#include "common/text_functions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "common/prompt_languages.h"

namespace kpps {

std::string padWithSpaces(std::string_view text, std::size_t n) {
  std::string out(text);
  if (out.size() < n) out.append(n - out.size(), ' ');
  return out;
}

std::size_t padWithFiller(std::string& text, std::size_t n, int promptLanguage) {
  // Filling stops at n, so padding "AB" to 4 gives "AB!!" or "AB" followed by two 0xA0 bytes.
  const char filler = promptLanguage == kLanguageThai ? '\xA0' : '!';
  if (text.size() < n) text.append(n - text.size(), filler);
  return text.size();
}

std::string trimTrailingSpaces(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string trimLeadingSpaces(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  return std::string(text.substr(begin));
}

std::string keepPrintable(std::string_view text) {
  std::string out;
  // Characters are tested as unsigned char because isprint is undefined for negative values other
  // than EOF.
  for (char c : text.substr(0, std::min<std::size_t>(text.size(), 256)))
    if (std::isprint(static_cast<unsigned char>(c))) out += c;
  return out;
}

char hexDigit(int nibble) {
  if (nibble >= 0 && nibble <= 9) return char('0' + nibble);
  if (nibble >= 10 && nibble <= 15) return char('A' + nibble - 10);
  return '0';
}

int nibbleOfHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

std::string bytesToHex(std::span<const Byte> bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (Byte b : bytes) {
    out += hexDigit(highNibble(b));
    out += hexDigit(lowNibble(b));
  }
  return out;
}

unsigned reverseBits(unsigned value, int n) {
  unsigned out = 0;
  // Bit i moves to bit n-1-i; reverseBits(0b001, 3) gives 0b100.
  for (int i = 0; i < n; ++i) out |= ((value >> i) & 1U) << (n - 1 - i);
  return out;
}

namespace {

// The first six hex digits of a text as a 24-bit value (missing digits as 0).
unsigned sixHexDigits(std::string_view text) {
  unsigned v = 0;
  // A bad digit reads as 0 through nibbleOfHexDigit; "0010" reads as "001000", which is 0x001000.
  for (std::size_t i = 0; i < 6; ++i) v = (v << 4) | unsigned(i < text.size() ? nibbleOfHexDigit(text[i]) : 0);
  return v;
}

std::string sevenDigits(unsigned long value) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%07lu", value);
  return buf;
}

}  // namespace

std::string capcodeFromAddressText(std::string_view addressText) {
  // Example: "000010" is 0x10 = 16, and 16 >> 3 = 2 gives "0000002".
  return sevenDigits(sixHexDigits(addressText) >> 3);
}

std::string capcodeFromReversedAddressText(std::string_view addressText, int frame) {
  const unsigned raw = sixHexDigits(addressText);
  const unsigned b1 = reverseBits((raw >> 16) & 0xFF, 8);
  const unsigned b2 = reverseBits((raw >> 8) & 0xFF, 8);
  const unsigned b3 = reverseBits(raw & 0xFF, 8);
  const unsigned v = (b1 << 16) | (b2 << 8) | b3;
  // Dividing by 4 moves bits 5 to 22 down to bits 3 to 20, which leaves the low three bits free
  // for the frame number.
  const unsigned kept = v & 0x7FFFE0;  // bits 5 to 22
  return sevenDigits((kept / 4) | (unsigned(frame) & 7U));
}

std::string addressTextFromCapcode(std::string_view capcodeText) {
  const unsigned long v = std::strtoul(std::string(capcodeText).c_str(), nullptr, 10);
  // Each part's low nibble is one hex digit of v << 3, the inverse of capcodeFromAddressText.
  // "0000002" gives parts 0,0,0,0,1,16, hence "000010"; a text without digits gives "000000".
  const unsigned long parts[6] = {v >> 17, v >> 13, v >> 9, v >> 5, v >> 1, v << 3};
  std::string out;
  for (unsigned long p : parts) out += hexDigit(int(p % 16));
  return out;
}

}  // namespace kpps

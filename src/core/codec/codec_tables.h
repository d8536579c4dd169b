#pragma once
// Data tables shared by the decoders and the encoders: the translations
// between stored image values and the list indices of the store and the
// synthesiser codes. A decoder and its encoder read the same row, so each
// lives here once. The time codes and function letters are in
// prompts/value_maps.h, the national character rows in
// prompts/prompt_code_set.h and the language codes in prompts/prompt_languages.h.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/bytes.h"

namespace kpps {

// Alert tone number of bits 4-7 of the tone bytes: 2 to 11 stand for
// themselves, anything else for tone 1. The setting is the number minus 1.
int alertToneOfNibble(int nibble);

// `AutoDeleteMessageTime`: index 1 to 11 and the seconds stored for it.
inline constexpr std::array<int, 12> kAutoDeleteSeconds = {0,   60,   120,  180,  300,  600,
                                                           900, 1800, 3600, 5400, 7200, 10800};
int autoDeleteIndexOfSeconds(int seconds);

// The first `internationalCharSet` whose national row (nationalRow) equals
// the bytes; 0 when none does.
int charSetOfRow(std::span<const Byte> bytes);

// Synthesiser codes of the control byte (IF bits 5-7, step bits 3-4) and of
// the reference byte (oscillator bits 6-7). IF codes 5 to 7 have no offset.
std::optional<double> ifOffsetOfCode(int code);
inline constexpr std::array<double, 4> kChannelStepHz = {2500, 6250, 7500, 12500};
inline constexpr std::array<double, 4> kReferenceHz = {12.8e6, 20.95e6, 16.8e6, 22.275e6};
inline constexpr std::array<double, 5> kIfOffsetHz = {17.9e6, 21.4e6, 21.7e6, 14.575e6, 45e6};

// Model code of bits 6-7 of 0x03c (1 reads as 0) and the `codeMode` index.
int modelCodeOfBits(int bits);
int codeModeOfModelCode(int modelCode);

// `SupportSecure` of a pager type, given bits 3-4 of 0x084: pager type 179
// keeps the bits, 177 is always secure, every other type is not.
int supportSecureOfType(int type, unsigned bits);

// Service second adjustment: list index 0 to 16 ("0", "+1" to "+8", "-1"
// to "-8") of the stored byte: 0 to 8 as they are, 0xFF down to 0xF8 for
// 9 to 16. Other bytes lie outside the list and read as 0 (no adjustment).
int secondAdjustIndexOfByte(int value);
int secondAdjustByteOfIndex(int index);

// The pleasing alert byte of the built-in tune.
inline constexpr Byte kBuiltInTuneByte = 0xE9;

}  // namespace kpps

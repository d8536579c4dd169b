#pragma once
// The receiver frequency texts ("MMM.dddd" or "MMM.ddddd", in megahertz)
// read as hertz.
#include <cstdint>
#include <string_view>

namespace kpps {

// What becomes of a part of a hertz (digits past the sixth decimal place).
// The synthesiser search and the stored frequency of type 3 count it as a
// whole hertz (Up); the frequency range check and the band of the defaults
// cut it off (Down).
enum class HertzRounding { Up, Down };

// Hertz of a frequency text: the decimal value times one million, rounded
// as asked. Spaces around the number are allowed; -1 for a text that is not
// such a number (no digits, other characters, more than six whole digits).
std::int64_t frequencyHertzOfText(std::string_view text, HertzRounding rounding);

}  // namespace kpps

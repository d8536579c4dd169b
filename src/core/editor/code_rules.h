#pragma once
// Pure rules of a code row: the capcode text, the masked view of a flag
// field and the key selector text.
#include <optional>
#include <string>
#include <string_view>

#include "common/result_codes.h"

namespace kpps {

constexpr int kCodeWidth = 7;
constexpr long kLowestCode = 8;
constexpr long kHighestCode = 2097151;  // 0x1FFFFF, the largest 21-bit POCSAG address
inline constexpr std::string_view kNoCodeText = "NONE   ";
inline constexpr std::string_view kNoKeyText = "NO";
inline constexpr std::string_view kAllNo = "NNNN";
constexpr int kHighestKey = 32;

// Code type item indexes.
constexpr int kIndividual = 0;
constexpr int kGroup = 1;
constexpr int kMailDrop = 2;

// Pads a code to seven characters and, when it holds a valid address,
// rewrites it as seven digits with leading zeros. Blank codes (seven spaces
// or "NONE   ") give 0; an address below 8 or above 2097151 gives -27 and
// leaves the padded text.
int normaliseCode(std::string& code);

// Seven spaces (or nothing at all).
bool isBlankCode(std::string_view code);
// A code counts as present when it holds no four consecutive spaces.
bool isPresentCode(std::string_view code);
// The leading decimal number of a code text; 0 when there is none.
long codeNumber(std::string_view code);
// The number written as seven digits with leading zeros.
std::string codeText(long number);

// The view of a flag field (priority or history) for function letters
// `functions`: "." wherever the function is "X". Rewrites the flag at those
// positions to "N", since an inactive source never keeps a "Y".
std::string maskedFlagView(std::string_view functions, std::string& flags);

// A stored key selector: nullopt when the text is no whole number (nothing
// is stored); otherwise the text the selector keeps ("NO", "" or "01".."32").
std::optional<std::string> normaliseKeySelector(std::string_view text);

}  // namespace kpps

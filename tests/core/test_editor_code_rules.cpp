/*
 * Checks the free rule functions used by the editor pages directly, without the fixture: code
 * normalisation, the masked flag view, key selector parsing, inventory number advance and decoder
 * timing. Each test feeds a table of inputs and compares the returned value, and, where a function
 * edits its argument in place, the argument as well.
 */
#include <gtest/gtest.h>

#include "editor/code_rules.h"
#include "codec/decoder/decoder_timing.h"
#include "editor/inventory_number.h"

namespace kpps {
namespace {

// Valid codes are zero-padded to seven digits and return 0, from 8 up to 2097151 (2^21 - 1). 7,
// 0000000, 2097152 and 9999999 return InvalidCode and stay as typed, left-aligned with trailing
// spaces. An empty box becomes seven spaces and the NONE placeholder is left alone, both without
// error.
TEST(EditorCodeRules, NormaliseCodeBounds) {
  struct Case {
    const char* typed;
    const char* stored;
    int result;
  };
  for (const Case& c : {Case{"7", "7      ", Result::InvalidCode}, Case{"8", "0000008", 0}, Case{"2097151", "2097151", 0},
                        Case{"2097152", "2097152", Result::InvalidCode}, Case{"0000000", "0000000", Result::InvalidCode},
                        Case{"16", "0000016", 0}, Case{"", "       ", 0}, Case{"NONE   ", "NONE   ", 0},
                        Case{"9999999", "9999999", Result::InvalidCode}}) {
    std::string code = c.typed;
    EXPECT_EQ(normaliseCode(code), c.result) << c.typed;
    EXPECT_EQ(code, c.stored) << c.typed;
  }
}

// maskedFlagView returns the text to show and rewrites the flags in place: an X source shows '.'
// and stores N. With no X in TNAA, nothing changes.
TEST(EditorCodeRules, MaskedViewClearsInactiveSources) {
  std::string priority = "YYYY";
  EXPECT_EQ(maskedFlagView("AXAA", priority), "Y.YY");
  EXPECT_EQ(priority, "YNYY");
  std::string history = "YYNN";
  EXPECT_EQ(maskedFlagView("TNAA", history), "YYNN");
  EXPECT_EQ(history, "YYNN");
}

// normaliseKeySelector returns the text to keep, or nullopt to refuse it. An empty text stays
// empty here, while the code page stores NO for it.
TEST(EditorCodeRules, KeySelectorNormalisation) {
  struct Case {
    const char* typed;
    std::optional<std::string> kept;
  };
  for (const Case& c : {Case{"5", "05"}, Case{"40", "32"}, Case{"32", "32"}, Case{"0", "NO"}, Case{"00", "NO"},
                        Case{"", ""}, Case{"NO", "NO"}, Case{".", std::nullopt}, Case{"1.", std::nullopt}}) {
    EXPECT_EQ(normaliseKeySelector(c.typed), c.kept) << c.typed;
  }
}

// Digits at the end count up with carry. AB99 carries into B and keeps four characters; ABC, with
// no digit, gets its last letter replaced by 1. Ten nines wrap to 0000000001 while shorter texts
// grow, so 99999 becomes 100000. Trailing spaces are dropped first.
TEST(EditorCodeRules, InventoryNumberAdvance) {
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"ICN12345", "ICN12346"}, Case{"AB99", "A100"}, Case{"ABC", "AB1"},
                        Case{"0000000009", "0000000010"}, Case{"0999999999", "1000000000"},
                        Case{"9999999999", "0000000001"}, Case{"", "1"}, Case{"99999", "100000"},
                        Case{"ICN12345  ", "ICN12346"}}) {
    EXPECT_EQ(nextInventoryNumber(c.before), c.after) << c.before;
  }
}

// decoderTimingFor takes two format values, a band and a pager type, and returns four warm-up
// counts and an exit timeout. With the same first three arguments, type 113 instead of 177 changes
// warm-up 0 from 9 to 7.
TEST(EditorCodeRules, DecoderTimingByFormatBandAndType) {
  constexpr int kBand900MHz = 6;
  const auto warmups = [](const DecoderTiming& t) {
    return std::array<int, 4>{t.warmup[0], t.warmup[1], t.warmup[2], t.warmup[3]};
  };
  const DecoderTiming fast = decoderTimingFor(1, 1, kBand900MHz, 177);
  EXPECT_EQ(warmups(fast), (std::array<int, 4>{9, 31, 4, 1}));
  EXPECT_EQ(fast.exitTimeout, 12);
  EXPECT_EQ(decoderTimingFor(1, 1, kBand900MHz, 113).warmup[0], 7);
  const DecoderTiming slow = decoderTimingFor(0, 0, 2, 113);
  EXPECT_EQ(warmups(slow), (std::array<int, 4>{3, 3, 1, 7}));
  EXPECT_EQ(slow.exitTimeout, 5);
  const DecoderTiming fastest = decoderTimingFor(2, 1, 4, 150);
  EXPECT_EQ(warmups(fastest), (std::array<int, 4>{17, 37, 4, 1}));
  EXPECT_EQ(fastest.exitTimeout, 24);
}

}  // namespace
}  // namespace kpps

#include <gtest/gtest.h>

#include "prompt_test_support.h"
#include "codec/prompts/prompt_codec.h"

namespace kpps {
namespace {

using test::codeplugOfType;
using test::ScriptedOperator;
using test::setTotalCharacters;

struct LimitCase {
  int type;
  bool r0102;
  int limit;
  int records;  // prompts written with showSource set
};

// Characters that make the final byte index exactly `index`: the stream has
// 6 bits per record plus 6 per character, and its final byte index is the
// bit count divided by 8.
int charactersForIndex(int records, int index) {
  const int bits = index * 8;
  return (bits - 6 * records + 5) / 6;  // the fewest that reach byte `index`
}

TEST(PromptMemoryCheck, LimitPassesAndOneMoreByteFails) {
  const LimitCase cases[] = {
      {54, false, 509, 48},   // standard
      {32, true, 473, 49},    // type 32 with R0102
      {32, false, 509, 49},
      {112, false, 509, 59},  // family 2
      {113, false, 599, 59},  // family 5
      {145, false, 1199, 118},
      {152, false, 1199, 123},
      {158, false, 1199, 123},  // family 12: extended layout
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.type);
    for (int extra : {0, 1}) {
      Codeplug cp = codeplugOfType(c.type, true);
      if (c.r0102) cp.pager.firmwareFlags.set(Firmware::R0102);
      setTotalCharacters(cp, charactersForIndex(c.records, c.limit + extra));
      ScriptedOperator op;
      const PromptMemoryCheck check = checkPromptMemory(cp, &op);
      EXPECT_TRUE(check.measured);
      EXPECT_EQ(check.limit, c.limit);
      EXPECT_EQ(check.finalByteIndex, c.limit + extra);
      EXPECT_EQ(check.fits, extra == 0);
      if (extra == 0) {
        EXPECT_TRUE(op.messages.empty());
        EXPECT_EQ(check.gauge, 100);
      } else {
        EXPECT_EQ(op.messages, std::vector<int>{Result::PromptsTooLarge});
      }
    }
  }
}

TEST(PromptMemoryCheck, GaugeDropsTheFraction) {
  Codeplug cp = codeplugOfType(54, true);
  setTotalCharacters(cp, charactersForIndex(48, 254));
  const PromptMemoryCheck check = checkPromptMemory(cp);
  ASSERT_EQ(check.finalByteIndex, 254);
  EXPECT_EQ(check.gauge, 49);  // 25400 / 509 = 49.9
}

TEST(PromptMemoryCheck, WithoutReporterNoMessageAndByteForBytePromptsPass) {
  Codeplug cp = codeplugOfType(152, true);
  test::setWrittenPrompts(cp, [](int) { return std::string(20, 'Q'); });
  EXPECT_FALSE(checkPromptMemory(cp).fits);

  cp.store.set(Setting::packedPrompts, 0);
  cp.image.at(kPromptAreaOffset) = 0x42;
  const PromptMemoryCheck check = checkPromptMemory(cp);
  EXPECT_TRUE(check.fits);
  EXPECT_FALSE(check.measured);
  EXPECT_EQ(cp.image.at(kPromptAreaOffset), 0x42);  // nothing packed
}

}  // namespace
}  // namespace kpps

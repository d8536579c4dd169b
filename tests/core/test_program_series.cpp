// The numbers of a production run: which position each pager gets, what
// codes and inventory number go with it, and the log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/program_series.h"

namespace kpps {
namespace {

// A position given back with giveBack is handed out again before any higher one: after taking 0
// and 1 and giving back 0, take yields 0 and then 2. take returns nullopt while every position is
// either held or programmed, and complete turns true only once all three have been marked
// programmed.
TEST(SeriesPositions, InOrderAndAFailedPositionGoesToTheNextPager) {
  SeriesPositions p(3);
  EXPECT_EQ(p.take(), 0);
  EXPECT_EQ(p.take(), 1);
  p.giveBack(0);  // the pager at 0 failed
  p.programmed(1);
  EXPECT_EQ(p.take(), 0);
  EXPECT_EQ(p.take(), 2);
  EXPECT_EQ(p.take(), std::nullopt);  // every position is held or programmed
  p.programmed(0);
  EXPECT_FALSE(p.complete());
  p.giveBack(2);
  EXPECT_EQ(p.take(), 2);
  p.programmed(2);
  EXPECT_TRUE(p.complete());
  EXPECT_EQ(p.programmedCount(), 3);
}

// Two threads drain the same SeriesPositions at once. Sorting what they took and finding exactly 0
// to 199 shows that no position was handed out twice and none was lost. The mutex guards only the
// shared vector, not p.
TEST(SeriesPositions, EachPositionOnceAcrossFixtures) {
  SeriesPositions p(200);
  std::vector<int> taken;
  std::mutex m;
  auto worker = [&] {
    // The loop stops at the first nullopt, which here comes once all 200 positions have been
    // taken, since nothing is given back.
    while (auto position = p.take()) {
      std::lock_guard lock(m);
      taken.push_back(*position);
    }
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();
  std::sort(taken.begin(), taken.end());
  ASSERT_EQ(taken.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(taken[std::size_t(i)], i);
}

// Builds a type-152 codeplug in which codes 1 and 3 are Individual and code 2 is Group. Codes 4 to
// 16 are seven blanks. The step goes into noSequentialInc and the inventory number starts at
// INV0000098.
Codeplug codeplugWithCodes(int step) {
  Codeplug c;
  c.store.set(Setting::pagerType, 152);
  for (int n = 1; n <= 16; ++n) c.store.setText(codeSetting(Setting::code01, n), "       ");
  c.store.setText(codeSetting(Setting::code01, 1), "0001000");
  c.store.set(codeSetting(Setting::codeType01, 1), kIndividual);
  c.store.setText(codeSetting(Setting::code01, 2), "0002000");
  c.store.set(codeSetting(Setting::codeType01, 2), kGroup);
  c.store.setText(codeSetting(Setting::code01, 3), "0003000");
  c.store.set(codeSetting(Setting::codeType01, 3), kIndividual);
  c.store.set(Setting::noSequentialInc, step);
  c.store.setText(Setting::ICN, "INV0000098");
  return c;
}

TEST(ProgramSeries, CodesAndInventoryNumberOfEachPosition) {
  const Codeplug first = codeplugWithCodes(3);
  struct Case {
    int position;
    std::vector<std::string> codes;
    std::string inventory;
  };
  // Step 3 at position 4 advances each Individual code by 4 × 3 = 12, so 0001000 becomes 0001012.
  // The inventory number goes up by the position, so 98 + 4 gives INV0000102.
  const Case cases[] = {
      {0, {"0001000", "0003000"}, "INV0000098"},
      {1, {"0001003", "0003003"}, "INV0000099"},
      {4, {"0001012", "0003012"}, "INV0000102"},
  };
  for (const Case& c : cases) {
    const Codeplug at = codeplugAtPosition(first, c.position);
    EXPECT_EQ(advancingCodes(at), c.codes) << c.position;
    EXPECT_EQ(at.store.text(Setting::ICN), c.inventory) << c.position;
    EXPECT_EQ(at.store.text(codeSetting(Setting::code01, 2)), "0002000");  // a Group code stays
  }
  // codeplugAtPosition builds a new codeplug from first, which it takes as const; the first
  // codeplug keeps its own codes.
  EXPECT_EQ(advancingCodes(first), (std::vector<std::string>{"0001000", "0003000"}));  // the first is untouched
}

TEST(ProgramSeries, LogLines) {
  SeriesLogEntry e;
  e.time = "2026-12-13 05:30:00";
  e.port = "/dev/ttyUSB0";
  e.serialNumber = "KS00012345";
  e.codes = {"0001000", "0003000"};
  e.inventoryNumber = "INV0000098";
  e.seconds = 4.96;
  // The seconds are printed with one decimal, so 4.96 shows as 5.0. The untouched result prints as
  // 0, and the codes are joined by a space.
  EXPECT_EQ(seriesLogLine(e), "2026-12-13 05:30:00,/dev/ttyUSB0,KS00012345,0001000 0003000,INV0000098,0,5.0");
  // A field holding a comma or a quote is wrapped in quotes with each inner quote doubled. An
  // empty serial number leaves an empty field between two commas.
  e.port = "/dev/odd,\"name\"";
  e.serialNumber.clear();
  e.result = -25;
  EXPECT_EQ(seriesLogLine(e),
            "2026-12-13 05:30:00,\"/dev/odd,\"\"name\"\"\",,0001000 0003000,INV0000098,-25,5.0");
}

}  // namespace
}  // namespace kpps

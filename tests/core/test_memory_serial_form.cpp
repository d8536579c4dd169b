// The memory size and serial number dialog without its widgets: rows,
// start row, OK and Cancel by pager type, and the bytes that keep a pager
// of the 4096-byte types waiting while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_line.h"
#include "editor/memory_serial_form.h"
#include "link/port_keep_alive.h"
#include "unprogrammed_pager.h"

namespace kpps {
namespace {

// Gives a store as an unprogrammed pager of this memory size and these maildrop flags would leave
// it; the cancel test relies on the serial number "OLD0000001" it holds.
SettingsStore pagerSettings(int memoryKB, bool maildropMemory, bool maildropCode) {
  SettingsStore store;
  test::setUnprogrammedPager(store, memoryKB, maildropMemory, maildropCode);
  return store;
}

// Collects each row's personal memory text in row order, so a test can check, for example, that
// the last row reads "  32K".
std::vector<std::string> personalTexts(const MemorySerialForm& form) {
  std::vector<std::string> texts;
  for (const MemoryPartition& row : form.rows()) texts.emplace_back(row.personal);
  return texts;
}

// Each case opens the form and checks the row count, the row shown first and the personal memory
// size code written into the store at open. A maildrop code drops one row (7 to 6, 6 to 5). The
// last case shows that the rows follow the maildrop memory flag while the code on show still
// follows the 32 KB size.
TEST(MemorySerialForm, RowsAndStartRowByMemoryAndMaildropCode) {
  struct Case {
    const char* what;
    int type, memoryKB;
    bool maildropMemory, maildropCode;
    std::size_t rows;
    std::string startRow;  // personal text of the row shown first
    int codeOnShow;
  };
  const Case cases[] = {
      {"32 KB", 177, 32, true, false, 7, "  10K", 10},
      {"32 KB with a maildrop code", 177, 32, true, true, 6, "  10K", 10},
      {"8 KB", 152, 8, false, false, 6, "  5K", 5},
      {"8 KB with a maildrop code", 152, 8, false, true, 5, "  5K", 5},
      // Without maildrop memory a 32 KB pager splits by the 8 KB rows.
      {"32 KB without maildrop memory", 152, 32, false, false, 6, "  5K", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsStore store = pagerSettings(c.memoryKB, c.maildropMemory, c.maildropCode);
    MemorySerialForm form(store, c.type, false);
    form.open();
    EXPECT_TRUE(form.asksPartition());
    EXPECT_EQ(form.rows().size(), c.rows);
    // The assertion stops this case before a negative start row could index the rows.
    ASSERT_GE(form.startRow(), 0);
    EXPECT_EQ(form.rows()[std::size_t(form.startRow())].personal, c.startRow);
    EXPECT_EQ(store.get(Setting::personalMemorySizeCode), c.codeOnShow);
  }
}

TEST(MemorySerialForm, OkStoresSerialNumberAndPartition) {
  SettingsStore store = pagerSettings(32, true, false);
  MemorySerialForm form(store, 177, false);
  form.open();
  EXPECT_EQ(personalTexts(form).back(), "  32K");
  // Choosing the last row, "  32K", stores code 32, the first ten serial characters and maildrop
  // text " None", as no memory is left for maildrop.
  EXPECT_EQ(form.accept("KS12345678", int(form.rows().size()) - 1), Result::Ok);
  EXPECT_EQ(store.get(Setting::personalMemorySizeCode), 32);
  EXPECT_EQ(store.text(Setting::serialNumber).substr(0, 10), "KS12345678");
  EXPECT_EQ(store.text(Setting::persMemSizeString), "  32K");
  EXPECT_EQ(store.text(Setting::persMaildropString), " None");

  // No row chosen: the default code of the partitions.
  form.open();
  // A row of -1 means none was chosen; the store then takes code 10, and the maildrop text becomes
  // "  22K", the 32 KB less the 10 KB personal part.
  form.accept("KS1", -1);
  EXPECT_EQ(store.get(Setting::personalMemorySizeCode), 10);
  EXPECT_EQ(store.text(Setting::persMaildropString), "  22K");
}

TEST(MemorySerialForm, TypeWithoutPartitionTakesOnlyTheSerialNumber) {
  SettingsStore store = pagerSettings(8, false, false);
  // Type 32 asks no partition, so the row given to accept (3 here) has no effect and the code
  // stays at 5, the value written at open.
  MemorySerialForm form(store, 32, false);
  form.open();
  EXPECT_FALSE(form.asksPartition());
  EXPECT_TRUE(form.rows().empty());
  EXPECT_EQ(form.accept("AB1", 3), Result::Ok);
  EXPECT_EQ(store.get(Setting::personalMemorySizeCode), 5);  // the show-time value
  EXPECT_EQ(store.text(Setting::serialNumber).substr(0, 3), "AB1");
}

TEST(MemorySerialForm, CancelPutsBackTheCodeOfTheShow) {
  for (int type : {177, 32}) {
    SCOPED_TRACE(type);
    SettingsStore store = pagerSettings(32, true, false);
    MemorySerialForm form(store, type, false);
    form.open();
    // Setting the code after open stands for an edit. Cancel puts back 10 for type 177 but leaves
    // 26 for type 32, which asks no partition. In both cases the serial number is unchanged.
    store.set(Setting::personalMemorySizeCode, 26);
    EXPECT_EQ(form.cancel(), MemorySerialForm::kCancelled);
    EXPECT_EQ(store.get(Setting::personalMemorySizeCode), type == 32 ? 26 : 10);
    EXPECT_EQ(store.text(Setting::serialNumber), "OLD0000001");
  }
}

// Only types 177 and above open the line and send one byte per tick. After stop the line is closed
// and a further tick sends nothing, so exactly the two ticks before stop are written. Other types
// open and write nothing.
TEST(PortKeepAlive, OnlyTheLongWaitTypesHoldThePortOpen) {
  for (int type : {177, 178, 179, 180, 152, 145, 33}) {
    SCOPED_TRACE(type);
    test::CountingLine line;
    TDComm port(line);
    const bool longWait = type >= 177;
    {
      PortKeepAlive keepAlive(&port, type);
      EXPECT_EQ(keepAlive.running(), longWait);
      EXPECT_EQ(line.isOpen(), longWait);
      keepAlive.tick();
      keepAlive.tick();
      EXPECT_EQ(keepAlive.bytesSent(), longWait ? 2 : 0);
      keepAlive.stop();
      EXPECT_FALSE(line.isOpen());
      keepAlive.tick();
    }
    EXPECT_EQ(line.written, longWait ? 2 : 0);
  }
  // Without a port the keep-alive does not run, and tick is still called on it.
  PortKeepAlive none(nullptr, 177);
  EXPECT_FALSE(none.running());
  none.tick();
}

}  // namespace
}  // namespace kpps

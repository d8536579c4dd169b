// Service mode against the virtual pager over a pseudo-terminal: test mode
// entry, test commands with their replies, the receive modes and the
// pager's refusals.
#include <gtest/gtest.h>

#include "link/link_codes.h"
#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "link/service_tests.h"
#include "link/test_command.h"
#include "link_test_support.h"
#include "virtual_pager.h"

namespace kpps {
namespace {

using sim::PagerConfig;
using testing::ScriptedOperator;

// Runs service mode against a started virtual pager reached over its pseudo-terminal. ServiceBench
// starts the pager, then builds a PagerLink on the pager's port path at 57600 bit/s, sharing the
// bench's serial line, clock, scripted operator and codeplug. Each test enters test mode or
// switches a mode through the link, then checks both the link's result codes and the pager's
// record of test commands, entry rates and entries. The link is emplaced only in the constructor
// body, after start, and is declared last, so it is destroyed before the members it uses.
struct ServiceBench {
  explicit ServiceBench(PagerConfig config) : pager(std::move(config)) {
    std::string error;
    started = pager.start(error);
    // EXPECT rather than ASSERT, so the bench is still fully built; every test asserts started
    // before it touches the link.
    EXPECT_TRUE(started) << error;
    LinkSettings s;
    s.portName = pager.portPath();
    s.bitRate = 57600;
    link.emplace(line, clock, op, codeplug, s);
  }
  sim::VirtualPager pager;
  bool started = false;
  PosixSerialLine line;
  SteadyClock clock;
  ScriptedOperator op;
  Codeplug codeplug;
  std::optional<PagerLink> link;
};

// A default pager configuration that differs only in pager type; every test here uses type 152.
PagerConfig pagerOf(int type) {
  PagerConfig c;
  c.pagerType = type;
  return c;
}

// Dereferences the lookup directly, so each name passed here must name an existing service test.
const ServiceTest& test(std::string_view name) { return *serviceTestNamed(name); }

TEST(ServicePty, KeyTestNamesTheKeyByteOfTheReply) {
  struct Case {
    Byte key;
    const char* name;
  };
  // Both names are 13 characters wide, with "LEFT KEY" padded by five spaces to the width of
  // "MULTIPLE KEYS".
  for (const Case c : {Case{0x10, "LEFT KEY     "}, Case{0x05, "MULTIPLE KEYS"}}) {
    PagerConfig config = pagerOf(152);
    config.keyByte = c.key;
    // A fresh bench per case, so the pager's record holds only this case's command.
    ServiceBench b(config);
    ASSERT_TRUE(b.started);
    ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
    const ServiceTestResult r = runServiceTest(*b.link, test("key"));
    EXPECT_EQ(r.code, Result::Ok);
    EXPECT_EQ(r.result, c.name);
    const auto record = b.pager.record();
    // The key test sends a single command 6, whose reply closes with kEndOfTestReply rather than
    // an echo of the command.
    ASSERT_EQ(record.testCommands.size(), 1u);
    EXPECT_EQ(record.testCommands[0].command, 6);
    EXPECT_EQ(record.testCommands[0].closing, kEndOfTestReply);
  }
}

TEST(ServicePty, TestCommandsGoAtTheRateTheTestModeWasEnteredAt) {
  // Type 152 switches rates: a fresh link enters test mode at 4800 bit/s and
  // would open its next pass at 57600.
  ServiceBench fresh(pagerOf(152));
  ASSERT_TRUE(fresh.started);
  ASSERT_EQ(fresh.link->testMode(kOpEnterTestMode), Result::Ok);
  EXPECT_EQ(runServiceTest(*fresh.link, test("ram-pattern")).result, "A");
  // Compared with the recorded entry rate rather than a fixed number, so the check holds whatever
  // rate the fresh link entered at.
  EXPECT_EQ(fresh.pager.record().testCommands.at(0).bitRate, fresh.pager.record().testModeRate);

  // After a read the pager enters test mode at the high rate.
  ServiceBench b(pagerOf(152));
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->read(), Result::Ok);
  ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
  EXPECT_EQ(b.pager.record().testModeRate, 57600u);
  EXPECT_EQ(runServiceTest(*b.link, test("vibrator-on")).code, Result::Ok);
  EXPECT_EQ(runServiceTest(*b.link, test("exit")).code, Result::Ok);
  const auto commands = b.pager.record().testCommands;
  ASSERT_EQ(commands.size(), 2u);
  for (const auto& c : commands) {
    EXPECT_EQ(c.bitRate, 57600u);
    EXPECT_EQ(c.closing, c.command);  // one-byte replies close with the command again
  }
}

TEST(ServicePty, AnnunciatorItemFollowsTheDotReply) {
  ServiceBench b(pagerOf(152));
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
  // The third argument picks the annunciator item that is sent after the first reply.
  EXPECT_EQ(runServiceTest(*b.link, test("annunciator"), kAnnunciators[4].code).code, Result::Ok);
  const auto commands = b.pager.record().testCommands;
  // Two commands, both 3: the first closes with its own echo, the second with the chosen item.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].command, 3);
  EXPECT_EQ(commands[0].closing, 3);
  EXPECT_EQ(commands[1].command, 3);
  EXPECT_EQ(commands[1].closing, 99);  // "SPEAKER ON"
}

TEST(ServicePty, ModeSwitchesLeaveTheirInformationCode) {
  struct Case {
    const char* mode;
    int information;
  };
  for (const Case c : {Case{"quick-page", Result::QuickPageMode}, Case{"keep-good", Result::KeepGoodMode},
                       Case{"chirp", Result::ChirpMode}}) {
    ServiceBench b(pagerOf(152));
    ASSERT_TRUE(b.started);
    // Reset for every case, so a switch that never writes the out parameter would fail here.
    int information = 0;
    EXPECT_EQ(switchServiceMode(*b.link, *serviceModeNamed(c.mode), information), Result::Ok) << c.mode;
    EXPECT_EQ(information, c.information) << c.mode;
  }
}

TEST(ServicePty, RefusalsGiveTheirNegativeCodes) {
  PagerConfig refusesEntry = pagerOf(152);
  refusesEntry.refuseTestMode = true;
  ServiceBench entry(refusesEntry);
  ASSERT_TRUE(entry.started);
  // A pager that refuses entry yields the NoTestModeAck code instead of Ok.
  EXPECT_EQ(entry.link->testMode(kOpEnterTestMode), Result::NoTestModeAck);

  PagerConfig refusesChirp = pagerOf(152);
  refusesChirp.refusedMode = kOpChirp;
  ServiceBench mode(refusesChirp);
  ASSERT_TRUE(mode.started);
  int information = 0;
  // A refused mode gives a negative code and leaves the information at 0; the quick-page switch
  // that follows shows the link still works afterwards.
  EXPECT_LT(switchServiceMode(*mode.link, *serviceModeNamed("chirp"), information), 0);
  EXPECT_EQ(information, 0);
  EXPECT_EQ(switchServiceMode(*mode.link, *serviceModeNamed("quick-page"), information), Result::Ok);
}

TEST(ServicePty, DroppedClosingEchoIsAnsweredByTheRetryQuestion) {
  PagerConfig config = pagerOf(152);
  config.droppedClosingEchoes = 1;
  ServiceBench b(config);
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
  // The one scripted answer is Yes, given to the single retry question the dropped echo raises.
  b.op.answers = {kAnswerYes};
  EXPECT_EQ(runServiceTest(*b.link, test("backlight-on")).code, Result::Ok);
  EXPECT_EQ(b.op.confirmations, std::vector<int>{Result::NotResponding});
  EXPECT_EQ(b.pager.record().testCommands.size(), 2u);  // the command again after Yes
}

TEST(ServicePty, ExitStandbyAndANewHandshakeLeaveTestMode) {
  for (const char* leaving : {"exit", "standby"}) {
    ServiceBench b(pagerOf(152));
    ASSERT_TRUE(b.started);
    ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
    EXPECT_EQ(runServiceTest(*b.link, test(leaving)).code, Result::Ok);
    // A read succeeds only if the pager is back to answering handshakes after leaving test mode.
    EXPECT_EQ(b.link->read(), Result::Ok) << leaving;  // the pager answers handshakes again
  }
  ServiceBench b(pagerOf(152));
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->testMode(kOpEnterTestMode), Result::Ok);
  // Without exit or standby, the read's handshake alone takes the pager out of test mode, and the
  // entry count stays at the single entry above.
  EXPECT_EQ(b.link->read(), Result::Ok);
  EXPECT_EQ(b.pager.record().testEntries, 1);
}

}  // namespace
}  // namespace kpps

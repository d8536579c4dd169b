// End to end over a pseudo-terminal: the program's serial line against the
// virtual pager, which paces its bytes at the announced rate and hears only
// bytes sent at the rate it listens at. Pagers run at 57600 bit/s where the
// type allows, so that each case takes well under two seconds.
#include <gtest/gtest.h>

#include <cerrno>

#include "link/link_codes.h"
#include "link/pager_link.h"
#include "link/pager_password.h"
#include "link/posix_serial_line.h"
#include "link_test_support.h"
#include "virtual_pager.h"

namespace kpps {
namespace {

using sim::PagerConfig;
using testing::ScriptedOperator;

struct PtyBench {
  explicit PtyBench(PagerConfig config) : pager(withShortStore(std::move(config))) {
    std::string error;
    started = pager.start(error);
    EXPECT_TRUE(started) << error;
    LinkSettings s;
    s.portName = pager.portPath();
    s.bitRate = 57600;
    // The virtual pager stores a block in 50 ms; wait for that, not for the
    // time a real pager needs.
    s.timings.storeCompletion2048 = Millis{150};
    s.timings.storeCompletion4096 = Millis{150};
    link.emplace(line, clock, op, codeplug, s);
  }
  static PagerConfig withShortStore(PagerConfig c) {
    c.storeTime = Millis{50};
    return c;
  }

  sim::VirtualPager pager;
  bool started = false;
  PosixSerialLine line;
  SteadyClock clock;
  ScriptedOperator op;
  Codeplug codeplug;
  std::optional<PagerLink> link;

  bool imageMatchesPager() const {
    const auto img = pager.image();
    return std::equal(img.begin(), img.end(), codeplug.image.all().begin());
  }
};

PagerConfig pagerOf(int type, std::string password = {}) {
  PagerConfig c;
  c.pagerType = type;
  c.password = std::move(password);
  return c;
}

TEST(LinkPty, ReadsAnUnprotectedPagerAt57600) {
  PtyBench b(pagerOf(152));
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.link->read(), Result::Ok);
  EXPECT_TRUE(b.imageMatchesPager());
  EXPECT_EQ(b.pager.record().lastBlockRate, 57600u);
  EXPECT_EQ(b.codeplug.pager.serialNumber, "KS00012345");
}

TEST(LinkPty, ReadsAProtectedPagerWithOnePasswordPrompt) {
  PtyBench b(pagerOf(177, "OPEN SESAME"));
  ASSERT_TRUE(b.started);
  b.op.password = "open sesam";
  PagerConfig c;
  EXPECT_EQ(b.link->read(), Result::Ok);
  EXPECT_EQ(b.op.prompts.size(), 1u);
  const auto expected = pagerPasswordBytes("OPEN SESAM");
  EXPECT_EQ(b.pager.record().lastPasswordBytes, std::vector<Byte>(expected.begin(), expected.end()));
  EXPECT_TRUE(b.pager.record().passwordBeforeAccess);
  EXPECT_TRUE(b.imageMatchesPager());
}

TEST(LinkPty, WrongPasswordWithAttemptsLeft) {
  PagerConfig c = pagerOf(152, "RIGHT");
  c.passwordAttempts = 3;
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  b.op.password = "WRONG";
  EXPECT_EQ(b.link->read(), Result::WrongPassword);
  EXPECT_EQ(b.link->messageArgs().attemptsLeft, 2);
}

TEST(LinkPty, BadChecksumTwiceFails) {
  PagerConfig c = pagerOf(152);
  c.badChecksumReads = 2;
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.link->read(), Result::BadBlockChecksum);
  EXPECT_EQ(b.pager.record().reads, 2);
}

TEST(LinkPty, UnprogrammedLongPagerDiscardsItsMemory) {
  PagerConfig c = pagerOf(177);
  c.unprogrammed = true;
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.link->read(), Result::Unprogrammed);
  EXPECT_TRUE(b.codeplug.pager.unprogrammed);
}

TEST(LinkPty, IdentifyTypeIsRefused) {
  PtyBench b(pagerOf(159));
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.link->read(), Result::UnknownPagerType);
  EXPECT_EQ(b.codeplug.pager.identifiedType, 159);
}

TEST(LinkPty, ProgramsThenSetsTheClock) {
  PtyBench b(pagerOf(152));
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->read(), Result::Ok);
  b.codeplug.store.setText(Setting::ICN, "INV0000042");
  EXPECT_EQ(b.link->program(), 0);
  EXPECT_TRUE(b.op.shown.empty());
  // The pager keeps exactly the image sent (its own checksum byte aside).
  const CodeplugImage sent = b.codeplug.image;
  const auto kept = b.pager.image();
  EXPECT_TRUE(std::equal(kept.begin(), kept.end() - 1, sent.all().begin()));
  EXPECT_EQ(b.pager.record().programs, 1);
  EXPECT_EQ(b.pager.record().lastBlockRate, 57600u);
  EXPECT_EQ(b.pager.record().clockSets, 1);
  EXPECT_EQ(b.pager.record().clockAddress, 0x1500);
  // What was programmed comes back on the next read.
  b.codeplug.image.clear();
  b.codeplug.store.setText(Setting::ICN, "");
  EXPECT_EQ(b.link->read(), Result::Ok);
  const auto back = b.codeplug.image.span(0, kept.size() - 1);
  EXPECT_TRUE(std::equal(back.begin(), back.end(), sent.all().begin()));
  EXPECT_EQ(b.codeplug.store.text(Setting::ICN), "INV0000042");
}

TEST(LinkPty, RefusedBlock) {
  PagerConfig c = pagerOf(152);
  c.refusedBlocks = 1;
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  ASSERT_EQ(b.link->read(), Result::Ok);
  EXPECT_EQ(b.link->program(), Result::BlockRefused);
  EXPECT_EQ(b.op.shown, std::vector<int>{Result::BlockRefused});
  EXPECT_EQ(b.pager.record().programs, 0);
}

TEST(LinkPty, TimeoutAt57600AsksToLowerTheRate) {
  PagerConfig c = pagerOf(152);
  c.silenceAfter = 300;  // inside the block
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.link->read(), Result::LowerTheRate);
}

TEST(LinkPty, AdapterPulledOutEndsTheReadAsDisconnected) {
  PagerConfig c = pagerOf(152);
  c.hangUpAfter = 300;  // inside the block
  PtyBench b(c);
  ASSERT_TRUE(b.started);
  b.op.answers = {kAnswerYes};
  EXPECT_EQ(b.link->read(), Result::LineDisconnected);
  EXPECT_TRUE(b.op.confirmations.empty());
}

TEST(LinkPty, MissingDeviceSaysWhy) {
  PosixSerialLine line;
  line.setBitRate(4800);
  const OpenResult r = line.open("/dev/ttyUSB_kpps_missing");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("No such device"), std::string::npos);
}

// The dialout group is named only for a serial device; other refusals say
// what they are.
TEST(LinkPty, OpenFailuresSayWhy) {
  EXPECT_NE(openFailureReason(EACCES, "/dev/null").find("dialout group"), std::string::npos);
  EXPECT_EQ(openFailureReason(EACCES, "/etc/hostname"), "Permission denied on /etc/hostname.");
  EXPECT_EQ(openFailureReason(ELOOP, "/tmp/loop"), "/tmp/loop: Too many levels of symbolic links.");
  EXPECT_EQ(openFailureReason(EISDIR, "/tmp"), "/tmp: Is a directory.");
}

TEST(LinkPty, SecondOpenOfTheSamePortIsBusy) {
  sim::VirtualPager pager(pagerOf(152));
  std::string error;
  ASSERT_TRUE(pager.start(error)) << error;
  PosixSerialLine first, second;
  ASSERT_TRUE(first.open(pager.portPath()).ok);
  const OpenResult r = second.open(pager.portPath());
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("busy"), std::string::npos);
  first.close();
  EXPECT_TRUE(second.open(pager.portPath()).ok);  // free again once closed
}

}  // namespace
}  // namespace kpps

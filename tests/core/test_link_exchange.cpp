// The byte level of the pager link: port rate choice, handshakes, blocks,
// checksums, frames, records and the firmware flags.
#include <gtest/gtest.h>

#include <numeric>

#include "link/command_frame.h"
#include "link/conversation.h"
#include "link/exchange.h"
#include "codeplug/firmware_flags.h"
#include "link/link_codes.h"
#include "link/pager_password.h"
#include "link/test_command.h"
#include "link_test_support.h"

namespace kpps {
namespace {

using testing::ScriptedLine;
using testing::ScriptedOperator;

// Members are built in declaration order, so the clock exists before the line, the line before the
// port, and link, built last, can bind port, clock and op.
struct Rig {
  explicit Rig(ScriptedLine::Responder responder) : line(clock, std::move(responder)), port(line) {
    port.setPortName("/dev/ttyUSB0");
    // Open failures go to the scripted operator, so tests can read them from op.texts.
    port.onOpenFailure = [this](const std::string& caption, const std::string& text) { op.showText(caption, text); };
  }
  VirtualClock clock;
  ScriptedLine line;
  TDComm port;
  ScriptedOperator op;
  Link link{port, clock, op, LinkTimings{}, nullptr, false};
};

// A pager that echoes the handshake byte and answers with `answer` after
// `answerDelay`.
ScriptedLine::Responder pagerAnswering(Byte answer, Millis answerDelay = Millis{0}) {
  // Only rate commands get a reply: the echo 2 ms later, then `answer` after `answerDelay`; any
  // other byte meets silence.
  return [=](Byte b) -> std::vector<ScriptedLine::Arrival> {
    if (!isRateCommand(b)) return {};
    return {{b, Millis{2}}, {answer, answerDelay}};
  };
}

TEST(LinkPort, OpenRateFollowsRateCommandAndHandshake) {
  struct Case {
    Byte rateCommand;
    bool exchange;
    unsigned rate;
  };
  // A8 opens at 57600, A6 at 38400, A4 at 19200, A2 at 9600, while AA and 0x00 both give 4800;
  // with an exchange in progress even A8 opens at 4800.
  const Case cases[] = {{0xA8, false, 57600}, {0xA6, false, 38400}, {0xA4, false, 19200}, {0xA2, false, 9600},
                        {0xAA, false, 4800},  {0x00, false, 4800},  {0xA8, true, 4800}};
  for (const Case& c : cases) {
    Rig rig(pagerAnswering(0x93));
    rig.port.rateCommand = c.rateCommand;
    rig.port.exchangeInProgress = c.exchange;
    ASSERT_TRUE(rig.port.open());
    // openRates records each rate the line was opened at, so back() is the latest open.
    EXPECT_EQ(rig.line.openRates.back(), c.rate) << int(c.rateCommand);
    EXPECT_EQ(rig.port.bitRate(), c.rate);
  }
}

TEST(LinkPort, OpenTwiceFailsAndLeavesThePortClosed) {
  Rig rig(pagerAnswering(0x93));
  ASSERT_TRUE(rig.port.open());
  // A second open does more than fail: it also leaves the port and the line closed.
  EXPECT_FALSE(rig.port.open());
  EXPECT_FALSE(rig.port.isOpen());
  EXPECT_FALSE(rig.line.isOpen());
  ASSERT_EQ(rig.op.texts.size(), 1u);
  // rfind at position 0 checks that the text starts with the message.
  EXPECT_EQ(rig.op.texts[0].rfind("Error: Can not open com port.", 0), 0u);
  EXPECT_FALSE(rig.port.close());  // closing a closed port does nothing
}

TEST(LinkHandshake, EchoThenTypeGivesTheType) {
  // Delays of 0, 300 and 450 ms move the answer into the first or a later poll.
  for (const Millis delay : {Millis{0}, Millis{300}, Millis{450}}) {  // answer within the first or a later poll
    Rig rig(pagerAnswering(0x93, delay));
    int type = 0;
    // A result of 0 is success. Answer 0x93 comes back as type 147, the exchange flag is cleared,
    // and the line ends at 4800 with only the 0xAA byte written.
    EXPECT_EQ(handshakeWithReopen(rig.link, 0xAA, type), 0) << delay.count();
    EXPECT_EQ(type, 147);
    EXPECT_FALSE(rig.port.exchangeInProgress);
    EXPECT_EQ(rig.line.openRates.back(), 4800u);
    EXPECT_EQ(rig.line.written, std::vector<Byte>{0xAA});
  }
}

TEST(LinkHandshake, UnknownAnswerIsWrongAnswerWithReopenAndNoAnswerWithout) {
  Rig withReopen(pagerAnswering(0x92));
  int type = 0;
  // 0x92 is not a known answer; the variant with reopen reports WrongAnswer, but the one without,
  // whose check accepts only 147, reports NotResponding.
  EXPECT_EQ(handshakeWithReopen(withReopen.link, 0xAA, type), Result::WrongAnswer);

  Rig without(pagerAnswering(0x92));
  ASSERT_TRUE(without.port.open());
  EXPECT_EQ(handshakeWithoutReopen(without.link, 0xAA, type, [](int t) { return t == 147; }),
            Result::NotResponding);
}

TEST(LinkHandshake, SilenceEndsAfterTheWindow) {
  Rig rig([](Byte) { return std::vector<ScriptedLine::Arrival>{}; });
  int type = 0;
  const Millis start = rig.clock.now();
  EXPECT_EQ(handshakeWithReopen(rig.link, 0xAA, type), Result::NotResponding);
  // The time is virtual, so the bounds measure the handshake's own waits and take no real time.
  EXPECT_GE(rig.clock.now() - start, Millis{500});
  EXPECT_LE(rig.clock.now() - start, Millis{1200});  // the window plus the reads of one poll
}

TEST(LinkHandshake, EchoOnlyLineEndsWithNoAnswer) {
  // Each byte is echoed but no type byte ever follows.
  Rig rig([](Byte b) { return std::vector<ScriptedLine::Arrival>{{b, Millis{1}}}; });
  int type = 0;
  EXPECT_EQ(handshakeWithReopen(rig.link, 0xAA, type), Result::NotResponding);
}

TEST(LinkHandshake, FailedOpenGivesPortErrorAndKeepsTheExchangeFlag) {
  Rig rig(pagerAnswering(0x93));
  rig.line.failOpen = true;
  int type = 0;
  EXPECT_EQ(handshakeWithReopen(rig.link, 0xAA, type), Result::PortOpenFailed);
  // A failed open leaves exchangeInProgress set, and the operator's text carries the system's
  // error message.
  EXPECT_TRUE(rig.port.exchangeInProgress);
  ASSERT_EQ(rig.op.texts.size(), 1u);
  EXPECT_NE(rig.op.texts[0].find("No such device"), std::string::npos);
}

TEST(LinkBlocks, WriteReturnsTheSumAndReadFailsOnAMissingByte) {
  // The responder echoes every byte at once, with the default arrival delay.
  Rig rig([](Byte b) { return std::vector<ScriptedLine::Arrival>{{b}}; });
  ASSERT_TRUE(rig.port.open());
  const Byte data[] = {0x80, 0x80};
  Byte sum = 0xEE;
  EXPECT_EQ(writeBlock(rig.link, data, sum), 0);
  // 0x80 + 0x80 = 0x100 wraps to 0x00 in a Byte, and the 0xEE put in first is overwritten rather
  // than added to.
  EXPECT_EQ(sum, 0x00);

  Rig silent([](Byte) { return std::vector<ScriptedLine::Arrival>{}; });
  ASSERT_TRUE(silent.port.open());
  // With no echo the write fails, and a read with nothing arriving fails the same way.
  EXPECT_EQ(writeBlock(silent.link, data, sum), Result::NotResponding);  // no echo
  Byte buffer[4];
  EXPECT_EQ(readBlock(silent.link, buffer), Result::NotResponding);
}

TEST(LinkBlocks, ChecksumIsSumOf0xFF) {
  std::vector<Byte> block(2048, 0);
  block[0] = 0xFF;
  block[1] = 0xFF;
  // The test takes a total of 0x1FF over the 2048-byte block as valid and 0x200 as not.
  block[2] = 0x01;  // sums to 0x1FF
  EXPECT_TRUE(blockChecksumOk(block));
  block[3] = 0x01;  // 0x200
  EXPECT_FALSE(blockChecksumOk(block));
}

TEST(LinkFrames, FramesForTypes) {
  // The first byte changes with the operation (0x05, 0x46, 0x66 with the flag set, 0x18, 0x01),
  // and the seventh is 0x08 for types 145, 152 and 153 but 0x10 for 177 and 180.
  EXPECT_EQ(*operationFrame(kOpIdentify, 152, false), (CommandFrame{0x05, 0x01, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00}));
  EXPECT_EQ(*operationFrame(kOpIdentify, 177, false), (CommandFrame{0x05, 0x01, 0x04, 0x00, 0x00, 0x00, 0x10, 0x00}));
  EXPECT_EQ(*operationFrame(kOpReadCodeplug, 145, false), (CommandFrame{0x46, 0x01, 0x04, 0x00, 0, 0, 0x08, 0x00}));
  EXPECT_EQ(*operationFrame(kOpReadCodeplug, 180, true), (CommandFrame{0x66, 0x01, 0x04, 0x00, 0, 0, 0x10, 0x00}));
  EXPECT_EQ(*operationFrame(kOpProgramCodeplug, 153, false), (CommandFrame{0x18, 0x0F, 0x04, 0x00, 0, 0, 0x08, 0x00}));
  EXPECT_EQ(*operationFrame(kOpQuery, 153, false), (CommandFrame{0x01, 0x01, 0x04, 0x00, 0, 0, 0x08, 0x00}));
  // The clock address goes in high byte first, 0x11 then 0xF8.
  EXPECT_EQ(clockFrame(0x11F8), (CommandFrame{0x00, 0x03, 0x11, 0xF8, 0, 0, 0, 0x05}));
  std::tm t{};
  t.tm_hour = 14, t.tm_min = 5, t.tm_mday = 31, t.tm_mon = 11, t.tm_year = 126;
  // std::tm months count from 0 and years from 1900, so month 11 comes out as 12 and year 126 as
  // its last two digits, 26.
  EXPECT_EQ(clockBytes(t), (std::array<Byte, 5>{14, 5, 31, 12, 26}));
}

TEST(LinkRecords, IdentityAndSerialRecords) {
  std::array<Byte, 15> identity{};
  const std::string version = " R0812";
  // The version goes in at index 9; its fourth character, counting the leading space, is '8'.
  std::copy(version.begin(), version.end(), identity.begin() + 9);
  const IdentityRecord id = parseIdentityRecord(identity);
  EXPECT_EQ(id.firmwareVersion, " R0812");
  EXPECT_EQ(id.versionFourth, '8');

  std::array<Byte, 20> serial{};
  const std::string text = "AB12";
  std::copy(text.begin(), text.end(), serial.begin());
  serial[15] = 'X';  // beyond the serial number
  // The result stops at "AB12", leaving out both the zero bytes and the X.
  EXPECT_EQ(parseSerialRecord(serial), "AB12");
}

TEST(LinkFirmware, NewerListSetsOnlyItsNames) {
  FirmwareFlags flags;
  flags.set(Firmware::R0105, true);  // outside the newer list: kept
  flags.set(Firmware::R0801, true);  // inside: cleared by a record without it
  // Updating from the newer list sets R0812 and clears R0801 and R0813, which are in the list but
  // not in the record; R0105 is outside the list and keeps its value.
  flags.update(" R0812", FirmwareList::Newer);
  EXPECT_TRUE(flags.has(Firmware::R0812));
  EXPECT_FALSE(flags.has(Firmware::R0801));
  EXPECT_FALSE(flags.has(Firmware::R0813));
  EXPECT_TRUE(flags.has(Firmware::R0105));

  FirmwareFlags identify;
  identify.update("R0105x", FirmwareList::Identify);
  EXPECT_FALSE(identify.has(Firmware::R0105));  // only the variant before programming sets it
  identify.update("R0105x", FirmwareList::IdentifyForProgram);
  EXPECT_TRUE(identify.has(Firmware::R0105));
}

TEST(LinkFirmware, ClockAddressByFirmware) {
  struct Case {
    std::vector<Firmware> flags;
    char fourth;
    std::uint16_t address;
  };
  using F = Firmware;
  // Some flags win over others: R0812 alone gives 0x1500, but with R0804 it gives 0x0D12. With no
  // flags the fourth version character decides: '7' gives 0x0E74, '3' gives 0x0928, and 'X' and
  // '9' fall back to 0x0D12.
  const Case cases[] = {
      {{F::R0802, F::R0803}, '8', 0x0D12}, {{F::R0804, F::R0812}, '8', 0x0D12}, {{F::R0802}, '8', 0x0D12},
      {{F::R0812}, '8', 0x1500},           {{F::R0805}, '8', 0x1500},           {{F::R0801}, '8', 0x11F8},
      {{F::R0702}, '7', 0x11AE},           {{F::R0703}, '7', 0x11B2},           {{F::R0105}, '1', 0x092A},
      {{F::R0602}, '6', 0x0944},           {{}, '7', 0x0E74},                   {{}, '3', 0x0928},
      {{}, 'X', 0x0D12},                   {{}, '9', 0x0D12},
  };
  for (const Case& c : cases) {
    FirmwareFlags flags;
    for (Firmware f : c.flags) flags.set(f, true);
    EXPECT_EQ(clockAddress(flags, c.fourth), c.address) << c.fourth << " " << c.flags.size();
  }
}

TEST(LinkConversation, TransitionTable) {
  struct Case {
    int step, code;
    Byte status;
    bool restart, extended;
    int next;  // -1 complete
  };
  const Case cases[] = {
      {2, 256, 0, false, false, -1}, {2, 264, 0, false, false, -1}, {2, 259, 0, false, false, 6},
      {2, 272, 0, false, false, 6},  {2, 262, 0, false, false, 16}, {2, 273, 0, false, false, 3},
      {2, 258, 0, false, false, 14}, {3, 262, 0, false, false, 0},  {3, 258, 0, false, false, 4},
      {4, 258, 0, false, false, 6},  {6, 258, 'Y', false, false, 7}, {6, 258, 'N', false, false, 8},
      {7, 258, 0, true, false, 0},   {7, 258, 0, false, false, 8},  {16, 272, 0, true, false, 0},
      {16, 259, 0, true, false, 8},  {8, 259, 0, false, false, 10}, {8, 272, 0, false, false, 17},
      {8, 258, 0, false, false, 9},  {9, 258, 0, false, false, -1}, {10, 259, 0, false, false, 11},
      {17, 272, 0, false, false, 11}, {13, 259, 0, false, false, -1}, {14, 258, 0, false, true, 15},
      {14, 258, 0, false, false, 3}, {15, 258, 0, false, true, 3},
  };
  // nextStep returns an empty optional when the conversation is complete, read here as -1; for
  // example, step 6 goes to 7 on status 'Y' and to 8 on 'N'.
  for (const Case& c : cases)
    EXPECT_EQ(nextStep(c.step, c.code, c.status, c.restart, c.extended).value_or(-1), c.next)
        << "step " << c.step << " code " << c.code;
}

// A pager in test mode: echoes every byte and answers a command with
// `replyLength` reply bytes; "U" and the second command byte get only their
// echo, or nothing while `finalEchoesToDrop` lasts.
ScriptedLine::Responder testModePager(int& finalEchoesToDrop, int replyLength = 3) {
  // The counter lives inside the mutable lambda, so each responder counts its own command bytes.
  return [&finalEchoesToDrop, replyLength, commands = 0](Byte b) mutable -> std::vector<ScriptedLine::Arrival> {
    // The || stops early on 0x55, so "U" never advances the count and only every second other byte
    // is treated as closing.
    const bool closing = b == 0x55 || ++commands % 2 == 0;
    if (!closing) {
      std::vector<ScriptedLine::Arrival> answer = {{b}};
      // Reply bytes run 0xA1, 0xA2, 0xA3 and so on, after the echo.
      for (int i = 0; i < replyLength; ++i) answer.push_back({Byte(0xA1 + i)});
      return answer;
    }
    if (finalEchoesToDrop > 0) {
      --finalEchoesToDrop;
      // Undoing the count means a resent command byte is seen again as the first of its pair.
      --commands;
      return {};
    }
    return {{b}};
  };
}

TEST(LinkTestCommand, ReplyClassesAndTheClosingByte) {
  struct Case {
    Byte command;
    int replyClass;
    std::vector<Byte> written;
    std::vector<Byte> reply;
    Millis atLeast;
  };
  // Most commands are closed with 0x55, but 0x20 is sent twice. Classes 2, 4 and 6 keep two of the
  // three reply bytes, 16 keeps all three, and 0 keeps one. Commands 0x11 and 97 take at least 250
  // ms.
  const Case cases[] = {
      {0x10, 2, {0x10, 0x55}, {0xA1, 0xA2}, Millis{0}},
      {0x13, 6, {0x13, 0x55}, {0xA1, 0xA2}, Millis{0}},
      {0x11, 4, {0x11, 0x55}, {0xA1, 0xA2}, Millis{250}},
      {0x12, 16, {0x12, 0x55}, {0xA1, 0xA2, 0xA3}, Millis{0}},
      {97, 0, {0x03, 97}, {0xA1}, Millis{250}},  // annunciator test, then the item code
      {0x20, 0, {0x20, 0x20}, {0xA1}, Millis{0}},
  };
  for (const Case& c : cases) {
    int drop = 0;
    Rig rig(testModePager(drop));
    std::vector<Byte> reply;
    const Millis start = rig.clock.now();
    EXPECT_EQ(testCommand(rig.link, c.command, c.replyClass, reply), 0) << int(c.command);
    EXPECT_EQ(rig.line.written, c.written) << int(c.command);
    EXPECT_EQ(reply, c.reply) << int(c.command);
    EXPECT_GE(rig.clock.now() - start, c.atLeast);
    // The command closes the port when it is done.
    EXPECT_FALSE(rig.port.isOpen());
  }
}

TEST(LinkTestCommand, MissingClosingEchoAsksWhetherToRetry) {
  int drop = 1;
  Rig yes(testModePager(drop, 2));
  yes.op.answers = {kAnswerYes};
  std::vector<Byte> reply;
  EXPECT_EQ(testCommand(yes.link, 0x10, 2, reply), 0);
  // The dropped closing echo triggers the question, and after Yes the whole command and its 0x55
  // are sent again.
  EXPECT_EQ(yes.line.written, (std::vector<Byte>{0x10, 0x55, 0x10, 0x55}));

  // drop is set to 1 again because the first rig used it up.
  drop = 1;
  Rig no(testModePager(drop, 2));
  EXPECT_EQ(testCommand(no.link, 0x10, 2, reply), Result::NotResponding);
  // Without a scripted Yes the command fails, and the question put to the operator carried
  // NotResponding.
  EXPECT_EQ(no.op.confirmations, std::vector<int>{Result::NotResponding});

  Rig closed(testModePager(drop));
  closed.line.failOpen = true;
  EXPECT_EQ(testCommand(closed.link, 0x10, 2, reply), Result::PortOpenFailed);
}

TEST(LinkPassword, TypedTextIsFilteredPaddedAndScrambled) {
  // Lowercase letters are raised and the text is padded with spaces to ten characters, so "ab1"
  // equals "AB1" plus seven spaces.
  EXPECT_EQ(pagerPasswordBytes("ab1"), pagerPasswordBytes("AB1       "));
  EXPECT_EQ(pagerPasswordBytes("a-b!1"), pagerPasswordBytes("AB1"));  // only letters, digits, spaces
  const auto bytes = pagerPasswordBytes("SECRET");
  // The bytes differ from the padded text "SECRET" plus four spaces.
  EXPECT_NE(std::string(bytes.begin(), bytes.end()), "SECRET    ");  // never sent as typed
}

}  // namespace
}  // namespace kpps

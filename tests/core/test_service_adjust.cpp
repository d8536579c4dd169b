// The adjust page of service mode without widgets: the range checks, the
// backup of F3 and F10, and F2, which keeps the values only when the pager
// took them and changes nothing on the pager but the hardware-tuned bytes.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "link_test_support.h"
#include "service/service_adjust.h"
#include "virtual_pager.h"

namespace kpps {
namespace {

using testing::ScriptedOperator;

// Starts from lcdAdjust1 4 and lcdAdjust2 19, which follows the rule seen in the tests below:
// lcdAdjust2 is lcdAdjust1 + 15.
Codeplug codeplugOfType(int type) {
  Codeplug c;
  c.image.setPagerType(type);
  c.store.setText(Setting::contrastAdjustValue, "9");
  c.store.setText(Setting::IconContrastAdjustValue, "2");
  c.store.set(Setting::secondAdjustValue, 3);
  c.store.set(Setting::lcdAdjust1, 4);
  c.store.set(Setting::lcdAdjust2, 19);
  return c;
}

// Text contrast may reach 15 and icon contrast 3. The LCD value may reach 16, but only types that
// have the field check it, so 99 passes on type 113. Failures are listed in the order contrast,
// icon, LCD. errorState is -1 before a check, then 0 or the first failure code.
TEST(ServiceAdjust, RangeChecksByPagerType) {
  struct Case {
    int type;
    const char* contrast;
    const char* icon;
    int lcd;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {113, "15", "3", 99, {}},  // no LCD field on the older types
      {113, "16", "3", 0, {Result::TextContrastRange15}},
      {113, "20", "4", 0, {Result::TextContrastRange15, Result::IconContrastRange}},
      {113, "", "", 0, {}},  // empty counts as 0
      {145, "9", "3", 16, {}},
      {145, "9", "3", 17, {Result::TextContrastRange16}},
      {177, "99", "9", 17, {Result::TextContrastRange15, Result::IconContrastRange, Result::TextContrastRange16}},
  };
  for (const Case& c : cases) {
    ServiceAdjust adjust(codeplugOfType(c.type));
    adjust.values().contrast = c.contrast;
    adjust.values().iconContrast = c.icon;
    adjust.values().lcdAdjust1 = c.lcd;
    EXPECT_EQ(adjust.errorState(), -1);
    std::vector<int> codes;
    for (const AdjustFailure& f : adjust.storeAndCheck()) codes.push_back(f.code);
    EXPECT_EQ(codes, c.codes) << c.type << " " << c.contrast << " " << c.icon << " " << c.lcd;
    EXPECT_EQ(adjust.errorState(), c.codes.empty() ? 0 : c.codes.front());
    // Out of range values stay as typed.
    EXPECT_EQ(adjust.values().contrast, c.contrast);
  }
}

TEST(ServiceAdjust, TakesTheSettingsAndGivesBackTheBackup) {
  Codeplug codeplug = codeplugOfType(145);
  codeplug.store.setText(Setting::contrastAdjustValue, "009");
  ServiceAdjust adjust(codeplug);
  EXPECT_TRUE(adjust.lcdAdjust());
  // The constructor reads the values from the settings, and "009" comes back as "9".
  EXPECT_EQ(adjust.values().contrast, "9");
  EXPECT_EQ(adjust.values().iconContrast, "2");
  EXPECT_EQ(adjust.values().secondAdjust, 3);
  EXPECT_EQ(adjust.values().lcdAdjust1, 4);
  adjust.takeBackup();
  const AdjustValues before = adjust.values();
  // The fields are, in order, secondAdjust, contrast, iconContrast and lcdAdjust1. lcdAdjust2 is
  // derived from lcdAdjust1: 16 + 15 gives 31.
  adjust.values() = {12, "1", "0", 16};
  EXPECT_EQ(adjust.values().lcdAdjust2(), 31);
  adjust.restoreBackup();
  EXPECT_EQ(adjust.values(), before);
}

TEST(ServiceAdjust, ProgramKeepsTheValuesOnlyOnSuccess) {
  struct Case {
    int result;
    bool throws;
    bool kept;
  };
  // Covers a success, two failure results and a thrown exception. Only the success may keep the
  // new values.
  for (const Case c : {Case{Result::Ok, false, true}, Case{Result::NotResponding, false, false},
                       Case{Result::PortOpenFailed, false, false}, Case{Result::Ok, true, false}}) {
    Codeplug codeplug = codeplugOfType(177);
    const Codeplug before = codeplug;
    ServiceAdjust adjust(codeplug);
    adjust.values() = {10, "7", "1", 12};
    bool editedMarkSeen = false;
    auto program = [&] {
      editedMarkSeen = codeplug.serviceContrastEdited;
      codeplug.image.at(0x10) = 0x5A;  // the encoder writes the image
      if (c.throws) throw std::runtime_error("lost line");
      return c.result;
    };
    if (c.throws)
      EXPECT_THROW(programAdjustValues(codeplug, adjust, program), std::runtime_error);
    else
      EXPECT_EQ(programAdjustValues(codeplug, adjust, program), c.result);
    // serviceContrastEdited is set while the program callback runs and cleared afterwards, even
    // when the callback throws.
    EXPECT_TRUE(editedMarkSeen);
    EXPECT_FALSE(codeplug.serviceContrastEdited);
    const SettingsStore& s = codeplug.store;
    if (c.kept) {
      EXPECT_EQ(s.get(Setting::secondAdjustValue), 10);
      EXPECT_EQ(s.text(Setting::contrastAdjustValue), "7");
      EXPECT_EQ(s.text(Setting::IconContrastAdjustValue), "1");
      EXPECT_EQ(s.get(Setting::lcdAdjust1), 12);
      // lcdAdjust2 is stored as lcdAdjust1 + 15, so 12 gives 27.
      EXPECT_EQ(s.get(Setting::lcdAdjust2), 27);
    } else {
      EXPECT_EQ(s.get(Setting::secondAdjustValue), before.store.get(Setting::secondAdjustValue));
      EXPECT_EQ(s.text(Setting::contrastAdjustValue), before.store.text(Setting::contrastAdjustValue));
      EXPECT_EQ(s.get(Setting::lcdAdjust1), before.store.get(Setting::lcdAdjust1));
      // On failure the image written by the callback is put back as well as the settings.
      EXPECT_TRUE(codeplug.image == before.image);
    }
  }
}

// A value out of range makes programAdjustValues return the first failure code without calling the
// program callback, and the stored contrast stays at "9".
TEST(ServiceAdjust, OutOfRangeValuesAreNeverSent) {
  Codeplug codeplug = codeplugOfType(113);
  ServiceAdjust adjust(codeplug);
  adjust.values().contrast = "20";
  int programs = 0;
  EXPECT_EQ(programAdjustValues(codeplug, adjust, [&] { return ++programs, int(Result::Ok); }),
            Result::TextContrastRange15);
  EXPECT_EQ(programs, 0);
  EXPECT_EQ(codeplug.store.text(Setting::contrastAdjustValue), "9");
}

// Read a virtual pager, change the four values and program: the pager's
// image differs only in the hardware-tuned bytes and its checksum. The pager
// has been programmed by this program before (the first program writes the
// type block its firmware needs).
TEST(ServiceAdjustPty, ProgramChangesOnlyTheTunedBytes) {
  // Before adjusting, the pager is read, programmed and read again, so that its image already
  // holds what this program writes. The store times are shortened so the test runs quickly.
  for (const int type : {152, 177}) {
    sim::PagerConfig config;
    config.pagerType = type;
    config.storeTime = Millis{50};
    sim::VirtualPager pager(config);
    std::string error;
    ASSERT_TRUE(pager.start(error)) << error;
    PosixSerialLine line;
    SteadyClock clock;
    ScriptedOperator op;
    Codeplug codeplug;
    LinkSettings s;
    s.portName = pager.portPath();
    s.bitRate = 57600;
    s.fromServiceMode = true;
    s.timings.storeCompletion2048 = Millis{150};
    s.timings.storeCompletion4096 = Millis{150};
    PagerLink link(line, clock, op, codeplug, s);
    ASSERT_EQ(link.read(), Result::Ok) << type;
    ASSERT_EQ(link.program(), Result::Ok) << type;
    ASSERT_EQ(link.read(), Result::Ok) << type;
    const std::vector<Byte> before = pager.image();

    ServiceAdjust adjust(codeplug);
    ASSERT_TRUE(adjust.lcdAdjust());
    AdjustValues& v = adjust.values();
    // The wrap modulo 17 keeps the value within 0 to 16, and the wrap modulo 4 keeps the icon
    // contrast within 0 to 3, so the range checks pass.
    v.secondAdjust = (v.secondAdjust + 10) % 17;
    v.iconContrast = std::to_string((adjustNumber(v.iconContrast) + 1) % 4);
    v.lcdAdjust1 = (v.lcdAdjust1 + 5) % 17;
    ASSERT_EQ(programAdjustValues(codeplug, adjust, [&] { return link.program(); }), Result::Ok) << type;
    // A clean run shows nothing to the operator.
    EXPECT_TRUE(op.shown.empty());
    const std::vector<Byte> after = pager.image();
    ASSERT_EQ(after.size(), before.size());

    const FieldOffsetMap& at = codeplug.offsets;
    // The five adjusted fields plus the image's last byte, the checksum, are the only bytes
    // allowed to differ.
    const std::set<std::size_t> tuned = {at.offset(Field::textContrast), at.offset(Field::synthContrast),
                                         at.offset(Field::secondAdjust), at.offset(Field::lcdAdjust, 0),
                                         at.offset(Field::lcdAdjust, 1), before.size() - 1};
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (before[i] != after[i]) changed.insert(i);
    // Every changed byte must be one of the tuned ones, and the next three checks show that at
    // least three fields did change.
    for (const std::size_t i : changed) EXPECT_TRUE(tuned.count(i)) << type << ": byte 0x" << std::hex << i;
    EXPECT_TRUE(changed.count(at.offset(Field::secondAdjust))) << type;
    EXPECT_TRUE(changed.count(at.offset(Field::synthContrast))) << type;
    EXPECT_TRUE(changed.count(at.offset(Field::lcdAdjust, 0))) << type;

    // What the pager took comes back on the next read.
    ASSERT_EQ(link.read(), Result::Ok);
    // A fresh ServiceAdjust built from the codeplug after the new read holds the same values that
    // were sent.
    EXPECT_EQ(ServiceAdjust(codeplug).values(), adjust.values()) << type;
  }
}

}  // namespace
}  // namespace kpps

// Rules the main window runs through the editor model: the page set of a
// codeplug, Set To Defaults with its password reminder, and the serial
// number that only ever comes from a pager.
#include <gtest/gtest.h>

#include <memory>

#include "codec/codec.h"
#include "editor/code_rules.h"
#include "editor/page_indexes.h"
#include "editor/page_set.h"
#include "editor_test_support.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

using test::EditorFixture;

// The factory codeplug of a pager type with code 1 set, encoded into its image.
void encodeFactoryCodeplug(Codeplug& codeplug, int type, int modelCode) {
  // The type is set twice, once through the image's setter and once in the header byte at
  // head::kPagerType. The two version bytes come from kOwnVersionBytes, so the image carries this
  // program's own version.
  codeplug.image.setPagerType(type);
  codeplug.image.at(head::kPagerType) = Byte(type);
  codeplug.image.at(head::kVersion) = kOwnVersionBytes[0];
  codeplug.image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  // The defaults are loaded before the overrides below, so the frequency, model code and code 1
  // values replace the type's defaults rather than being replaced by them.
  loadDefaultSettings(codeplug, type);
  codeplug.store.setText(Setting::frequency, "152.84000");
  codeplug.store.set(Setting::modelCode, modelCode);
  codeplug.store.setText(Setting::code01, "0001000");
  codeplug.store.setText(Setting::function01, "AAAA");
  codeplug.store.set(Setting::codeType01, 0);
  // An ASSERT inside a void helper returns only from the helper. A failed encode marks the test
  // failed, but the caller's SetUp still goes on to showCodeplug.
  ASSERT_EQ(encodeImage(codeplug), 0);
}

// Each case pairs a pager type and the two model bits of byte 0x03c with the PageSet that
// pageSetFor must return for that image alone.
TEST(EditorPageSet, CodeGroupsOfTheImageChooseThePages) {
  struct Case {
    int type;
    int modelBits;  // bits 6-7 of the display flags byte
    PageSet expected;
  };
  // For type 177, bits 3 give {13, {}} and bits 2 give {10, {3, 4, 8}}. Bits 1 and 0 give the same
  // set. Types 33 and kNoPagerType give {8, {}} whatever the bits.
  const Case cases[] = {
      {177, 3, {13, {}}},
      {177, 2, {10, {3, 4, 8}}},
      {177, 1, {9, {2, 3, 4, 8}}},  // 1 reads as 0
      {177, 0, {9, {2, 3, 4, 8}}},
      {152, 3, {13, {}}},
      {145, 2, {10, {3, 4, 8}}},
      {33, 3, {8, {}}},  // older types show no code groups
      {kNoPagerType, 3, {8, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " bits " << c.modelBits);
    CodeplugImage image;
    image.setPagerType(c.type);
    // The bits are shifted into the top two places, and the low flags are filled with 0x15. For
    // example, bits 2 give 0x80 | 0x15 = 0x95, and only the 0x80 part may change the pages.
    image.at(0x03c) = Byte(c.modelBits << 6 | 0x15);  // the other display flags do not count
    EXPECT_EQ(pageSetFor(image), c.expected);
  }
}

class EditorSetToDefaults : public EditorFixture {
 protected:
  void SetUp() override {
    // Every test starts from type 177 with model code 3, encoded into the image and then shown, so
    // the editor's store and pages hold the image's values.
    encodeFactoryCodeplug(codeplug, 177, 3);
    editor.showCodeplug();
  }
};

TEST_F(EditorSetToDefaults, ImageValuesComeBackAndDecoderParametersStay) {
  // A separate copy is decoded so the test knows what the image holds without going through the
  // editor.
  const auto fromImage = std::make_unique<Codeplug>(codeplug);
  ASSERT_EQ(decodeImage(*fromImage), 0);
  const std::string imageCode = fromImage->store.text(Setting::code01);
  // This guards that the edit below really changes code 1; otherwise the restore could not be
  // seen.
  ASSERT_NE(imageCode, "0004711");
  store.setText(Setting::code01, "0004711");
  // This flips rfOffQc between 0 and 1. It is a decoder parameter, which Set To Defaults must
  // leave as edited rather than reload from the image.
  store.set(Setting::rfOffQc, 1 - store.get(Setting::rfOffQc));
  const int decoderValue = store.get(Setting::rfOffQc);
  // lastStoreResult is preset to Stopped so the later check shows that setToDefaults itself sets
  // it to Ok.
  editor.context().lastStoreResult = Result::Stopped;

  EXPECT_EQ(editor.setToDefaults(0), Result::Ok);
  // On page 0 there is exactly one confirmation, -95, and no reminder box.
  EXPECT_EQ(op.confirmations, std::vector<int>{-95});
  EXPECT_TRUE(op.boxes.empty());
  EXPECT_EQ(store.text(Setting::code01), imageCode);
  EXPECT_EQ(view.text("ed_code01"), imageCode);  // and the pages show it
  EXPECT_EQ(store.get(Setting::rfOffQc), decoderValue);
  EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);
}

TEST_F(EditorSetToDefaults, NoLeavesEverything) {
  store.setText(Setting::code01, "0004711");
  // With the answer No, setToDefaults returns Stopped before touching the store.
  op.answer = kAnswerNo;
  EXPECT_EQ(editor.setToDefaults(0), Result::Stopped);
  EXPECT_EQ(store.text(Setting::code01), "0004711");
}

TEST_F(EditorSetToDefaults, ImageThatDoesNotDecodeLeavesTheCodeplug) {
  store.setText(Setting::code01, "0004711");
  // Type 7 has no layout, so decoding fails with -30. That code is both returned and shown as a
  // message, and the edited store survives.
  codeplug.image.setPagerType(7);  // no layout has it
  EXPECT_EQ(editor.setToDefaults(0), -30);
  EXPECT_EQ(op.messages, std::vector<int>{-30});
  EXPECT_EQ(store.text(Setting::code01), "0004711");
}

TEST_F(EditorSetToDefaults, PasswordPageAtMaximumSecurityRemindsFirst) {
  struct Case {
    int page;
    int securityLevel;
    bool reminded;
  };
  // Only the password page at security level 1 reminds. Level 0 and another page do not.
  for (const Case c : {Case{kPasswordPage, 1, true}, Case{kPasswordPage, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " level " << c.securityLevel);
    op.boxes.clear();
    // The answer is No, yet the reminder box is still recorded, which shows that the reminder
    // comes before the confirmation can stop the operation.
    op.answer = kAnswerNo;
    store.set(Setting::securityLevel, c.securityLevel);
    editor.setToDefaults(c.page);
    ASSERT_EQ(op.boxes.size(), c.reminded ? 1u : 0u);
    if (c.reminded) {
      EXPECT_EQ(op.boxes[0].caption, "successfully");
      EXPECT_EQ(op.boxes[0].text, "Please record your password.\nPress OK button to continue");
      EXPECT_EQ(op.boxes[0].icon, MessageIcon::Information);
    }
    // Write Pager reminds alike.
    op.boxes.clear();
    // remindToRecordPassword applies the same page and level rule on its own.
    editor.remindToRecordPassword(c.page);
    EXPECT_EQ(op.boxes.size(), c.reminded ? 1u : 0u);
  }
}

class EditorSerialNumber : public EditorFixture {};

TEST_F(EditorSerialNumber, OnlyEverComesFromThePager) {
  // The field is enabled first so the test can see that loading disables it.
  view.setEnabled("ed_serialNumber", true);
  load(177);
  EXPECT_FALSE(view.enabled("ed_serialNumber"));
  // After it is enabled again, editing a code disables it too.
  view.setEnabled("ed_serialNumber", true);
  setCode(1, "0001234");
  typeInto("ed_code01", "0001235");
  EXPECT_FALSE(view.enabled("ed_serialNumber"));
}

}  // namespace
}  // namespace kpps

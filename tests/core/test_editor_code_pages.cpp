/*
 * Drives the code pages of the editor through the shared fixture: load() picks a pager type,
 * setCode() and direct store writes prepare the settings, and the pages, view and op members show
 * what the operator would see. Each test calls one page routine (show, enter a field, store by
 * typing, verify, advance) and then checks the settings store and the view text separately. The
 * two can differ, for example a masked flag shown as '.' while the store holds N. Messages shown
 * to the operator collect in op.messages, and answers to confirmations come from op.answer, so a
 * test clears or sets them before the call it checks.
 */
#include <gtest/gtest.h>

#include "editor/code_rules.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

using test::EditorFixture;
using Messages = std::vector<int>;

class EditorCodePages : public EditorFixture {};

// A code below the lowest accepted value is kept as typed, left-aligned and padded with spaces to
// seven characters, and typing only returns the error. The message appears when the page is
// verified, and that verification also leaves lastStoreResult at Stopped. A valid value is
// zero-padded: 8 becomes 0000008 in both store and view.
TEST_F(EditorCodePages, CodeIsKeptAsTypedAndRejectedAtVerification) {
  load(177);
  EXPECT_EQ(typeInto("ed_code01", "7"), Result::InvalidCode);
  EXPECT_EQ(code(1), "7      ");
  EXPECT_TRUE(op.messages.empty());  // a store never shows a message
  EXPECT_EQ(pages.verifyCodePages(), Result::InvalidCode);
  EXPECT_EQ(op.messages, Messages{Result::InvalidCode});
  EXPECT_EQ(editor.context().lastStoreResult, Result::Stopped);

  EXPECT_EQ(typeInto("ed_code01", "8"), 0);
  EXPECT_EQ(code(1), "0000008");
  EXPECT_EQ(view.text("ed_code01"), "0000008");
}

// A blank code is shown as the NONE placeholder, and its row's function field is disabled.
// Entering the field clears the placeholder so the operator types into an empty box. Storing an
// empty code writes seven spaces, shows NONE again, resets the row's on/off-duty and fix-alert
// flags to NNNN and disables its priority.
TEST_F(EditorCodePages, NonePlaceholderIsClearedOnEntryAndBlankCodeClearsDutyAndFixAlert) {
  load(177);
  setCode(1, "0000100");
  store.setText(Setting::onOffDuty01, "YYYY");
  store.setText(Setting::fixAlert01, "YYNN");
  pages.showCodePages(0);
  EXPECT_EQ(view.text("ed_code02"), "NONE   ");
  EXPECT_FALSE(view.enabled("ed_function02"));
  EXPECT_TRUE(view.enabled("ed_function01"));

  pages.enterCodePageField(fieldIdOf("ed_code02"));
  EXPECT_EQ(view.text("ed_code02"), "");

  EXPECT_EQ(typeInto("ed_code01", ""), 0);
  EXPECT_EQ(code(1), "       ");
  EXPECT_EQ(view.text("ed_code01"), "NONE   ");
  EXPECT_EQ(store.text(Setting::onOffDuty01), "NNNN");
  EXPECT_EQ(store.text(Setting::fixAlert01), "NNNN");
  EXPECT_FALSE(view.enabled("ed_priority01"));
}

// The X in the second source is the inactive position: in the code field's view the priority shows
// it as '.', and the store already holds N there. Entering the priority field itself shows the
// stored YNYY unmasked.
TEST_F(EditorCodePages, PriorityIsMaskedExceptWhileEdited) {
  load(177);
  setCode(1, "0000100", kIndividual, "AXAA");
  store.setText(Setting::priority01, "YYYY");
  pages.enterCodePageField(fieldIdOf("ed_code01"));
  EXPECT_EQ(view.text("ed_priority01"), "Y.YY");
  pages.enterCodePageField(fieldIdOf("ed_priority01"));
  EXPECT_EQ(view.text("ed_priority01"), "YNYY");
  EXPECT_EQ(store.text(Setting::priority01), "YNYY");
  // Codes 9 to 16 show the raw value only while edited, whatever their type.
  setCode(9, "0000900", kIndividual, "XAAA");
  store.setText(Setting::priority09, "YYYY");
  pages.showCodePages(0);
  // Code 9's first source is X, so its first priority flag shows as '.' once the page is shown and
  // the row is not being edited.
  EXPECT_EQ(view.text("ed_priority09"), ".YYY");
}

// With newAlertMenu on, a Mail Drop code shows its priority raw and masks its history, while an
// individual code masks priority and shows history raw. In both rows the X source gives the '.' in
// Y.YY.
TEST_F(EditorCodePages, MailDropShowsRawPriorityAndMaskedHistory) {
  load(177);
  store.set(Setting::newAlertMenu, 1);  // keeps the Mail Drop priority
  setCode(1, "0000100", kMailDrop, "AXAA");
  setCode(2, "0000200", kIndividual, "AXAA");
  for (Setting s : {Setting::priority01, Setting::history01, Setting::priority02, Setting::history02})
    store.setText(s, "YYYY");
  pages.showCodePages(0);
  EXPECT_EQ(view.text("ed_priority01"), "YNYY");
  EXPECT_EQ(view.text("ed_history01"), "Y.YY");
  EXPECT_EQ(view.text("ed_priority02"), "Y.YY");
  EXPECT_EQ(view.text("ed_history02"), "YNYY");
}

// Entering a code field normalises that row's priority and history flags by pager type, code type
// and newAlertMenu. Type 33 Mail Drop clears priority to NNNN and keeps history, and type 33
// individual does the reverse. On type 177 a Mail Drop code keeps its priority only when
// newAlertMenu is 1.
TEST_F(EditorCodePages, FlagNormalisationByPagerType) {
  struct Case {
    int type;
    int newAlertMenu;
    int codeType;
    const char* priority;
    const char* history;
  };
  for (const Case& c : {Case{33, 0, kMailDrop, "NNNN", "YYYY"}, Case{33, 0, kIndividual, "YYYY", "NNNN"},
                        Case{35, 0, kGroup, "YYYY", "YYYY"}, Case{177, 1, kMailDrop, "YYYY", "YYYY"},
                        Case{177, 0, kMailDrop, "NNNN", "YYYY"}, Case{177, 1, kGroup, "YYYY", "NNNN"}}) {
    load(c.type);
    store.set(Setting::newAlertMenu, c.newAlertMenu);
    setCode(3, "0000300", c.codeType);
    store.setText(Setting::priority03, "YYYY");
    store.setText(Setting::history03, "YYYY");
    // Entering the field, not storing it, is what applies the flag rules in each case.
    pages.enterCodePageField(fieldIdOf("ed_code03"));
    EXPECT_EQ(store.text(Setting::priority03), c.priority) << c.type << " " << c.codeType;
    EXPECT_EQ(store.text(Setting::history03), c.history) << c.type << " " << c.codeType;
  }
}

// Typed selectors are stored and shown in two-character form: 5 is padded to 05, 40 is capped at
// 32, and both 0 and an empty box become NO.
TEST_F(EditorCodePages, KeySelectorsAreNormalisedWhenStored) {
  load(177);
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"5", "05"}, Case{"40", "32"}, Case{"0", "NO"}, Case{"", "NO"}, Case{"12", "12"}}) {
    typeInto("ed_Decryptkey01A", c.typed);
    EXPECT_EQ(view.text("ed_Decryptkey01A"), c.shown) << c.typed;
    EXPECT_EQ(store.text(Setting::Decryptkey01A), c.shown) << c.typed;
  }
  // Text that is no number is not stored; the stored value comes back.
  typeInto("ed_Decryptkey01A", ".");
  // The 12 here is the value left by the last loop case.
  EXPECT_EQ(store.text(Setting::Decryptkey01A), "12");
  EXPECT_EQ(view.text("ed_Decryptkey01A"), "12");
  // Entering a selector that shows "NO" empties it for typing.
  store.setText(Setting::Decryptkey02A, "NO");
  pages.enterCodePageField(fieldIdOf("ed_Decryptkey02A"));
  EXPECT_EQ(view.text("ed_Decryptkey02A"), "");
}

// Typing TNAA puts T and N in sources A and B. On type 177 their key selectors become NO, while C
// and D, still A sources, keep 07 and 08, in the store and in the view.
TEST_F(EditorCodePages, ToneAndNumericSourcesLoseTheirKeySelectorsOnSecureTypes) {
  load(177);
  setCode(3, "0000300");
  // Selector s of code 3 gets 0 followed by s + 4, so selectors A to D hold 05, 06, 07 and 08.
  for (int s = 1; s <= 4; ++s) store.setText(keySelectorSetting(3, s), "0" + std::to_string(s + 4));
  typeInto("ed_function03", "TNAA");
  EXPECT_EQ(store.text(Setting::Decryptkey03A), "NO");
  EXPECT_EQ(store.text(Setting::Decryptkey03B), "NO");
  EXPECT_EQ(store.text(Setting::Decryptkey03C), "07");
  EXPECT_EQ(store.text(Setting::Decryptkey03D), "08");
  EXPECT_EQ(view.text("ed_Decryptkey03A"), "NO");
  EXPECT_EQ(view.text("ed_Decryptkey03C"), "07");
}

// Codes 3 and 12 share an address, and the duplicate is reported as -53 on both types, even on
// type 33, whose rows past code 4 are not shown.
TEST_F(EditorCodePages, DuplicateCodesCountOnHiddenRowsAndPages) {
  for (int type : {33, 145}) {
    load(type);
    // Cleared for each type so the check sees only this verification's message.
    op.messages.clear();
    setCode(3, "0000123");
    setCode(12, "0000123");
    EXPECT_EQ(pages.verifyCodePages(), -53) << type;
    EXPECT_EQ(op.messages, Messages{-53}) << type;
  }
  // The time-update capcode takes part on secure types.
  load(177);
  op.messages.clear();
  setCode(1, "0000123");
  // Code 1 and the time-update capcode hold the same value, which verification counts as a
  // duplicate on type 177.
  store.setText(Setting::TimeUpdateCapcode, "0000123");
  EXPECT_EQ(pages.verifyCodePages(), -53);
}

// Codes 8, 16 and 24 all leave remainder 0 when divided by 8, and they pass without any
// confirmation, returning kAnswerYes. Codes 1, 2 and 3 leave three different remainders, so the
// -37 confirmation is asked and the operator's No is returned.
TEST_F(EditorCodePages, FrameWarningAboveTwoFrames) {
  load(33);
  setCode(1, "0000008");
  setCode(2, "0000016");
  setCode(3, "0000024");
  EXPECT_EQ(pages.countFramesAndWarn(), kAnswerYes);
  EXPECT_TRUE(op.confirmations.empty());

  setCode(1, "0000001");
  setCode(2, "0000002");
  setCode(3, "0000003");
  // The answer the fixture gives to the next confirmation.
  op.answer = kAnswerNo;
  EXPECT_EQ(pages.countFramesAndWarn(), kAnswerNo);
  EXPECT_EQ(op.confirmations, Messages{-37});
}

// advanceSequentialCodes adds its step to individual codes only, so group code 2 stays at 10 while
// codes 1 and 9 move by 3. The copy of code 1 under view::kCode1Copy follows as well.
TEST_F(EditorCodePages, SequentialAdvanceMovesIndividualCodesOnly) {
  load(177);
  setCode(1, "0000010", kIndividual);
  setCode(2, "0000010", kGroup);
  setCode(9, "0000090", kIndividual);
  pages.advanceSequentialCodes(3);
  EXPECT_EQ(code(1), "0000013");
  EXPECT_EQ(code(2), "0000010");
  EXPECT_EQ(code(9), "0000093");
  EXPECT_EQ(view.text("ed_code01"), "0000013");
  EXPECT_EQ(view.text(view::kCode1Copy), "0000013");
  pages.advanceSequentialCodes(3);
  EXPECT_EQ(code(1), "0000016");

  store.set(Setting::noSequentialInc, 3);
  store.setText(Setting::ICN, "ICN12345");
  // advanceAfterSequentialWrite takes its step from noSequentialInc (3 here, so 16 becomes 19) and
  // also raises the inventory number by one.
  editor.advanceAfterSequentialWrite();
  EXPECT_EQ(code(1), "0000019");
  EXPECT_EQ(store.text(Setting::ICN), "ICN12346");

  // Past the largest address the code stays invalid rather than wrapping.
  setCode(1, "9999998");
  // 9999998 + 8 would be 10000006, which no longer fits seven digits; the result is 9999999.
  pages.advanceSequentialCodes(8);
  EXPECT_EQ(code(1), "9999999");

  store.setText(Setting::ICN, "AB99");
  // AB99 plus one carries into the letter B, which is replaced, so the length stays four and the
  // result is A100, in store and view.
  pages.advanceInventoryNumber();
  EXPECT_EQ(store.text(Setting::ICN), "A100");
  EXPECT_EQ(view.text("ed_ICN"), "A100");
}

// On type 33 a Mail Drop code with a tone first source stops verification with -70 and sets
// lastStoreResult to Stopped.
TEST_F(EditorCodePages, MailDropWithToneSourceIsRefused) {
  load(33);
  setCode(1, "0000100", kMailDrop, "TAAA");
  EXPECT_EQ(pages.verifyCodePages(), Result::Stopped);
  EXPECT_EQ(op.messages, Messages{-70});
  EXPECT_EQ(editor.context().lastStoreResult, Result::Stopped);
}

// The bad address makes verification return InvalidCode, yet the option resets listed below are
// still applied. The last two checks show the vibrator and alert tune values left after this pass
// with deafPager set.
TEST_F(EditorCodePages, VerificationResetsPersistWhenACodeFails) {
  load(33);
  for (Setting s : {Setting::duplication, Setting::personalMessageNotebook, Setting::sourceIndependentDuplication,
                    Setting::sequentialLockoutPeriod, Setting::showMemFull, Setting::maildropMessageNotebook})
    store.set(s, 1);
  store.set(Setting::deafPager, 1);
  store.set(Setting::manualAlertReset, 1);
  store.set(Setting::userSelectableAlerts, 1);
  setCode(1, "0000005", kMailDrop);  // present but not a valid address
  EXPECT_EQ(pages.verifyCodePages(), Result::InvalidCode);
  for (Setting s : {Setting::duplication, Setting::personalMessageNotebook, Setting::sourceIndependentDuplication,
                    Setting::sequentialLockoutPeriod, Setting::showMemFull, Setting::manualAlertReset,
                    Setting::userSelectableAlerts})
    EXPECT_EQ(store.get(s), 0) << settingInfo(s).name;
  EXPECT_EQ(store.get(Setting::maildropMessageNotebook), 1);  // a Mail Drop code is present
  EXPECT_EQ(store.get(Setting::vibrator), 1);
  EXPECT_EQ(store.text(Setting::pleasingAlertTune), "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9");
}

// With only A sources there is no numeric source, so verification clears retainErroredNumeric,
// and, as no Mail Drop code exists, the Mail Drop notebook too. With an N in the second source
// (ANAA) the numeric option is kept and lastStoreResult is Ok.
TEST_F(EditorCodePages, NumericRetentionNeedsANumericSource) {
  load(33);
  setCode(1, "0000100", kIndividual, "AAAA");
  store.set(Setting::retainErroredNumeric, 1);
  store.set(Setting::maildropMessageNotebook, 1);
  EXPECT_EQ(pages.verifyCodePages(), Result::Ok);
  EXPECT_EQ(store.get(Setting::retainErroredNumeric), 0);
  EXPECT_EQ(store.get(Setting::maildropMessageNotebook), 0);
  store.set(Setting::retainErroredNumeric, 1);
  setCode(1, "0000100", kIndividual, "ANAA");
  EXPECT_EQ(pages.verifyCodePages(), Result::Ok);
  EXPECT_EQ(store.get(Setting::retainErroredNumeric), 1);
  EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);
}

// setFrequencyCheck installs a callback that verification runs, and the callback's -104 becomes
// the verification result. Once a Mail Drop code with a tone source stops an earlier step, the
// callback is not run again, so the count stays 1.
TEST_F(EditorCodePages, FrequencyCheckEndsVerification) {
  load(33);
  setCode(1, "0000100");
  int checks = 0;
  pages.setFrequencyCheck([&checks] {
    ++checks;
    return -104;
  });
  EXPECT_EQ(pages.verifyCodePages(), -104);
  EXPECT_EQ(checks, 1);
  setCode(1, "0000100", kMailDrop, "TAAA");
  EXPECT_EQ(pages.verifyCodePages(), Result::Stopped);
  EXPECT_EQ(checks, 1);  // not reached after a failed step
}

// With 32K memory and a personal size code of 32, the personal part is shown as '  32K' and Mail
// Drop as ' None'. A Mail Drop code then stops verification with -76.
TEST_F(EditorCodePages, FullPersonalMemoryRefusesMailDrop) {
  load(145);
  store.set(Setting::memorySizeKB, 32);
  store.set(Setting::maildropMemory, 1);
  store.set(Setting::personalMemorySizeCode, 32);
  setCode(1, "0000100", kIndividual);
  setCode(5, "0000500", kMailDrop);
  pages.showCodePages(0);
  EXPECT_EQ(view.text(view::kPersonalMemory), "  32K");
  EXPECT_EQ(view.text(view::kMaildropMemory), " None");
  EXPECT_EQ(pages.verifyCodePages(), Result::Stopped);
  EXPECT_EQ(op.messages, Messages{-76});
}

// Each case sets the total memory, whether Mail Drop memory is on and the personal size code, then
// checks the two texts that showCodePages writes. The size code is not the shown size: on 32K,
// code 7 shows 10K. Type 32 shows no personal memory text at all.
TEST_F(EditorCodePages, MemorySplitTexts) {
  struct Case {
    int memory, maildrop, sizeCode;
    const char* personal;
    const char* mail;
  };
  for (const Case& c : {Case{32, 1, 21, "21.5K", "10.5K"}, Case{32, 1, 7, "  10K", "  22K"},
                        Case{8, 0, 8, "7.5K", "None"}, Case{8, 1, 6, "  5K", "2.5K"},
                        Case{32, 0, 3, "  3K", "4.5K"}}) {
    load(145);
    store.set(Setting::memorySizeKB, c.memory);
    store.set(Setting::maildropMemory, c.maildrop);
    store.set(Setting::personalMemorySizeCode, c.sizeCode);
    pages.showCodePages(0);
    EXPECT_EQ(view.text(view::kPersonalMemory), c.personal) << c.sizeCode;
    EXPECT_EQ(view.text(view::kMaildropMemory), c.mail) << c.sizeCode;
  }
  load(32);
  pages.showCodePages(0);
  EXPECT_EQ(view.text(view::kPersonalMemory), "");
}

// Type 35's code-two type list offers only Mail Drop. Choosing it stores kMailDrop and clears the
// priority to NNNN, and later typing YYYY into that priority is not stored.
TEST_F(EditorCodePages, Type35CodeTwoIsAlwaysMailDrop) {
  load(35);
  EXPECT_EQ(view.at("cb_codeType02").items, (std::vector<std::string>{"Mail Drop"}));
  setCode(2, "0000200", kIndividual);
  store.setText(Setting::priority02, "YYYY");
  choose("cb_codeType02", 0);
  EXPECT_EQ(store.get(Setting::codeType02), kMailDrop);
  EXPECT_EQ(store.text(Setting::priority02), "NNNN");
  typeInto("ed_priority02", "YYYY");
  EXPECT_EQ(store.text(Setting::priority02), "NNNN");
}

TEST_F(EditorCodePages, IdeographicMixing) {
  struct Case {
    int language;
    const char* functions;
    int result;
    int numericCanned;
  };
  for (const Case& c : {Case{1, "IAAA", Result::Stopped, 5}, Case{1, "INXX", Result::Ok, 1}, Case{2, "INXX", Result::Ok, 2},
                        Case{1, "ANXX", Result::Ok, 0}}) {
    load(33);
    op.messages.clear();
    codeplug.pager.firmwareFlags.set(Firmware::R0101);
    store.set(Setting::ideoLanguage, c.language);
    store.set(Setting::ideoNumericCanned, 5);
    setCode(1, "0000100", kIndividual, c.functions);
    EXPECT_EQ(pages.verifyCodePages(), c.result) << c.functions;
    EXPECT_EQ(op.messages, c.result == Result::Stopped ? Messages{-68} : Messages{}) << c.functions;
    EXPECT_EQ(store.get(Setting::ideoNumericCanned), c.numericCanned) << c.functions;
  }
}

}  // namespace
}  // namespace kpps

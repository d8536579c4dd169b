/*
 * Checks which code-page controls showCodePages and refreshCodePageStates enable, show or fill,
 * depending on the editor lock, the pager type, general options and the codes themselves. Each
 * test prepares settings through the fixture, calls one of the two routines and reads the view's
 * enabled, visible, text and selection state. A few tests then store a control back to check the
 * setting written.
 */
#include <gtest/gtest.h>

#include "editor/code_rules.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

using test::EditorFixture;

class EditorCodeStates : public EditorFixture {};

// While editorLock is set, showing the page leaves a disabled row disabled. Once the lock is
// cleared, refreshCodePageStates enables code 1's function and type controls, but code 2, still
// blank, stays off.
TEST_F(EditorCodeStates, EditorLockNeverEnablesARow) {
  load(33);
  setCode(1, "0000100");
  editor.context().editorLock = true;
  view.setEnabled("ed_function01", false);
  pages.showCodePages(0);
  EXPECT_FALSE(view.enabled("ed_function01"));
  editor.context().editorLock = false;
  pages.refreshCodePageStates();
  EXPECT_TRUE(view.enabled("ed_function01"));
  EXPECT_TRUE(view.enabled("cb_codeType01"));
  EXPECT_FALSE(view.enabled("ed_function02"));  // still blank
}

// History is enabled only for a Mail Drop code with Mail Drop memory on, and even then not on
// types 32 or 35.
TEST_F(EditorCodeStates, HistoryNeedsMailDropMemoryAndType) {
  struct Case {
    int type, codeType, maildropMemory;
    bool enabled;
  };
  for (const Case& c : {Case{33, kMailDrop, 1, true}, Case{33, kMailDrop, 0, false}, Case{33, kGroup, 1, false},
                        Case{32, kMailDrop, 1, false}, Case{35, kMailDrop, 1, false}}) {
    load(c.type);
    store.set(Setting::maildropMemory, c.maildropMemory);
    setCode(1, "0000100", c.codeType);
    pages.showCodePages(0);
    EXPECT_EQ(view.enabled("ed_history01"), c.enabled) << c.type << " " << c.codeType;
  }
}

// With onOffDuty and newAlertMenu off, priority is enabled but the on/off-duty, crescendo and
// fourth alert pattern columns are not. Turning both options on enables on/off-duty and the alert
// pattern.
TEST_F(EditorCodeStates, GeneralOptionsSwitchTheExtraColumns) {
  load(177);
  setCode(1, "0000100");
  store.set(Setting::onOffDuty, 0);
  store.set(Setting::newAlertMenu, 0);
  pages.showCodePages(0);
  EXPECT_TRUE(view.enabled("ed_priority01"));
  EXPECT_FALSE(view.enabled("ed_onOffDuty01"));
  EXPECT_FALSE(view.enabled("ed_crescendo01"));
  EXPECT_FALSE(view.enabled("cb_alertPattern01_4"));

  store.set(Setting::onOffDuty, 1);
  store.set(Setting::newAlertMenu, 1);
  pages.showCodePages(0);
  EXPECT_TRUE(view.enabled("ed_onOffDuty01"));
  EXPECT_TRUE(view.enabled("cb_alertPattern01_4"));
}

// Without home ID support, OutOfRangeSource is hidden, its value 3 is reset to 0, and page 2's
// functions heading lists T,N,A,X. With support the heading gains H. supportlongalert shows the
// long-alert checks, and supportrtcupdate shows the time-update capcode.
TEST_F(EditorCodeStates, OptionDependentLayouts) {
  load(177);
  store.set(Setting::OutOfRangeSource, 3);
  store.set(Setting::supporthomeid, 0);
  store.set(Setting::supportlongalert, 1);
  pages.showCodePages(0);
  EXPECT_EQ(view.at(view::pageLabel(view::kFunctionsHeading, 2)).caption, "Functions (T,N,A,X)");
  EXPECT_FALSE(view.visible("cb_OutOfRangeSource"));
  EXPECT_EQ(store.get(Setting::OutOfRangeSource), 0);
  EXPECT_TRUE(view.visible(view::longAlertCheck(16)));
  EXPECT_FALSE(view.visible("ed_TimeUpdateCapcode"));

  store.set(Setting::supporthomeid, 1);
  store.set(Setting::supportrtcupdate, 1);
  store.set(Setting::supportlongalert, 0);
  pages.showCodePages(0);
  EXPECT_EQ(view.at(view::pageLabel(view::kFunctionsHeading, 2)).caption, "Functions (T,N,A,X,H)");
  EXPECT_TRUE(view.visible("cb_OutOfRangeSource"));
  EXPECT_TRUE(view.enabled("cb_OutOfRangeSource"));
  EXPECT_TRUE(view.visible("ed_TimeUpdateCapcode"));
  EXPECT_FALSE(view.visible(view::longAlertCheck(1)));
}

// showMemFull keeps its value while hidden: with only a Mail Drop code the control is hidden, and
// once a group code is added it shows again with item 1 selected.
TEST_F(EditorCodeStates, PersonalCodeControlsFollowThePersonalCodes) {
  load(33);
  store.set(Setting::showMemFull, 1);
  setCode(1, "0000100", kMailDrop);
  pages.showCodePages(0);
  EXPECT_FALSE(view.visible("cb_showMemFull"));
  setCode(2, "0000200", kGroup);
  pages.showCodePages(0);
  EXPECT_TRUE(view.visible("cb_showMemFull"));
  EXPECT_EQ(view.selected("cb_showMemFull"), 1);
}

// Code 16's crescendo, alert pattern and long-alert values are shown on type 177. Storing the
// long-alert check or choosing an alert mode writes the row's setting.
TEST_F(EditorCodeStates, ExtraColumnsAreWrittenOnSixteenCodePagers) {
  load(177);
  setCode(16, "0001600");
  store.setText(Setting::crescendo16, "YNYN");
  store.set(Setting::alertPattern16_3, 9);
  store.set(Setting::Long_Alert_Capcode16, 1);
  pages.showCodePages(0);
  EXPECT_EQ(view.text("ed_crescendo16"), "YNYN");
  EXPECT_EQ(view.selected("cb_alertPattern16_3"), 9);
  EXPECT_TRUE(view.checked(view::longAlertCheck(16)));

  view.setChecked(view::longAlertCheck(16), false);
  // storeCodePageField reads the check box as the view holds it, so the cleared check stores 0.
  pages.storeCodePageField(fieldIdOf("ck_Long_Alert_Capcode16"));
  EXPECT_EQ(store.get(Setting::Long_Alert_Capcode16), 0);
  choose("cb_alertMode16_2", 5);
  EXPECT_EQ(store.get(Setting::alertMode16_2), 5);
}

}  // namespace
}  // namespace kpps

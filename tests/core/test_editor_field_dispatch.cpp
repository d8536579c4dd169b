/*
 * Tests how the editor's field dispatcher routes enter, exit, change and click events to the page
 * handler registered for the active page, and how commitAndValidate stores the current field and
 * then runs page checks in a fixed order. RecordingPage appends each call to one shared log, so a
 * test can compare the exact sequence of calls across several pages. The fixture registers
 * recorders for pages 5 to 12, loads model 33, gives code 1 a value and shows the pages from page
 * 0 before each test. Page moves are checked against a visibility array in which pages 2 to 4, 8,
 * 13 and 14 are hidden.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/code_rules.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

using test::EditorFixture;

// Records what the dispatcher asks of a page.
struct RecordingPage : PageHandler {
  int page;
  std::vector<std::string>* log;
  // Returned by verify; a test sets it to a failing value to see where the chain stops.
  int verifyResult = Result::Ok;
  RecordingPage(int p, std::vector<std::string>* l) : page(p), log(l) {}

  void enterField(int id, ControlClass) override { log->push_back("enter " + std::to_string(id)); }
  int storeField(int id) override {
    log->push_back("store " + std::to_string(id));
    // Every store reports 0, so only the verify results can stop a chain.
    return 0;
  }
  int verify() override {
    log->push_back("verify " + std::to_string(page));
    return verifyResult;
  }
};

class EditorFieldDispatch : public EditorFixture {
 protected:
  std::vector<std::string> log;
  // Pages 5 and 6 share one recorder, as do pages 7 and 8, so the log names the recorder's page (5
  // or 7) rather than the page that was registered.
  RecordingPage prompts{5, &log}, sources{7, &log}, alert{9, &log}, password{10, &log}, features{11, &log},
      moreFeatures{12, &log};
  // Bound while the fixture is built; this works because the base EditorFixture, and with it
  // editor, is constructed before this member.
  FieldDispatcher& dispatch = editor.dispatcher();

  void SetUp() override {
    editor.setPageHandler(5, &prompts);
    editor.setPageHandler(6, &prompts);
    editor.setPageHandler(7, &sources);
    editor.setPageHandler(8, &sources);
    editor.setPageHandler(9, &alert);
    editor.setPageHandler(10, &password);
    editor.setPageHandler(11, &features);
    editor.setPageHandler(12, &moreFeatures);
    load(33);
    // With this code stored, the Code page check passes, so the Ok chain in the verify test
    // reaches the later pages.
    setCode(1, "0000100");
    pages.showCodePages(0);
  }
};

TEST_F(EditorFieldDispatch, CommitStoresTheTypedFieldBeforeTheChecks) {
  dispatch.setActivePage(1);
  dispatch.onEnter(fieldIdOf("ed_code01"), ControlClass::Edit);
  view.setText("ed_code01", "5");  // typed, the field not yet left
  // The typed "5" is stored before the check runs, padded to seven characters, then rejected with
  // one InvalidCode message.
  EXPECT_EQ(dispatch.commitAndValidate(fieldIdOf("ed_code01")), Result::InvalidCode);
  EXPECT_EQ(code(1), "5      ");
  EXPECT_EQ(op.messages, std::vector<int>{Result::InvalidCode});
  EXPECT_TRUE(log.empty());  // the chain stopped at the Code pages
}

TEST_F(EditorFieldDispatch, VerifyChainRunsInOrderAndStopsAtTheFirstFailure) {
  dispatch.setActivePage(1);
  EXPECT_EQ(dispatch.commitAndValidate(fieldIdOf("ed_code01")), Result::Ok);
  // Prompt, alert, password and the two feature pages are checked in that order; the source pages
  // are not part of the chain.
  EXPECT_EQ(log, (std::vector<std::string>{"verify 5", "verify 9", "verify 10", "verify 11", "verify 12"}));
  log.clear();
  password.verifyResult = -3;
  // A failing verify result is passed back unchanged, and no page after it is checked.
  EXPECT_EQ(dispatch.commitAndValidate(fieldIdOf("ed_code01")), -3);
  EXPECT_EQ(log, (std::vector<std::string>{"verify 5", "verify 9", "verify 10"}));
}

TEST_F(EditorFieldDispatch, CommitOnThePromptPagesSkipsTheLanguageList) {
  dispatch.setActivePage(5);
  // Field 35 is not stored, so the log begins with the verify; field 38 is stored before the
  // checks run.
  dispatch.commitAndValidate(35);
  EXPECT_EQ(log.front(), "verify 5");
  log.clear();
  dispatch.commitAndValidate(38);
  EXPECT_EQ(log.front(), "store 38");
  log.clear();
  dispatch.setPageControlTag(0);
  dispatch.commitAndValidate(700);  // no FieldId: the page control's tag is stored
  EXPECT_EQ(log.front(), "store 0");
}

TEST_F(EditorFieldDispatch, HandlersByControlClassAndPage) {
  dispatch.setActivePage(9);
  dispatch.onEnter(99, ControlClass::MaskEdit);  // mask edits enter only on pages 0 to 4
  dispatch.onExit(99, ControlClass::MaskEdit);
  dispatch.onEnter(99, ControlClass::ComboBox);
  dispatch.onExit(99, ControlClass::ComboBox);  // a combo stores on change only
  dispatch.onChange(99, ControlClass::ComboBox);
  // An Edit control stores on exit on page 9, while the MaskEdit and ComboBox events above only
  // entered field 99 once and stored it once on change.
  dispatch.onExit(126, ControlClass::Edit);
  EXPECT_EQ(log, (std::vector<std::string>{"enter 99", "store 99", "store 126"}));

  log.clear();
  dispatch.setActivePage(12);
  dispatch.onEnter(200, ControlClass::CheckBox);
  dispatch.onClick(200, ControlClass::CheckBox);  // a click stores whatever the page
  EXPECT_EQ(log, (std::vector<std::string>{"store 200"}));

  log.clear();
  dispatch.setActivePage(7);
  // A Stopped result from an earlier store is cleared by this change, even though no handler call
  // reaches the log.
  editor.context().lastStoreResult = Result::Stopped;
  dispatch.onChange(37, ControlClass::ComboBox);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);
}

TEST_F(EditorFieldDispatch, PlayToneButtonsFollowTheAlertPatternLists) {
  dispatch.setActivePage(1);
  view.setSelected("cb_alertPattern01_2", 4);
  dispatch.onEnter(fieldIdOf("cb_alertPattern01_2"), ControlClass::ComboBox);
  EXPECT_TRUE(view.enabled("listenBtn03"));
  EXPECT_EQ(dispatch.focus().selectedPattern, 4);
  // The current field is the pattern list id, computed as 345 + 4·(1−1) + (2−1) = 346 for code 1,
  // source 2.
  EXPECT_EQ(dispatch.focus().currentField, 346);
  dispatch.onEnter(fieldIdOf("cb_alertMode01_2"), ControlClass::ComboBox);
  EXPECT_FALSE(view.enabled("listenBtn03"));
  // Entering an alert mode list clears the selected pattern, disables the play button and makes
  // the mode field the help context.
  EXPECT_EQ(dispatch.focus().selectedPattern, kNoPatternField);
  EXPECT_EQ(dispatch.focus().helpContext, fieldIdOf("cb_alertMode01_2"));
}

TEST_F(EditorFieldDispatch, CodePageStoreThroughTheDispatcher) {
  dispatch.setActivePage(1);
  dispatch.onEnter(fieldIdOf("ed_code02"), ControlClass::Edit);
  // Code 2 has no stored value, so the edit starts blank.
  EXPECT_EQ(view.text("ed_code02"), "");
  view.setText("ed_code02", "16");
  dispatch.onExit(fieldIdOf("ed_code02"), ControlClass::Edit);
  // "16" is right-aligned and padded with zeros to seven digits.
  EXPECT_EQ(code(2), "0000016");
  EXPECT_EQ(editor.context().lastStoreResult, Result::Ok);
  // Storing a code enables that code's function field.
  EXPECT_TRUE(view.enabled("ed_function02"));
}

TEST_F(EditorFieldDispatch, PageMovesCheckTheActivePageFirst) {
  std::array<bool, 15> visible{};
  for (int page : {0, 1, 5, 6, 7, 9, 10, 11, 12}) visible[static_cast<std::size_t>(page)] = true;
  dispatch.setActivePage(12);
  moreFeatures.verifyResult = Result::Stopped;
  // A failing check on the active page keeps the editor on page 12.
  EXPECT_EQ(dispatch.movePage(true, visible), 12);
  moreFeatures.verifyResult = Result::Ok;
  // Once page 12 passes, moving forward wraps to page 0.
  EXPECT_EQ(dispatch.movePage(true, visible), 0);
  EXPECT_EQ(dispatch.activePage(), 0);
  dispatch.setActivePage(8);  // the source pages move on the prompt memory check
  log.clear();
  // From hidden page 8, moving back lands on visible page 7, and the check starts with the prompt
  // page 5.
  EXPECT_EQ(dispatch.movePage(false, visible), 7);
  EXPECT_EQ(log.front(), "verify 5");
  EXPECT_NE(helpLineFor(12).find("F12-Next"), std::string_view::npos);
  EXPECT_TRUE(helpLineFor(kHomePage).empty());
}

TEST(EditorPageMoves, NextVisiblePageWrapsAndSkipsHiddenPages) {
  std::array<bool, 15> visible{};
  for (int page : {0, 1, 5, 6, 7, 9, 10, 11, 12}) visible[static_cast<std::size_t>(page)] = true;
  // Moving forward from the last visible page wraps to 0, moving back from 0 wraps to 12, and
  // hidden pages 2 to 4 are skipped both ways.
  EXPECT_EQ(nextVisiblePage(12, visible, true), 0);
  EXPECT_EQ(nextVisiblePage(1, visible, true), 5);
  EXPECT_EQ(nextVisiblePage(0, visible, false), 12);
  EXPECT_EQ(nextVisiblePage(5, visible, false), 1);
}

}  // namespace
}  // namespace kpps

// The pleasing alert editor without its window: a note edits only the tone
// bits of its byte and sounds alone, Abort puts back the tune the editor
// opened with, Default gives sixteen notes of 1300 Hz, Play plays the tune.
#include <gtest/gtest.h>

#include <string>

#include "editor/alert_tones.h"
#include "editor/pleasing_alert_editor.h"
#include "scripted_operator.h"

namespace kpps {
namespace {

// Byte 3 carries upper bits 010 and tone 31, which no list item shows.
constexpr char kTune[] = "E9E9E95F0102030405060708090A0B0C";

struct PleasingAlertEditorTest : ::testing::Test {
  SettingsStore store;
  test::ScriptedOperator op;

  std::string tune() const { return store.text(Setting::pleasingAlertTune); }
};

TEST_F(PleasingAlertEditorTest, ANoteChangesOnlyItsToneBitsAndSoundsAlone) {
  store.setText(Setting::pleasingAlertTune, kTune);
  PleasingAlertEditor editor(store, op);
  EXPECT_EQ(editor.note(0), 9);
  EXPECT_EQ(editor.note(3), 31);  // shown as no tone, kept as it is
  EXPECT_EQ(editor.note(4), 1);

  editor.changeNote(3, 9);  // "1300 Hz"
  EXPECT_EQ(tune(), "E9E9E9490102030405060708090A0B0C");
  ASSERT_EQ(op.tones.size(), 1u);
  EXPECT_EQ(op.tones[0], (ToneSequence{{1300, 50}}));

  editor.changeNote(0, 0);  // "OFF": a pause
  EXPECT_EQ(tune(), "E0E9E9490102030405060708090A0B0C");
  EXPECT_EQ(op.tones.back(), (ToneSequence{{0, 500}}));
}

TEST_F(PleasingAlertEditorTest, NotesAndTonesOutOfRangeChangeNothing) {
  store.setText(Setting::pleasingAlertTune, kTune);
  PleasingAlertEditor editor(store, op);
  for (auto [note, tone] : {std::pair{-1, 1}, std::pair{16, 1}, std::pair{0, -1}, std::pair{0, 25}})
    editor.changeNote(note, tone);
  EXPECT_EQ(tune(), kTune);
  EXPECT_TRUE(op.tones.empty());
  EXPECT_EQ(editor.note(16), 0);
}

TEST_F(PleasingAlertEditorTest, AbortPutsBackTheTuneItOpenedWith) {
  store.setText(Setting::pleasingAlertTune, kTune);
  PleasingAlertEditor editor(store, op);
  editor.changeNote(5, 24);
  editor.setDefault();
  editor.abort();
  EXPECT_EQ(tune(), kTune);
  editor.changeNote(1, 2);
  editor.abort();
  EXPECT_EQ(tune(), kTune);  // the copy is the one taken on opening
}

TEST_F(PleasingAlertEditorTest, DefaultIsSixteenNotesOf1300Hz) {
  store.setText(Setting::pleasingAlertTune, kTune);
  PleasingAlertEditor editor(store, op);
  editor.setDefault();
  EXPECT_EQ(tune(), "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9");
  for (int i = 0; i < kPleasingNotes; ++i) EXPECT_EQ(editor.note(i), 9);
}

TEST_F(PleasingAlertEditorTest, PlayPlaysTheWholeTune) {
  store.setText(Setting::pleasingAlertTune, "E9E9E9E0E4E4E4E4E4E4E4E4E4E4E4E4");
  PleasingAlertEditor editor(store, op);
  editor.play();
  ASSERT_EQ(op.tones.size(), 1u);
  EXPECT_EQ(op.tones[0], (ToneSequence{{1300, 187}, {0, 62}, {800, 750}}));
}

TEST_F(PleasingAlertEditorTest, AnUnreadableTuneIsEditedAsTheDefaultOne) {
  for (const char* text : {"", "E9E", "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9ZZ"}) {
    SCOPED_TRACE(text);
    store.setText(Setting::pleasingAlertTune, text);
    PleasingAlertEditor editor(store, op);
    EXPECT_EQ(editor.note(15), 9);
    editor.changeNote(15, 1);
    EXPECT_EQ(tune(), "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E1");
  }
}

}  // namespace
}  // namespace kpps

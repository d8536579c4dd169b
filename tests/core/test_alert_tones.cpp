/*
 * Tests that turn alert settings into tone sequences: custom tune hex text, single-note previews,
 * the names of the nominal tones, and the built-in alert patterns with their repetitions. Most
 * tests are tables that check pleasingTuneTones, notePreviewTones or alertPatternTones against
 * expected Tone lists, tagging each failure with its case text. The editor fixture at the end
 * enters a pattern list through the dispatcher. It then checks that playSelectedPattern hands the
 * operator the tones of that list's current selection, and hands it nothing once focus has moved
 * to another control.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "common/text_functions.h"
#include "editor/alert_tones.h"
#include "editor_test_support.h"

namespace kpps {

// Lets gtest print a Tone as frequency and duration in failure messages; it sits in namespace kpps
// so argument-dependent lookup finds it.
void PrintTo(const Tone& t, std::ostream* os) { *os << t.frequencyHz << " Hz/" << t.durationMs << " ms"; }

namespace {

// Repeats text n times; an n of zero or less gives an empty string.
std::string times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

struct TuneCase {
  const char* what;
  std::string tuneHex;
  ToneSequence expected;
};

// Sixteen tune bytes fill one second, and equal neighbours merge into one tone. In the first case,
// three E9 bytes give 187 ms of 1300 Hz, one E0 gives a 62 ms rest, and twelve E4 give 750 ms.
// Text that is empty, too short, of odd length or not hex falls back to the default tune.
TEST(AlertTones, CustomTunePlaysItsRuns) {
  const std::vector<TuneCase> cases = {
      {"three 1300, a rest, twelve 800", "E9E9E9E0" + times("E4", 12), {{1300, 187}, {0, 62}, {800, 750}}},
      {"the default tune is one long 1300 Hz note", defaultPleasingAlertTune(), {{1300, 1000}}},
      {"only the tone bits tell notes apart", times("09", 8) + times("E9", 8), {{1300, 1000}}},
      {"lower-case hex", times("e4", 16), {{800, 1000}}},
      {"tone bits 25 to 31 are rests", times("E9", 8) + times("F9", 4) + times("FF", 4), {{1300, 500}, {0, 500}}},
      {"a rest beside a tone beyond the table is one rest", times("E0", 8) + times("1A", 8), {{0, 1000}}},
      {"the custom tune sounds the nominal tones", "10" + times("E0", 15), {{2743, 62}, {0, 937}}},
      {"empty text plays the default notes", "", {{1300, 1000}}},
      {"short text plays the default notes", "E4E4", {{1300, 1000}}},
      {"odd text plays the default notes", times("E4", 16) + "E", {{1300, 1000}}},
      {"text that is not hex plays the default notes", times("G4", 16), {{1300, 1000}}},
  };
  for (const TuneCase& c : cases) EXPECT_EQ(pleasingTuneTones(c.tuneHex), c.expected) << c.what;
}

// Bytes E1 to F0 carry tones 1 to 16, all different, so nothing merges: sixteen 62 ms notes rising
// from 345 to 2743 Hz.
TEST(AlertTones, SixteenDifferentNotesPlaySixteenShortTones) {
  std::string tune;
  for (int tone = 1; tone <= 16; ++tone) tune += bytesToHex(std::vector<Byte>{Byte(0xE0 | tone)});
  const ToneSequence played = pleasingTuneTones(tune);
  ASSERT_EQ(played.size(), 16u);
  for (const Tone& t : played) EXPECT_EQ(t.durationMs, 62);
  EXPECT_EQ(played.front().frequencyHz, 345);
  EXPECT_EQ(played.back().frequencyHz, 2743);
}

// Index 0 previews as a 500 ms rest and indexes 1 to 24 as a 50 ms note; -1 and 25 give nothing.
TEST(AlertTones, NotePreview) {
  const std::vector<std::pair<int, ToneSequence>> cases = {
      {0, {{0, 500}}}, {9, {{1300, 50}}}, {16, {{2743, 50}}}, {24, {{6400, 50}}}, {-1, {}}, {25, {}},
  };
  for (const auto& [index, expected] : cases) EXPECT_EQ(notePreviewTones(index), expected) << "tone " << index;
}

// Ties each list label to the frequency it plays: every name past OFF must read "<Hz> Hz".
TEST(AlertTones, NoteListsNameTheTonesTheyPlay) {
  const auto& names = nominalToneNames();
  EXPECT_STREQ(names[0], "OFF");
  for (int i = 1; i < kToneCount; ++i)
    EXPECT_EQ(std::to_string(notePreviewTones(i).at(0).frequencyHz) + " Hz", names[std::size_t(i)]);
}

struct PatternCase {
  const char* what;
  int pattern;
  ToneSequence expected;
};

// Pattern 8 plays the custom tune passed in; -1, 16 and 9999 all give an empty sequence.
TEST(AlertTones, BuiltInPatternsWithTheirRepetitions) {
  const std::string tune = "E9E9E9E0" + times("E4", 12);
  const std::vector<PatternCase> cases = {
      {"UG7 plays 2730 Hz twice for two seconds", 15, {{2730, 2000}, {2730, 2000}}},
      {"STD", 0, {{2730, 125}, {0, 125}, {2730, 125}, {0, 125}, {2730, 125}, {0, 125}, {2730, 125}, {0, 125}}},
      {"PL6", 6, {{1201, 250}, {900, 250}, {1550, 375}, {0, 125}}},
      {"PL3", 3, {{800, 187}, {1201, 187}, {1602, 187}, {1201, 187}, {800, 250}}},
      {"PL8 plays the custom tune", 8, {{1300, 187}, {0, 62}, {800, 750}}},
      {"no pattern", -1, {}},
      {"past the table", 16, {}},
      {"the dispatcher's no-pattern mark", 9999, {}},
  };
  for (const PatternCase& c : cases) EXPECT_EQ(alertPatternTones(c.pattern, tune), c.expected) << c.what;
}

// Pattern 9 alternates 2403 and 2730 Hz in 62 ms steps, 32 tones in all.
TEST(AlertTones, UrgentOnePlaysSixteenPairsTwice) {
  const ToneSequence played = alertPatternTones(9, "");
  ASSERT_EQ(played.size(), 32u);
  for (std::size_t i = 0; i < played.size(); ++i)
    EXPECT_EQ(played[i], (Tone{i % 2 == 0 ? 2403 : 2730, 62})) << "tone " << i;
}

// Every pattern except the custom one must sound something, using only frequencies from this set
// and durations above zero.
TEST(AlertTones, BuiltInPatternsSoundOnlyTheBuiltInTones) {
  const std::set<int> builtIn = {0,    345,  480,  686,  800,  900,  959,  1124, 1201, 1300, 1371, 1550, 1602,
                                 1918, 2403, 2494, 2730, 2801, 2894, 2993, 3099, 3194, 3851, 4805, 6387};
  for (int pattern = 0; pattern < kAlertPatternCount; ++pattern) {
    if (pattern == kCustomPattern) continue;
    const ToneSequence played = alertPatternTones(pattern, "");
    EXPECT_FALSE(played.empty()) << "pattern " << pattern;
    for (const Tone& t : played) {
      EXPECT_TRUE(builtIn.count(t.frequencyHz)) << "pattern " << pattern << " sounds " << t.frequencyHz;
      EXPECT_GT(t.durationMs, 0) << "pattern " << pattern;
    }
  }
}

// Loads pager type 33 with code 1 in use and sets a known custom tune, so that pattern 8 plays the
// same notes as in the table above.
class PlayToneButtons : public test::EditorFixture {
 protected:
  void SetUp() override {
    load(33);
    setCode(1, "0000100");
    pages.showCodePages(0);
    store.setText(Setting::pleasingAlertTune, "E9E9E9E0" + times("E4", 12));
    editor.dispatcher().setActivePage(1);
  }
  // Moves focus into a combo box as the window would, making it the list that play refers to.
  void enter(const std::string& control) {
    editor.dispatcher().onEnter(fieldIdOf(control), ControlClass::ComboBox);
  }
};

TEST_F(PlayToneButtons, PlayThePatternTheListShows) {
  view.setSelected("cb_alertPattern01_1", 15);
  enter("cb_alertPattern01_1");
  editor.playSelectedPattern();
  ASSERT_EQ(op.tones.size(), 1u);
  EXPECT_EQ(op.tones.back(), (ToneSequence{{2730, 2000}, {2730, 2000}}));

  // Picking another pattern in the same list plays that one.
  view.setSelected("cb_alertPattern01_1", 8);
  // A change of selection in the same list is reported through onChange, not onEnter.
  editor.dispatcher().onChange(fieldIdOf("cb_alertPattern01_1"), ControlClass::ComboBox);
  editor.playSelectedPattern();
  ASSERT_EQ(op.tones.size(), 2u);
  EXPECT_EQ(op.tones.back(), (ToneSequence{{1300, 187}, {0, 62}, {800, 750}}));
}

// Focus moving on to the mode list leaves no pattern list to play.
TEST_F(PlayToneButtons, NothingPlaysAwayFromAPatternList) {
  view.setSelected("cb_alertPattern01_1", 0);
  enter("cb_alertPattern01_1");
  enter("cb_alertMode01_1");
  editor.playSelectedPattern();
  EXPECT_TRUE(op.tones.empty());
}

}  // namespace
}  // namespace kpps

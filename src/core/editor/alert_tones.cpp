/*
 * Turns alert choices into ToneSequence entries of frequency and milliseconds for the operator to
 * play. The custom tune arrives as hex text. noteTones turns each byte's low five bits into a tone
 * index, and pleasingTuneTones merges equal neighbouring notes into runs. Built-in patterns come
 * from a fixed step table played a set number of times, using the built-in frequency table rather
 * than the nominal one. previewAlertPattern reads the tune from the store and plays only a
 * non-empty sequence.
 */
#include "editor/alert_tones.h"

#include <cctype>

#include "settings/settings_store.h"

namespace kpps {
namespace {

// lengthMs multiplies by this and halves, which keeps 62.5 ms per sixteenth in integer arithmetic.
constexpr int kNoteLengthHalfMs = 125;  // a sixteenth of a second is 62.5 ms
constexpr int kNotePreviewMs = 50;
constexpr int kRestPreviewMs = 500;
// The low five bits of a note byte pick the tone; the upper three bits are not used here.
constexpr int kToneBits = 0x1F;
constexpr int kDefaultNoteByte = 0xE9;  // tone 9 (1300 Hz), upper bits 111

// Frequencies of the note lists and of the custom tune.
constexpr std::array<int, kToneCount> kNominalHz = {0,    345,  480,  686,  800,  900,  960,  1125, 1200,
                                                    1300, 1371, 1551, 1600, 1920, 2400, 2500, 2743, 2800,
                                                    2900, 2997, 3095, 3200, 3840, 4800, 6400};
// The same tones as the pager's built-in patterns sound them.
constexpr std::array<int, kToneCount> kBuiltInHz = {0,    345,  480,  686,  800,  900,  959,  1124, 1201,
                                                    1300, 1371, 1550, 1602, 1918, 2403, 2494, 2730, 2801,
                                                    2894, 2993, 3099, 3194, 3851, 4805, 6387};

// Tone indices of the built-in table by their nominal names.
enum : int {
  Off = 0,
  Hz480 = 2,
  Hz800 = 4,
  Hz900 = 5,
  Hz1200 = 8,
  Hz1551 = 11,
  Hz1600 = 12,
  Hz1920 = 13,
  Hz2400 = 14,
  Hz2500 = 15,
  Hz2743 = 16,
  Hz2800 = 17,
  Hz2900 = 18,
  Hz2997 = 19,
  Hz3095 = 20,
  Hz3200 = 21,
};

// One step of a built-in pattern: a tone index into the table and its length in sixteenths of a
// second.
struct Step {
  int tone;
  int sixteenths;
};

// The size of every pattern's step array; count says how many steps are used, and unused steps
// stay zero.
constexpr int kMaxSteps = 20;
struct BuiltInPattern {
  std::array<Step, kMaxSteps> steps;
  int count;  // steps played
  int plays;  // times the steps are played
};

// Rows "STD", "PL1" to "PL8", "UG1" to "UG7"; PL8 is the custom tune.
constexpr std::array<BuiltInPattern, kAlertPatternCount> kBuiltInPatterns = {{
    // STD
    {{{{Hz2743, 2}, {Off, 2}, {Hz2743, 2}, {Off, 2}, {Hz2743, 2}, {Off, 2}, {Hz2743, 2}, {Off, 2}}}, 8, 1},
    // PL1
    {{{{Hz2900, 1}, {Hz3095, 1}, {Hz2900, 1}, {Hz2997, 2}, {Hz2900, 1}, {Hz3095, 1}, {Hz2900, 1}, {Hz2997, 2},
       {Hz2900, 1}, {Hz3095, 1}, {Hz2900, 1}, {Hz2997, 2}, {Hz2900, 1}}},
     13,
     1},
    // PL2
    {{{{Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1},
       {Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1}, {Hz2743, 1}, {Hz1920, 1}}},
     16,
     1},
    // PL3
    {{{{Hz800, 3}, {Hz1200, 3}, {Hz1600, 3}, {Hz1200, 3}, {Hz800, 4}}}, 5, 1},
    // PL4
    {{{{Hz480, 1}, {Hz800, 1}, {Hz1200, 1}, {Hz1600, 1}, {Hz1920, 1}, {Hz2400, 1}, {Hz2743, 1}, {Hz3200, 2},
       {Hz2743, 1}, {Hz2400, 1}, {Hz1920, 1}, {Hz1600, 1}, {Hz1200, 1}, {Hz800, 1}, {Hz480, 1}}},
     15,
     1},
    // PL5
    {{{{Hz1600, 1}, {Hz3200, 1}, {Hz1600, 1}, {Hz3200, 1}, {Hz1600, 1}, {Hz3200, 1}, {Hz1600, 1}, {Hz3200, 1},
       {Hz800, 1}, {Hz3200, 1}, {Hz800, 1}, {Hz3200, 1}, {Hz800, 1}, {Hz3200, 1}, {Hz800, 1}, {Hz3200, 1}}},
     16,
     1},
    // PL6
    {{{{Hz1200, 4}, {Hz900, 4}, {Hz1551, 6}, {Off, 2}}}, 4, 1},
    // PL7
    {{{{Hz2743, 2}, {Hz2997, 2}, {Hz2743, 2}, {Hz2997, 2}, {Hz2743, 2}, {Hz2500, 2}, {Hz2743, 2}, {Hz2500, 2}}},
     8,
     1},
    // PL8: the custom tune
    {{}, 0, 0},
    // UG1
    {{{{Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1},
       {Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1}, {Hz2400, 1}, {Hz2743, 1}}},
     16,
     2},
    // UG2
    {{{{Hz2800, 1}, {Hz2997, 1}, {Hz2800, 1}, {Hz2900, 2}, {Hz2800, 1}, {Hz2997, 1}, {Hz2800, 1}, {Hz2900, 2},
       {Hz2800, 1}, {Hz2997, 1}, {Hz2800, 1}, {Hz2900, 2}}},
     12,
     1},
    // UG3
    {{{{Hz2400, 2}, {Hz2743, 4}, {Hz2400, 2}, {Hz2743, 4}, {Hz2400, 2}, {Hz2743, 4}, {Hz2400, 2}, {Hz2743, 4},
       {Hz2400, 2}, {Hz2743, 4}}},
     10,
     1},
    // UG4
    {{{{Hz2400, 4}, {Hz2743, 4}, {Hz2400, 4}, {Hz2743, 4}, {Hz2400, 4}, {Hz2743, 4}, {Hz2400, 4}, {Hz2743, 4}}},
     8,
     1},
    // UG5
    {{{{Hz2400, 8}, {Hz2743, 8}, {Hz2400, 8}, {Hz2743, 8}}}, 4, 1},
    // UG6
    {{{{Hz2400, 16}, {Hz2743, 16}, {Hz2400, 16}, {Hz2743, 16}}}, 4, 2},
    // UG7
    {{{{Hz2743, 32}}}, 1, 2},
}};

// Integer division truncates: 1 sixteenth gives 62 ms, 2 give 125, 3 give 187, 32 give 2000.
int lengthMs(int sixteenths) { return sixteenths * kNoteLengthHalfMs / 2; }

// Indices outside the table give 0 Hz, the same frequency as a rest.
int builtInHz(int tone) { return tone >= 0 && tone < kToneCount ? kBuiltInHz[std::size_t(tone)] : 0; }

bool isTuneText(const std::string& text) {
  // Needs at least 32 hex digits and an even count; bytes after the sixteenth are accepted and
  // ignored by noteTones.
  if (text.size() < 2 * kPleasingNotes || text.size() % 2 != 0) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int hexValue(char c) {
  // Called only after isTuneText, so c is a hex digit; letters of either case map to 10 to 15.
  return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

// The tone index of each note; an index beyond the table is a rest.
std::array<int, kPleasingNotes> noteTones(const std::string& tuneHex) {
  std::array<int, kPleasingNotes> tones{};
  // An invalid text falls back to the default byte for every note, never to part of a tune.
  const bool valid = isTuneText(tuneHex);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const int byte = valid ? hexValue(tuneHex[2 * i]) * 16 + hexValue(tuneHex[2 * i + 1]) : kDefaultNoteByte;
    // Example: 0xE9 & 0x1F = 9; 0xFF & 0x1F = 31, which is past the table and becomes Off.
    const int tone = byte & kToneBits;
    tones[i] = tone < kToneCount ? tone : Off;
  }
  return tones;
}

}  // namespace

// Index-aligned with kNominalHz, so a list item index is also the tone index.
const std::array<const char*, kToneCount>& nominalToneNames() {
  static const std::array<const char*, kToneCount> names = {
      "OFF",     "345 Hz",  "480 Hz",  "686 Hz",  "800 Hz",  "900 Hz",  "960 Hz",  "1125 Hz", "1200 Hz",
      "1300 Hz", "1371 Hz", "1551 Hz", "1600 Hz", "1920 Hz", "2400 Hz", "2500 Hz", "2743 Hz", "2800 Hz",
      "2900 Hz", "2997 Hz", "3095 Hz", "3200 Hz", "3840 Hz", "4800 Hz", "6400 Hz"};
  return names;
}

std::string defaultPleasingAlertTune() {
  std::string tune;
  // Sixteen copies of "E9", which makes 32 hex digits that isTuneText accepts.
  for (int i = 0; i < kPleasingNotes; ++i) tune += "E9";
  return tune;
}

ToneSequence pleasingTuneTones(const std::string& tuneHex) {
  const std::array<int, kPleasingNotes> tones = noteTones(tuneHex);
  ToneSequence played;
  // Example: the default tune is sixteen notes of tone 9, so it plays as one entry of 1300 Hz for
  // lengthMs(16) = 1000 ms.
  for (std::size_t i = 0; i < tones.size();) {
    std::size_t end = i + 1;
    while (end < tones.size() && tones[end] == tones[i]) ++end;
    // A run's length in notes is its length in sixteenths; a rest run gets frequency 0 from
    // kNominalHz[0].
    played.push_back({kNominalHz[std::size_t(tones[i])], lengthMs(int(end - i))});
    i = end;
  }
  return played;
}

ToneSequence notePreviewTones(int toneIndex) {
  if (toneIndex < 0 || toneIndex >= kToneCount) return {};
  if (toneIndex == Off) return {{0, kRestPreviewMs}};
  return {{kNominalHz[std::size_t(toneIndex)], kNotePreviewMs}};
}

ToneSequence alertPatternTones(int patternIndex, const std::string& tuneHex) {
  if (patternIndex < 0 || patternIndex >= kAlertPatternCount) return {};
  // The custom slot plays the tune text; its table row is empty.
  if (patternIndex == kCustomPattern) return pleasingTuneTones(tuneHex);
  const BuiltInPattern& pattern = kBuiltInPatterns[std::size_t(patternIndex)];
  ToneSequence played;
  for (int play = 0; play < pattern.plays; ++play)
    for (int i = 0; i < pattern.count && i < kMaxSteps; ++i) {
      const Step& step = pattern.steps[std::size_t(i)];
      played.push_back({builtInHz(step.tone), lengthMs(step.sixteenths)});
    }
  return played;
}

void previewAlertPattern(Operator& op, const SettingsStore& store, int patternIndex) {
  ToneSequence tones = alertPatternTones(patternIndex, store.text(Setting::pleasingAlertTune));
  // An empty sequence, from no pattern or an index out of range, plays nothing.
  if (!tones.empty()) op.playTones(tones);
}

}  // namespace kpps

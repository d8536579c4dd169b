#pragma once
// The tones of the pleasing alert tune and of the built-in alert patterns,
// as frequencies and lengths for the operator's speaker. We ship no sound
// files: every pattern is synthesised from its tone table.
#include <array>
#include <string>

#include "app/operator.h"

namespace kpps {

class SettingsStore;

// The tone names of the pleasing alert editor's note lists: "OFF",
// "345 Hz" ... "6400 Hz". A note's tone index (bits 0 to 4 of its byte)
// picks one; index 0 is the rest.
constexpr int kToneCount = 25;
const std::array<const char*, kToneCount>& nominalToneNames();

// The tune holds sixteen notes of 1/16 second each.
constexpr int kPleasingNotes = 16;

// The tune of a pager that was never given a custom one: sixteen notes of
// 1300 Hz, 0xE9 each, as hex text (the setting pleasingAlertTune).
std::string defaultPleasingAlertTune();

// The custom tune (hex text of its sixteen bytes) as played: equal
// neighbouring notes merge into one run of n x 62.5 ms, cut to whole
// milliseconds. A text shorter than 32 hex digits, of odd length or not hex
// plays the default notes; a tone index beyond the table (25 to 31) is a rest.
ToneSequence pleasingTuneTones(const std::string& tuneHex);

// One note of the editor alone: the tone for 50 ms, or a 500 ms rest for
// "OFF". Empty for an index outside the table.
ToneSequence notePreviewTones(int toneIndex);

// The alert patterns "STD", "PL1" to "PL8", "UG1" to "UG7" (0 to 15) as the
// pager plays them, repetitions included; PL8 (8) is the custom tune.
// Empty for -1 (no pattern) or any index outside the table.
constexpr int kCustomPattern = 8;
constexpr int kAlertPatternCount = 16;
ToneSequence alertPatternTones(int patternIndex, const std::string& tuneHex);

// The "Play tone" buttons of the Code pages: plays the pattern chosen in
// the alert pattern list entered last (patternIndex, as the dispatcher
// recorded it); nothing for no pattern.
void previewAlertPattern(Operator& op, const SettingsStore& store, int patternIndex);

}  // namespace kpps

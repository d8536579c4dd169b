/*
 * Reads, edits and writes back the pleasing alert tune, which the settings store keeps as hex text
 * with two digits per note. Every edit rereads the whole tune, changes one byte and rewrites the
 * whole text, so the only copy held in the editor is the undo copy taken at construction.
 */
#include "editor/pleasing_alert_editor.h"

#include <span>

#include "common/text_functions.h"

namespace kpps {
namespace {

// Tone index bits 0 to 4; changeNote keeps the other three bits of the byte.
constexpr Byte kToneBits = 0x1F;
constexpr int kLastTone = 24;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

PleasingAlertEditor::PleasingAlertEditor(SettingsStore& store, Operator& op) : store_(store), operator_(op) {
  // Taken once, so abort goes back to the tune from before construction, even after setDefault.
  undo_ = tune();
}

// The sixteen bytes of the stored text; a text that does not hold them all
// reads as the default tune.
PleasingAlertEditor::Tune PleasingAlertEditor::tune() const {
  std::string text = store_.text(Setting::pleasingAlertTune);
  // Characters past the first two per note are ignored.
  bool whole = text.size() >= 2 * kPleasingNotes;
  for (std::size_t i = 0; whole && i < 2 * kPleasingNotes; ++i) whole = isHexDigit(text[i]);
  // A short text, or any non-hex character among the digits read, replaces the whole tune rather
  // than only the bad byte.
  if (!whole) text = defaultPleasingAlertTune();
  Tune bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = Byte(nibbleOfHexDigit(text[2 * i]) << 4 | nibbleOfHexDigit(text[2 * i + 1]));
  return bytes;
}

void PleasingAlertEditor::setTune(const Tune& bytes) {
  store_.setText(Setting::pleasingAlertTune, bytesToHex(std::span<const Byte>(bytes)));
}

int PleasingAlertEditor::note(int i) const {
  if (i < 0 || i >= kPleasingNotes) return 0;
  // An index out of range reads as 0. The mask hides the upper bits, so the byte 0xA7 reads as
  // tone 7.
  return tune()[std::size_t(i)] & kToneBits;
}

void PleasingAlertEditor::changeNote(int i, int tone) {
  if (i < 0 || i >= kPleasingNotes || tone < 0 || tone > kLastTone) return;
  Tune bytes = tune();
  Byte& b = bytes[std::size_t(i)];
  // For example, byte 0xA7 with tone 3 becomes 0xA3.
  b = Byte((b & ~kToneBits) | tone);
  setTune(bytes);
  operator_.playTones(notePreviewTones(tone));
}

// The stored text is passed as it is, without the default fallback that tune() applies.
void PleasingAlertEditor::play() { operator_.playTones(pleasingTuneTones(store_.text(Setting::pleasingAlertTune))); }

void PleasingAlertEditor::abort() { setTune(undo_); }

void PleasingAlertEditor::setDefault() { store_.setText(Setting::pleasingAlertTune, defaultPleasingAlertTune()); }

}  // namespace kpps

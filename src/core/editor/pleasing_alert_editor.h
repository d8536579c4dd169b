#pragma once
// The pleasing alert editor "Programmable Pleasing Alert": the sixteen notes
// of the custom tune, edited in place in the settings store. A note is the
// tone index in bits 0 to 4 of its byte; the upper bits are kept as read.
// The editor lives while its window is open and keeps an undo copy taken
// when it opened.
#include <array>
#include <string>

#include "app/operator.h"
#include "common/bytes.h"
#include "editor/alert_tones.h"
#include "settings/settings_store.h"

namespace kpps {

class PleasingAlertEditor {
 public:
  // Takes the undo copy of the tune the store holds.
  PleasingAlertEditor(SettingsStore& store, Operator& op);

  // The tone index of note `i` (0 to 15): 0 "OFF", 1 to 24 a tone; a byte
  // from a file may hold 25 to 31, which no list item shows.
  int note(int i) const;

  // The operator chose tone `tone` for note `i`: only the tone bits of its
  // byte change, and the note sounds alone. Anything out of range is ignored.
  void changeNote(int i, int tone);

  // Alt+A: the whole tune plays.
  void play();
  // Esc: the tune as it was when the editor opened; the editor stays open.
  void abort();
  // F6: sixteen notes of the default tune.
  void setDefault();

 private:
  using Tune = std::array<Byte, kPleasingNotes>;
  Tune tune() const;
  void setTune(const Tune& tune);

  SettingsStore& store_;
  Operator& operator_;
  Tune undo_{};
};

}  // namespace kpps

#pragma once
// How the core talks to the person at the bench. The window answers with
// message boxes and dialogs, the command-line tool with text and flags, the
// tests with a script. The core never shows anything by itself.
#include <optional>
#include <string>
#include <vector>

#include "common/result_codes.h"

namespace kpps {

struct MessageText;

// Values that some messages print: the frequency range of -104, the version
// text of -107 and -93, the attempts left of -1.
struct MessageArgs {
  double lowerMHz = 0, upperMHz = 0;
  std::string versionText;
  int attemptsLeft = 8;
  std::string reason;  // why, after the message's text ("gap at 0x0050")
};

// The modal editors and dialogs a page rule opens through the window.
enum class PageDialog {
  PleasingAlertEditor,   // the custom pleasing alert tune (Alert page)
  UserPasswordKeyboard,  // the user password by pager keys (Password page)
};

// One tone of a played sequence; 0 Hz is a rest of that length.
struct Tone {
  int frequencyHz = 0;
  int durationMs = 0;
  bool operator==(const Tone&) const = default;
};
using ToneSequence = std::vector<Tone>;

constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

class Operator {
 public:
  virtual ~Operator() = default;

  // Shows the message of a result code (its text, caption and icon).
  virtual void showMessage(int code, const MessageArgs& args = {}) = 0;

  // Asks the numbered confirmation; returns kAnswerYes or kAnswerNo.
  virtual int confirm(int code) = 0;

  // Asks for a password; nullopt when the operator cancels.
  virtual std::optional<std::string> askPassword(const std::string& prompt) = 0;

  // Progress of a pager operation, 0 to 100, with a status text.
  virtual void progress(int percent, const std::string& status) = 0;

  // A message that has no result code, such as the serial port's "Can not
  // open com port." (caption "Error"). Shown with the error icon.
  virtual void showText(const std::string& caption, const std::string& text) {
    (void)caption;
    (void)text;
  }

  // A box that has no result code, with the caption, text and icon given
  // (a reminder, a notice).
  virtual void showBox(const MessageText& box) { (void)box; }

  // The memory size and serial number dialog opened before programming an
  // unprogrammed pager; 0 to go on, a negative code to stop (-17 when the
  // operator cancels). Without a dialog the operation stops.
  virtual int askMemorySizeAndSerial() { return Result::Cancelled; }

  // Opens a page's modal editor or dialog once the event being handled is
  // done: a rule may ask for it from inside a focus change, where a modal
  // loop must not start. The window redraws the pages when it closes.
  // Without a window nothing opens.
  virtual void openDialogLater(PageDialog dialog) { (void)dialog; }

  // Plays the tones without waiting for them; a new call stops the one
  // playing. Without a speaker nothing sounds.
  virtual void playTones(const ToneSequence& tones) { (void)tones; }

  // Whether the operator has asked to stop the running pager operation. The
  // link asks between bytes, from the thread the operation runs on, so an
  // answer must be quick and safe to give from there.
  virtual bool cancelRequested() { return false; }
};

}  // namespace kpps

/*
 * Turns result codes into the caption, text and icon of a message box, and confirmation codes into
 * yes/no questions. messageFor looks a code up in kMessages, splices in a value from MessageArgs
 * where the row asks for one, and appends any reason on a line of its own. confirmationFor looks
 * in kConfirmations instead and always uses one fixed caption. A code may appear in both tables;
 * ConfirmManyFrames carries only placeholder text as a message. oneLine flattens any such text
 * onto a single line.
 */
#include "app/messages.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kpps {
namespace {

// A value some messages print between two fixed pieces of their text.
enum class Insert { None, AttemptsLeft, FrequencyRange, FileVersion, LayoutVersion };

// Shown for a code with no row, and also used as the text of rows that are never meant to be shown
// as messages.
constexpr std::string_view kUnknownText = "What is this?";

// One message per row: its code, its icon (which names the caption too) and
// its text. Codes outside the table show kUnknownText as an error.
struct MessageEntry {
  int code;
  MessageIcon icon;
  std::string_view text;         // the whole text, or the piece before the inserted value
  // Which MessageArgs value goes between text and after; rows with None leave after empty.
  Insert insert = Insert::None;
  std::string_view after = {};   // the piece after the inserted value
};

// Searched front to back with find_if, so the first row for a code is the one shown. A text that
// does not end in a line break gets one only when a reason follows it.
constexpr MessageEntry kMessages[] = {
    {Result::OperationCancelled, MessageIcon::Warning, "The pager operation was cancelled.\n"},
    {Result::LineDisconnected, MessageIcon::Error,
     "Pager is not responding.\nThe serial adapter was disconnected.\n"
     "Connect it again and retry."},
    {Result::LowerTheRate, MessageIcon::Error,
     "Pager is not responding.\n1. Check pager is insert correct on Programmer.\n"
     "2. Change Communication Bit Rate\n   [Setup] => [Communication Setup] => [Comm Port Setting]\n"
     "   Select lower Bit Rate(max.)"},
    {Result::PocsagSyncWithHFunction, MessageIcon::Error,
     "When Alert->[Out Of Range Source] Selected 'POCSAG SYNC'\n"
     "functions Cann't Have Set 'H' Value"},
    {Result::HomeIdNeedsHFunction, MessageIcon::Error,
     "When Alert->[Out Of Range Source] Selected 'Home ID'\n"
     "You Need Any functions Have Set 'H' Value"},
    {Result::TimerRange, MessageIcon::Error, "You have entered an illegal value. (Timer Range 00:00 And 23:59)\n"},
    {Result::WrongAnswer, MessageIcon::Error, "Versions mismatch.\n"
           "Can not program.\n"},
    {Result::TextContrastRange16, MessageIcon::Error,
     "WARNING: Text contrast can only be set to values\n"
     "0 - 16.  You have entered an illegal value\n"},
    {Result::BadBlockChecksum, MessageIcon::Error,
     "Can not program. (read) !!\n\n"
     "Connect the pager and pager mechanical \ninterface until it is tight in the fixture."},
    {Result::DigitCountRange, MessageIcon::Error, "You have entered an illegal value. (2 - 8 Digit.)\n"},
    {Result::HoursRange, MessageIcon::Error, "You have entered an illegal value. (Max. 12 hours)\n"},
    {Result::InvalidRemodulatorFile, MessageIcon::Error, "ERROR: Invalid Remodulator base file.\n"},
    {Result::VersionMismatch, MessageIcon::Error,
     "Versions mismatch! \n\n"
     "Can not program.\nPlease contact your local dealer for service !!"},
    {Result::WrongPasswordShort, MessageIcon::Error, "Wrong Password.\n"},
    {Result::TextContrastRange15, MessageIcon::Warning,
     "WARNING: Text contrast can only be set to values\n"
     "0 - 15.  You have entered an illegal value\n"},
    {Result::IconContrastRange, MessageIcon::Warning,
     "WARNING: Icon contrast can only be set to values\n"
     "0 - 3.  You have entered an illegal value\n"},
    {Result::NewerCodeplug, MessageIcon::Error, "The File was created by newer PPS then you.\n", Insert::FileVersion,
     "\nPlease update your PPS software.\n"},
    {Result::RfParametersMismatch, MessageIcon::Warning,
     "WARNING: RF parameters does not match.\n"
     "Please read from a corresponding pager/file."},
    {Result::WrongSoftwarePassword, MessageIcon::Error, "ERROR: Wrong Password.\n"},
    {Result::FrequencyRange, MessageIcon::Warning, "WARNING: Valid range is ", Insert::FrequencyRange,
     "Frequency entered is not in the range of the receiver."},
    {Result::NeedsGroupOrMaildrop, MessageIcon::Warning,
     "WARNING: To activate this field, 'CodeType' option"
     "\nof 'Main:Code' screen, needs to be set  "
     "\nto 'Group' or to 'Mail Drop'  "},
    {Result::NewerPagerLayout, MessageIcon::Error, "This pager has been programmed with a later PPS version. \n", Insert::LayoutVersion,
     "\nIt cannot be read by this PPS.\n"},
    {Result::NoZifReceiver, MessageIcon::Warning,
     "WARNING: This Pager does not support ZIF receivers\n"
     "Please retry with receiver IC as ZIF No AGC."},
    {Result::No2400Baud, MessageIcon::Warning,
     "WARNING: This Pager does not support 2400Baud rate.\n"
     "Please re-select the baud rate and try again."},
    {Result::InvalidPromptCharacter, MessageIcon::Error,
     "ERROR: Invalid character in the prompt is detected.\n"
     "Please check the Prompt Help Screen for reference.\n"},
    {Result::NoMaildropMemory, MessageIcon::Warning,
     "WARNING: Pager does not have memory allocated for Maildrop.\n"
     "Please re-select Code Type (Individual/Group)."},
    {Result::InvalidBatteryGauge, MessageIcon::Error, "ERROR: Invalid Battery Gauge Level.\n"
          "Please select again."},
    {Result::InvalidEotCharacter, MessageIcon::Error,
     "ERROR: Invalid EOT Character. Valid selections: $00-$7F.\n"
     "Please select again.\n"},
    {Result::ToneOnlyMaildrop, MessageIcon::Error,
     "ERROR: Pager does not support a maildrop source with a tone\n"
     "only function.  Please select again.\n"},
    {Result::InvalidCannedRange, MessageIcon::Error,
     "ERROR: Invalid Canned Message Address Range. Valid selections:\n"
     "TRADITIONAL: $3321-$3F7E      SIMPLIFIED: $7821-$7D47\n"
     "Please select again."},
    {Result::IdeographicMix, MessageIcon::Error,
     "ERROR : Not allowed to select personal message type with\n"
     "both Ideo and Alpha functions on this pager version.\n"},
    {Result::ChirpMode, MessageIcon::Information, "Pager is in Chirp Mode."},
    {Result::CodeplugCorrupted, MessageIcon::Error, "ERROR: Codeplug is corrupted.  Please verify your codeplug."},
    {Result::ReceiverOnMode, MessageIcon::Information, "Pager is in Receiver Always ON Mode."},
    {Result::KeepGoodMode, MessageIcon::Information, "Pager is in Keep Only Good Messages Mode."},
    {Result::QuickPageMode, MessageIcon::Information, "Pager is in Quick Page Mode."},
    {Result::CharSetMismatch, MessageIcon::Warning,
     "WARNING: The character set selected may not work properly\n"
     "with the prompt selected for some remapped characters.\n"},
    {Result::PromptsTooLarge, MessageIcon::Error, "ERROR: You have exceeded maximum size allowed."},
    {Result::NotebookWithoutManualDelete, MessageIcon::Error,
     "ERROR: You have selected Notebook without selecting\n"
     "manual delete.  The pager can not delete messages in\n"
     "a notebook.  Please select again."},
    {Result::NotSupported, MessageIcon::Error, "ERROR: This pager is not supported."},
    {Result::ReminderLongerThanTimeout, MessageIcon::Warning,
     "Warning: You have selected Reminder Alert Interval\n "
     "greater than Reminder Alert Timeout.\n"
     "The pager will never give a reminder alert in this case.\n"},
    {Result::DuplicateCodes, MessageIcon::Error, "ERROR: Duplicate codes exist."},
    {Result::NoActiveCode, MessageIcon::Error, "ERROR: No active code selected."},
    {Result::NotSynthesisable, MessageIcon::Error, "ERROR: Frequency is not synthesizable."},
    {Result::InvalidArchive, MessageIcon::Error, "ERROR: Invalid archive file.\n"},
    {Result::ConfirmManyFrames, MessageIcon::Warning, kUnknownText},  // only ever asked as a confirmation
    {Result::NoCode, MessageIcon::Error, "ERROR: No code existed."},
    {Result::InvalidCode, MessageIcon::Error, "ERROR: Invalid POCSAG code."},
    {Result::NoTestModeAck, MessageIcon::Error, "No acknowledge received."},
    {Result::BlockRefused, MessageIcon::Error, "Bad checksum."},
    {Result::DownloadDisabled, MessageIcon::Error, "Download is disabled."},
    {Result::Unprogrammed, MessageIcon::Warning, "Pager is unprogrammed."},
    {Result::BadData, MessageIcon::Error, "BAD pager data"},
    {Result::Cancelled, MessageIcon::Information, "Cancel key is pressed. Abort"},
    {Result::NotResponding, MessageIcon::Error, "Pager is not responding.\n"},
    {Result::UnknownPagerType, MessageIcon::Error, "ERROR : Unknown pager type.\n"
          "Please read Pager information first."},
    {Result::WrongPassword, MessageIcon::Error, "WARNING : Wrong Password.\n", Insert::AttemptsLeft},
};

struct ConfirmationEntry {
  int code;
  std::string_view text;
  // Yes loses work or overrides what the pager needs: a stray Enter must
  // not be taken for it.
  bool noIsDefault = false;
};

// Rows without a third field leave noIsDefault false, so Yes is their default answer;
// confirmationDefaultsToNo reads this flag.
constexpr ConfirmationEntry kConfirmations[] = {
    {Result::ConfirmProgramWithoutBackup,
     "The pager's own codeplug could not be kept as a backup.\n"
     "Program anyway?",
     true},
    {Result::ConfirmClosePort,
     "Exit operation has failed.\n"
     "Because software says BUSY !!\n"
     "Press Yes key to EXIT,",
     true},
    {Result::ConfirmDefaults,
     "Warning: You are about to reset all selections to defaults.\n"
     "Press Yes key to confirm.",
     true},
    {Result::ConfirmDefaultCannedRange,
     "Invalid Canned Messages Address Range for current\n"
     "CGROM.  Start and End Canned Messages Address Range will\n"
     "be set to default value.   Press YES Button to confirm,"},
    {Result::ConfirmTunedValues,
     "Values included on this screen are tuned for\n"
     "the specific hardware of each individual pager.\n"
     "DO NOT adjust these values unless properly equipped.\n"
     "Press YES Button to confirm,",
     true},
    {Result::ConfirmPromptsAsEnglish,
     "CGROM has been changed OR Pager doesn't have required CGROM\n"
     "for selected prompt. Press YES Button to programm prompts as ENGLISH.\n"
     "SUGGESTION: Abort and re-read pager to select the correct prompt",
     true},
    {Result::ConfirmManyFrames,
     "You have entered more than 2 frames.\n"
     "This will reduce the battery life of the pager.\n\n"
     "Press YES key to continue program pager."},
    {Result::ConfirmRetry,
     "Pager is not responding.\n"
     "Press Yes key to retry,"},
};

// The caption of every confirmation, whatever the code, including its trailing line break.
constexpr std::string_view kConfirmationCaption = "** WARNING **\n";

// The count of attempts left is not shown when it is 8.
constexpr int kAttemptsNotShown = 8;

// snprintf writes at most 63 characters and a terminator into buf, so longer output is cut short
// rather than overrunning the buffer.
std::string format(const char* pattern, auto... values) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, values...);
  return buf;
}

// Builds the middle piece of a message from args. Rows whose insert is None get an empty string,
// so their text stays as written.
std::string insertedText(Insert insert, const MessageArgs& args) {
  switch (insert) {
    case Insert::None:
      return {};
    case Insert::AttemptsLeft:
      // With exactly 8 attempts left, the WrongPassword row shows only its fixed text.
      if (args.attemptsLeft == kAttemptsNotShown) return {};
      // %2d pads to two places: 3 attempts give "You have  3 times left.", with two spaces before
      // the digit.
      return "You have " + format("%2d", args.attemptsLeft) + " times left.";
    case Insert::FrequencyRange:
      // %3.4f prints four decimals: 148.5 and 174 give "148.5000 to 174.0000 MHz" and a line
      // break, followed by the row's after text.
      return format("%3.4f", args.lowerMHz) + " to " + format("%3.4f", args.upperMHz) + " MHz\n";
    case Insert::FileVersion:
      // The file version follows a label, while the layout version below is inserted bare, as
      // layoutVersionText formats it.
      return "Codeplug Version : " + args.versionText;
    case Insert::LayoutVersion:
      return args.versionText;
  }
  // Reached only for a value outside the Insert enum.
  return {};
}

// Question has no caption of its own; it falls through with Error to "ERROR".
std::string captionOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return "WARNING";
    case MessageIcon::Information: return "INFORMATION";
    case MessageIcon::Error:
    case MessageIcon::Question: break;
  }
  return "ERROR";
}

}  // namespace

MessageText messageFor(int code, const MessageArgs& args) {
  auto it = std::find_if(std::begin(kMessages), std::end(kMessages),
                         [code](const MessageEntry& e) { return e.code == code; });
  // An unknown code gets the Error caption and icon with kUnknownText, and any reason in args is
  // dropped because this return comes before the reason is added.
  if (it == std::end(kMessages)) return {captionOf(MessageIcon::Error), std::string(kUnknownText), MessageIcon::Error};
  std::string text = std::string(it->text) + insertedText(it->insert, args) + std::string(it->after);
  // A reason is added to any known message on its own line: "Bad checksum." becomes "Bad
  // checksum.", a line break, the reason and a final line break.
  if (!args.reason.empty()) {
    if (!text.ends_with('\n')) text += '\n';
    text += args.reason + "\n";
  }
  return {captionOf(it->icon), std::move(text), it->icon};
}

namespace {

const ConfirmationEntry* confirmationEntry(int code) {
  auto it = std::find_if(std::begin(kConfirmations), std::end(kConfirmations),
                         [code](const ConfirmationEntry& e) { return e.code == code; });
  // Null for a code with no confirmation row.
  return it != std::end(kConfirmations) ? &*it : nullptr;
}

}  // namespace

MessageText confirmationFor(int code) {
  const ConfirmationEntry* entry = confirmationEntry(code);
  // An unknown code still yields a Warning box with the fixed caption, only with kUnknownText as
  // the question.
  const std::string_view text = entry ? entry->text : kUnknownText;
  return {std::string(kConfirmationCaption), std::string(text), MessageIcon::Warning};
}

MessageText informationBox(std::string text) {
  return {captionOf(MessageIcon::Information), std::move(text), MessageIcon::Information};
}

// These fixed boxes have their own captions and texts and are drawn from neither table.
MessageText exitQuestion() { return {"WARNING", "Are you sure exit to WINDOWS ?", MessageIcon::Warning}; }

MessageText recordPasswordReminder() {
  return {"successfully", "Please record your password.\nPress OK button to continue", MessageIcon::Information};
}

bool confirmationDefaultsToNo(int code) {
  const ConfirmationEntry* entry = confirmationEntry(code);
  // A code with no row defaults to Yes, like the rows that leave the flag out.
  return entry && entry->noIsDefault;
}

std::string layoutVersionText(int major, int minor, int sub) {
  // Each part is zero-padded to two digits: 1, 2 and 3 give "01.02.03".
  return format("%02d.%02d.%02d", major, minor, sub);
}

std::string oneLine(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  // Walks the text run by run, so every character is examined once and the output is never longer
  // than the input.
  while (i < text.size()) {
    // A run of blanks and line breaks: one space if it holds a line break.
    std::size_t end = i;
    bool lineBreak = false;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\n' || text[end] == '\r')) {
      // CR counts as a line break like LF. Only the space character is a plain blank; a tab is
      // copied as an ordinary character.
      lineBreak |= text[end] != ' ';
      ++end;
    }
    // A character that starts no blank run is copied as it is, and the walk moves on by one.
    if (end == i) {
      out += text[i++];
      continue;
    }
    // Spaces alone are kept as they are, while a run holding any break becomes one space: "a  b"
    // keeps both spaces, and "a.", two LFs, "b" becomes "a. b".
    out += lineBreak ? std::string(" ") : text.substr(i, end - i);
    i = end;
  }
  // Spaces at both ends are trimmed last. Text made only of blanks and line breaks gives an empty
  // string, because first is npos.
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace kpps

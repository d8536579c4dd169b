#include "app/messages.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kpps {
namespace {

// Codes whose message box is a warning or an information; every other code,
// including those outside the message table, is an error.
constexpr int kWarningCodes[] = {-109, -108, -106, -104, -100, -79, -78, -76, -59, -54, -37, -22};
constexpr int kInformationCodes[] = {-67, -62, -61, -60, -17};

// A value some messages print between two fixed pieces of their text.
enum class Insert { None, AttemptsLeft, FrequencyRange, FileVersion, LayoutVersion };

struct MessageEntry {
  int code;
  std::string_view text;         // the whole text, or the piece before the inserted value
  Insert insert = Insert::None;
  std::string_view after = {};   // the piece after the inserted value
};

constexpr MessageEntry kMessages[] = {
    {-138,
     "Pager is not responding.\n1. Check pager is insert correct on Programmer.\n"
     "2. Change Communication Bit Rate\n   [Setup] => [Communication Setup] => [Comm Port Setting]\n"
     "   Select lower Bit Rate(max.)"},
    {-136,
     "When Alert->[Out Of Range Source] Selected 'POCSAG SYNC'\n"
     "functions Cann't Have Set 'H' Value"},
    {-135,
     "When Alert->[Out Of Range Source] Selected 'Home ID'\n"
     "You Need Any functions Have Set 'H' Value"},
    {-134, "You have entered an illegal value. (Timer Range 00:00 And 23:59)\n"},
    {-131, "Versions mismatch.\n"
           "Can not program.\n"},
    {-130,
     "WARNING: Text contrast can only be set to values\n"
     "0 - 16.  You have entered an illegal value\n"},
    {-129,
     "Can not program. (read) !!\n\n"
     "Connect the pager and pager mechanical \ninterface until it is tight in the fixture."},
    {-126, "You have entered an illegal value. (2 - 8 Digit.)\n"},
    {-125, "You have entered an illegal value. (Max. 12 hours)\n"},
    {-119, "ERROR: Invalid Remodulator base file.\n"},
    {-118,
     "Versions mismatch! \n\n"
     "Can not program.\nPlease contact your local dealer for service !!"},
    {-110, "Wrong Password.\n"},
    {-109,
     "WARNING: Text contrast can only be set to values\n"
     "0 - 15.  You have entered an illegal value\n"},
    {-108,
     "WARNING: Icon contrast can only be set to values\n"
     "0 - 3.  You have entered an illegal value\n"},
    {-107, "The File was created by newer PPS then you.\n", Insert::FileVersion,
     "\nPlease update your PPS software.\n"},
    {-106,
     "WARNING: RF parameters does not match.\n"
     "Please read from a corresponding pager/file."},
    {-105, "ERROR: Wrong Password.\n"},
    {-104, "WARNING: Valid range is ", Insert::FrequencyRange,
     "Frequency entered is not in the range of the receiver."},
    {-100,
     "WARNING: To activate this field, 'CodeType' option"
     "\nof 'Main:Code' screen, needs to be set  "
     "\nto 'Group' or to 'Mail Drop'  "},
    {-93, "This pager has been programmed with a later PPS version. \n", Insert::LayoutVersion,
     "\nIt cannot be read by this PPS.\n"},
    {-79,
     "WARNING: This Pager does not support ZIF receivers\n"
     "Please retry with receiver IC as ZIF No AGC."},
    {-78,
     "WARNING: This Pager does not support 2400Baud rate.\n"
     "Please re-select the baud rate and try again."},
    {-77,
     "ERROR: Invalid character in the prompt is detected.\n"
     "Please check the Prompt Help Screen for reference.\n"},
    {-76,
     "WARNING: Pager does not have memory allocated for Maildrop.\n"
     "Please re-select Code Type (Individual/Group)."},
    {-72, "ERROR: Invalid Battery Gauge Level.\n"
          "Please select again."},
    {-71,
     "ERROR: Invalid EOT Character. Valid selections: $00-$7F.\n"
     "Please select again.\n"},
    {-70,
     "ERROR: Pager does not support a maildrop source with a tone\n"
     "only function.  Please select again.\n"},
    {-69,
     "ERROR: Invalid Canned Message Address Range. Valid selections:\n"
     "TRADITIONAL: $3321-$3F7E      SIMPLIFIED: $7821-$7D47\n"
     "Please select again."},
    {-68,
     "ERROR : Not allowed to select personal message type with\n"
     "both Ideo and Alpha functions on this pager version.\n"},
    {-67, "Pager is in Chirp Mode."},
    {-66, "ERROR: Codeplug is corrupted.  Please verify your codeplug."},
    {-62, "Pager is in Receiver Always ON Mode."},
    {-61, "Pager is in Keep Only Good Messages Mode."},
    {-60, "Pager is in Quick Page Mode."},
    {-59,
     "WARNING: The character set selected may not work properly\n"
     "with the prompt selected for some remapped characters.\n"},
    {-58, "ERROR: You have exceeded maximum size allowed."},
    {-57,
     "ERROR: You have selected Notebook without selecting\n"
     "manual delete.  The pager can not delete messages in\n"
     "a notebook.  Please select again."},
    {-56, "ERROR: This pager is not supported."},
    {-54,
     "Warning: You have selected Reminder Alert Interval\n "
     "greater than Reminder Alert Timeout.\n"
     "The pager will never give a reminder alert in this case.\n"},
    {-53, "ERROR: Duplicate codes exist."},
    {-50, "ERROR: No active code selected."},
    {-36, "ERROR: Frequency is not synthesizable."},
    {-30, "ERROR: Invalid archive file.\n"},
    {-29, "ERROR: No code existed."},
    {-27, "ERROR: Invalid POCSAG code."},
    {-26, "No acknowledge received."},
    {-25, "Bad checksum."},
    {-23, "Download is disabled."},
    {-22, "Pager is unprogrammed."},
    {-21, "BAD pager data"},
    {-17, "Cancel key is pressed. Abort"},
    {-16, "Pager is not responding.\n"},
    {-15, "ERROR : Unknown pager type.\n"
          "Please read Pager information first."},
    {-1, "WARNING : Wrong Password.\n", Insert::AttemptsLeft},
};

struct ConfirmationEntry {
  int code;
  std::string_view text;
};

constexpr ConfirmationEntry kConfirmations[] = {
    {-112,
     "Exit operation has failed.\n"
     "Because software says BUSY !!\n"
     "Press Yes key to EXIT,"},
    {-95,
     "Warning: You are about to reset all selections to defaults.\n"
     "Press Yes key to confirm."},
    {-75,
     "Invalid Canned Messages Address Range for current\n"
     "CGROM.  Start and End Canned Messages Address Range will\n"
     "be set to default value.   Press YES Button to confirm,"},
    {-73,
     "Values included on this screen are tuned for\n"
     "the specific hardware of each individual pager.\n"
     "DO NOT adjust these values unless properly equipped.\n"
     "Press YES Button to confirm,"},
    {-63,
     "CGROM has been changed OR Pager doesn't have required CGROM\n"
     "for selected prompt. Press YES Button to programm prompts as ENGLISH.\n"
     "SUGGESTION: Abort and re-read pager to select the correct prompt"},
    {-37,
     "You have entered more than 2 frames.\n"
     "This will reduce the battery life of the pager.\n\n"
     "Press YES key to continue program pager."},
    {-16,
     "Pager is not responding.\n"
     "Press Yes key to retry,"},
};

constexpr std::string_view kUnknownText = "What is this?";
constexpr std::string_view kConfirmationCaption = "** WARNING **\n";

// The count of attempts left is not shown when it is 8.
constexpr int kAttemptsNotShown = 8;

template <typename Range>
bool contains(const Range& codes, int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

std::string format(const char* pattern, auto... values) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, values...);
  return buf;
}

std::string insertedText(Insert insert, const MessageArgs& args) {
  switch (insert) {
    case Insert::None:
      return {};
    case Insert::AttemptsLeft:
      if (args.attemptsLeft == kAttemptsNotShown) return {};
      return "You have " + format("%2d", args.attemptsLeft) + " times left.";
    case Insert::FrequencyRange:
      return format("%3.4f", args.lowerMHz) + " to " + format("%3.4f", args.upperMHz) + " MHz\n";
    case Insert::FileVersion:
      return "Codeplug Version : " + args.versionText;
    case Insert::LayoutVersion:
      return args.versionText;
  }
  return {};
}

}  // namespace

MessageText messageFor(int code, const MessageArgs& args) {
  MessageText message{"ERROR", std::string(kUnknownText), MessageIcon::Error};
  if (contains(kWarningCodes, code)) message = {"WARNING", message.text, MessageIcon::Warning};
  if (contains(kInformationCodes, code))
    message = {"INFORMATION", message.text, MessageIcon::Information};

  auto it = std::find_if(std::begin(kMessages), std::end(kMessages),
                         [code](const MessageEntry& e) { return e.code == code; });
  if (it != std::end(kMessages))
    message.text = std::string(it->text) + insertedText(it->insert, args) + std::string(it->after);
  return message;
}

MessageText confirmationFor(int code) {
  auto it = std::find_if(std::begin(kConfirmations), std::end(kConfirmations),
                         [code](const ConfirmationEntry& e) { return e.code == code; });
  const std::string_view text = it != std::end(kConfirmations) ? it->text : kUnknownText;
  return {std::string(kConfirmationCaption), std::string(text), MessageIcon::Warning};
}

std::string layoutVersionText(int major, int minor, int sub) {
  return format("%02d.%02d.%02d", major, minor, sub);
}

std::string oneLine(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of blanks and line breaks: one space if it holds a line break.
    std::size_t end = i;
    bool lineBreak = false;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\n' || text[end] == '\r')) {
      lineBreak |= text[end] != ' ';
      ++end;
    }
    if (end == i) {
      out += text[i++];
      continue;
    }
    out += lineBreak ? std::string(" ") : text.substr(i, end - i);
    i = end;
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace kpps

#pragma once
// The texts, captions and icons of every numbered message and confirmation.
// The table is data in messages.cpp; nothing else holds a message text.
#include <string>

#include "app/operator.h"
#include "common/result_codes.h"

namespace kpps {

enum class MessageIcon { Warning, Information, Error, Question };

struct MessageText {
  std::string caption;
  std::string text;
  MessageIcon icon;
};

// The message for a result code; "What is this?" for codes outside the table
// (caption and icon still follow the code's kind). Inserted values:
//   -1    args.attemptsLeft (no count text when it is 8)
//   -104  args.lowerMHz, args.upperMHz
//   -107  args.versionText: the file's codeplug version, e.g. "R081300"
//   -93   args.versionText: the pager's layout version, see layoutVersionText
MessageText messageFor(int code, const MessageArgs& args = {});

// The numbered Yes/No confirmation for a code.
MessageText confirmationFor(int code);

// Whether the confirmation's default button is No: its Yes loses work (the
// exit with the port busy, the reset to defaults) or overrides a safeguard
// (the tuned values, the prompts programmed as English).
bool confirmationDefaultsToNo(int code);

// A box with the caption "INFORMATION", the text and the information icon.
MessageText informationBox(std::string text);

// The question before the program closes; No is its default button.
MessageText exitQuestion();

// The reminder to record the download password of a pager at the maximum
// security level (caption "successfully", information icon).
MessageText recordPasswordReminder();

// "08.12.00": a layout version as three two-digit numbers, for -93.
std::string layoutVersionText(int major, int minor, int sub);

// The message text on one line (each run of line breaks and the blanks
// around it folded into one space, ends trimmed), for the command-line
// tool's "kpps: error <code>: <text>".
std::string oneLine(const std::string& text);

}  // namespace kpps

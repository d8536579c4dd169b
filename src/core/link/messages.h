#pragma once
// The texts, captions and icons of every numbered message and confirmation.
// The table is data in messages.cpp; nothing else holds a message text.
#include <string>

#include "link/operator.h"

namespace kpps {

enum class MessageIcon { Warning, Information, Error, Question };

struct MessageText {
  std::string caption;
  std::string text;
  MessageIcon icon;
};

// The message for a result code; "What is this?" for codes outside the table.
MessageText messageFor(int code, const MessageArgs& args = {});

// The numbered Yes/No confirmation for a code.
MessageText confirmationFor(int code);

// The message text on one line (line breaks folded into spaces), for the
// command-line tool's "kpps: error <code>: <text>".
std::string oneLine(const std::string& text);

}  // namespace kpps

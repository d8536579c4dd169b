/*
 * Gives the caption, text and icon for a code's message or confirmation, and flattens text onto
 * one line.
 */
#include "link/messages.h"

namespace kpps {

// Placeholder until the message table lands.
MessageText messageFor(int, const MessageArgs&) { return {"ERROR", "What is this?", MessageIcon::Error}; }
MessageText confirmationFor(int) { return {"** WARNING **\n", "What is this?", MessageIcon::Warning}; }
// Each '\n' and '\r' becomes a space, so "a\r\nb" gives "a  b".
std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

}  // namespace kpps

#include <cstdio>

#include "commands.h"
#include "app/messages.h"

namespace kpps::cli {

int usageError(const std::string& usage) {
  std::fprintf(stderr, "%s\n", usage.c_str());
  return 2;
}

int resultError(int code) { return resultError(code, {}); }

int resultError(int code, const MessageArgs& args) {
  std::fprintf(stderr, "kpps: error %d: %s\n", code, oneLine(messageFor(code, args).text).c_str());
  return 1;
}

}  // namespace kpps::cli

#include <cstdio>

#include "commands.h"
#include "link/messages.h"

namespace kpps::cli {

int usageError(const std::string& usage) {
  std::fprintf(stderr, "%s\n", usage.c_str());
  return 2;
}

int resultError(int code) {
  std::fprintf(stderr, "kpps: error %d: %s\n", code, oneLine(messageFor(code).text).c_str());
  return 1;
}

}  // namespace kpps::cli

#include <cstdio>
#include <cstring>

#include "common/version.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kpps %s\n", kpps::kProgramVersion);
    return 0;
  }
  std::fprintf(stderr, "usage: kpps --version\n");
  return 2;
}

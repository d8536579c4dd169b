/*
 * Formats the layout version as a letter and three two-digit numbers.
 */
#include "codeplug/codeplug_image.h"

#include <cstdio>

namespace kpps {

std::string CodeplugVersion::text() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%02d%02d%02d", p == 1 ? 'R' : 'B', m, n, s);
  return buf;
}

}  // namespace kpps

#pragma once
// The editor pages a codeplug shows: the newer types show the code and
// source pages for the number of code groups their image names.
#include <vector>

#include "codeplug/codeplug_image.h"

namespace kpps {

// Which of pages 0 to 12 stay hidden and how many editor pages are shown
// (and printed).
struct PageSet {
  int count = 8;
  std::vector<int> hidden;

  friend bool operator==(const PageSet&, const PageSet&) = default;
};

PageSet pageSetFor(const CodeplugImage& image);

}  // namespace kpps

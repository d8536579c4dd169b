#pragma once
// The page control of the main window: fifteen pages addressed by index
// everywhere in the program, and the page set shown for a pager type.
#include <array>

#include "editor/page_indexes.h"
#include "editor/page_set.h"

class QTabWidget;
class QWidget;

namespace kpps {

struct PageEntry {
  const char* name;
  const char* caption;
};

extern const std::array<PageEntry, kPageCount> kPages;

// Creates `mainPgc` with every page; the home page carries its key list.
QTabWidget* createPageControl(QWidget* parent);

// Shows the tabs of pages 0 to 13 but those the set hides, makes page 0
// active and hides the home page.
void showPageSet(QTabWidget& pages, const PageSet& set);

// The prompt memory gauge belongs to the prompt and source pages.
constexpr bool showsPromptGauge(int page) { return page >= 5 && page <= 8; }

}  // namespace kpps

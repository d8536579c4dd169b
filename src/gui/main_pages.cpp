/*
 * Creates the tab widget of fifteen pages from kPages, where each page's position is its index,
 * and switches from the home page to a pager type's page set.
 */
#include "main_pages.h"

#include <QTabWidget>

#include "home_page.h"

namespace kpps {

const std::array<PageEntry, kPageCount> kPages = {{
    {"formPage0", "General"},
    {"formPage1", "Code 1-4"},
    {"formPage2", "Code 5-8"},
    {"formPage3", "Code 9-12"},
    {"formPage4", "Code 13-16"},
    {"formPage5", "Prompt 1"},
    {"formPage6", "Prompt 2"},
    {"formPage7", "Source 1-8"},
    {"formPage8", "Source 9-16"},
    {"formPage9", "Alert"},
    {"formPage10", "Password / OTA"},
    {"formPage11", "Features"},
    {"formPage12", "More Features"},
    {"formPage13", "Main"},
    {"tsPage14", "Encryption"},
}};

QTabWidget* createPageControl(QWidget* parent) {
  auto* pages = new QTabWidget(parent);
  pages->setObjectName("mainPgc");
  for (int i = 0; i < kPageCount; ++i) {
    // Only the home page gets content here; the other pages start empty.
    QWidget* page = i == kHomePage ? createHomePage() : new QWidget;
    page->setObjectName(kPages[i].name);
    pages->addTab(page, QString::fromUtf8(kPages[i].caption));
  }
  return pages;
}

void showPageSet(QTabWidget& pages, const PageSet& set) {
  // Tabs above kHomePage keep whatever visibility they had.
  for (int i = 0; i <= kHomePage; ++i) pages.setTabVisible(i, true);
  for (int i : set.hidden) pages.setTabVisible(i, false);
  // Page 0 is made current before the home tab is hidden, so the tab being hidden is not the
  // current one.
  pages.setCurrentIndex(0);
  pages.setTabVisible(kHomePage, false);
}

}  // namespace kpps

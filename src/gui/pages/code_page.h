#pragma once
// The four Code pages (pages 1 to 4, "Code 1-4" ... "Code 13-16"): four
// code rows each, with their function letters, flags, code type, per-source
// alert settings, long-alert switch and encryption key selectors.
class QWidget;

namespace kpps::pages {

constexpr int kCodesPerPage = 4;

// Fills the page widget of Code page `codePage` (1 to 4).
void buildCodePage(QWidget* page, int codePage);

}  // namespace kpps::pages

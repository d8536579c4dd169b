#pragma once
// The Prompt 1, Prompt 2, Source 1-8 and Source 9-16 pages (pages 5 to 8):
// one edit per prompt under its label, the language, character-set and
// source lists, and the panels the pager type shows or hides.
class QWidget;

namespace kpps::pages {

void buildPromptPage1(QWidget* page);
void buildPromptPage2(QWidget* page);
// `firstCode` is 1 for Source 1-8 and 9 for Source 9-16.
void buildSourcePage(QWidget* page, int firstCode);

}  // namespace kpps::pages

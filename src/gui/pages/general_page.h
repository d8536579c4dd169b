#pragma once
// The General page (page 0): frequencies, serial and inventory numbers,
// operating mode, coding format, the per-code column switches and the
// read-only indications of the codeplug.
class QWidget;

namespace kpps::pages {

// Fills the page widget `formPage0` with its controls.
void buildGeneralPage(QWidget* page);

}  // namespace kpps::pages

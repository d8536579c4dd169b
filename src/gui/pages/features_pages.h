#pragma once
// The Features page (page 11): message memory, notebooks, duplicate
// detection, indicators, timeouts, deletion, backlight and the decoder error
// limits; and the More Features page (page 12): battery gauge, printing,
// memory-full prompt, zoom, the display extras, the canned-message panel and
// the time update by a capcode.
class QWidget;

namespace kpps::pages {

// Fill the page widgets `formPage11` and `formPage12` with their controls.
void buildFeaturesPage(QWidget* page);
void buildMoreFeaturesPage(QWidget* page);

}  // namespace kpps::pages

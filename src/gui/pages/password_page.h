#pragma once
// The Password / OTA page (page 10): download security level and password,
// over-the-air programming with its passwords, data inversion and, on the
// backlight pagers, the user password group with its key sequence, level
// and timeout.
class QWidget;

namespace kpps::pages {

// Fill the page widget `formPage10` with its controls.
void buildPasswordPage(QWidget* page);

}  // namespace kpps::pages

/*
 * Builds the home page as a column of labels, one per function key from F1 to F12, taken in order
 * from a fixed table; keys without a command stay listed but disabled.
 */
#include "home_page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace kpps {
namespace {

struct KeyLine {
  const char* name;
  const char* text;
  bool enabled;  // the keys without a command here are listed greyed out
};

// The order here is the order on the page; each object name lets other code find its label.
constexpr KeyLine kKeyLines[] = {
    {"lb_homeF1", "F1   - HELP", true},
    {"lb_homeF2", "F2", false},
    {"lb_homeF3", "F3   - READ a pager (Pager must be ON and inserted in interface box)", true},
    {"lb_homeF4", "F4   - SERVICE", true},
    {"lb_homeF5", "F5   - PROGRAM a single pager", true},
    {"lb_homeF6", "F6   - PROGRAM sequential pagers", true},
    {"lb_homeF7", "F7", false},
    {"lb_homeF8", "F8   - RETRIEVE a stored pager configuration from disk", true},
    {"lb_homeF9", "F9", false},
    {"lb_homeF10", "F10  - EXIT pager programming software, return to WINDOWS", true},
    {"lb_homeF11", "F11", false},
    {"lb_homeF12", "F12", false},
};

}  // namespace

QWidget* createHomePage() {
  // Returned without a parent; the caller takes ownership, as createPageControl does when it adds
  // it as a tab.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(48, 32, 24, 24);
  layout->setSpacing(10);
  // Only the size is set here; the family comes from the window.
  QFont keyFont;
  keyFont.setPointSize(11);
  for (const KeyLine& line : kKeyLines) {
    auto* label = new QLabel(QString::fromUtf8(line.text), page);
    label->setObjectName(line.name);
    label->setFont(keyFont);
    label->setEnabled(line.enabled);
    layout->addWidget(label);
  }
  // The stretch keeps the lines packed at the top when the page is taller than they need.
  layout->addStretch();
  return page;
}

}  // namespace kpps

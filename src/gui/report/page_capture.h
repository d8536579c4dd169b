#pragma once
// Pictures of the editor pages for the printed report, taken in memory: the
// active page, the focus and every value stay as they are, and no page is
// entered or left, so no page's checks run.
#include <QImage>
#include <QList>

class QTabWidget;

namespace kpps {

// Every page whose tab is visible, but the home page, in tab order, each at
// the size of the active page.
QList<QImage> captureEditorPages(QTabWidget& pages);

}  // namespace kpps

#include "page_capture.h"

#include <QPixmap>
#include <QTabWidget>

#include "editor/page_indexes.h"

namespace kpps {

QList<QImage> captureEditorPages(QTabWidget& pages) {
  QList<QImage> pictures;
  const QSize size = pages.currentWidget() ? pages.currentWidget()->size() : QSize();
  for (int i = 0; i < pages.count(); ++i) {
    if (i == kHomePage || !pages.isTabVisible(i)) continue;
    QWidget* page = pages.widget(i);
    // A page that has not been shown yet may not have its final size.
    if (size.isValid() && page->size() != size) page->resize(size);
    pictures << page->grab().toImage();
  }
  return pictures;
}

}  // namespace kpps

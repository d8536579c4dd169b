#pragma once
// The printed report of a codeplug: pictures of the editor pages, two to an
// A4 portrait sheet with margins of 10 mm, the first sheet titled with the
// codeplug's name. The same sheets go to the print preview, to a printer and
// to a PDF file.
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace kpps {

struct PageReport {
  QString title;         // shown on the first sheet
  QList<QImage> pages;   // the editor pages in the order of their tabs
};

inline constexpr int kPagesPerSheet = 2;
inline constexpr double kReportMarginMm = 10.0;

constexpr int reportSheetCount(int pageCount) { return (pageCount + kPagesPerSheet - 1) / kPagesPerSheet; }

// A4 portrait with margins of 10 mm on every side.
QPageLayout reportPageLayout();

// The title for what the editor holds: the file name after the last path
// separator of either kind ("NONAME1" after a pager read stays as it is).
QString reportTitle(const QString& codeplugName);

// Paints every sheet onto `device` in its current page layout (the preview's
// page set-up may have changed it), starting a new page for each sheet after
// the first. False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const PageReport& report);

// Writes the sheets as a PDF to `path`. The file is replaced only once the
// whole document is written; on failure `error` says why and an existing
// file is left as it was.
bool writeReportPdf(const PageReport& report, const QString& path, QString* error);

}  // namespace kpps

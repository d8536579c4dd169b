/*
 * Lays the report out on any paged device. The first sheet has a title band at its top, and on
 * every sheet the height below the band is split into kPagesPerSheet equal places with a gap
 * between them. writeReportPdf points a QPdfWriter at a QSaveFile and paints through paintReport,
 * so the file is committed only after painting has ended.
 */
#include "page_report.h"

#include <algorithm>

#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

namespace kpps {
namespace {

constexpr double kHeaderMm = 7.0;  // the band that carries the title on the first sheet
constexpr double kGapMm = 2.0;     // between the header and the pictures, and between the pictures
constexpr int kPdfResolution = 300;
const QColor kTitleColour(0, 0, 128);  // navy

double pixelsPerMm(const QPaintDevice& device) { return device.logicalDpiY() / 25.4; }

void paintTitle(QPainter& painter, const QRectF& band, const QString& title) {
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  font.setPointSizeF(12);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  painter.save();
  painter.setFont(font);
  painter.setPen(kTitleColour);
  painter.drawText(band, Qt::AlignCenter, title);
  painter.restore();
}

// The picture as large as its place allows, its aspect kept, centred, framed.
void paintPicture(QPainter& painter, const QRectF& place, const QImage& picture) {
  // A null picture or a place without area paints nothing and leaves that slot blank.
  if (picture.isNull() || place.isEmpty()) return;
  QSizeF size = picture.size();
  // For example, a 600x400 picture in a 1000x300 place scales to 450x300 and is then centred with
  // 275 units on each side.
  size.scale(place.size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(), size);
  target.moveCenter(place.center());
  painter.drawImage(target, picture);
  painter.save();
  // A pen of width 0 draws a cosmetic line one device pixel wide at any resolution.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(target);
  painter.restore();
}

}  // namespace

QPageLayout reportPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                     QPageLayout::Millimeter);
}

QString reportTitle(const QString& codeplugName) {
  // lastIndexOf gives -1 for a missing separator, so a name with neither kind gives cut -1 and
  // mid(0) keeps the whole name.
  const qsizetype cut = std::max(codeplugName.lastIndexOf('/'), codeplugName.lastIndexOf('\\'));
  return codeplugName.mid(cut + 1);
}

bool paintReport(QPagedPaintDevice& device, const PageReport& report) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter's origin is the top left corner inside the margins.
  const double mm = pixelsPerMm(device);
  const QRectF area(0, 0, device.width(), device.height());
  const QRectF header(area.left(), area.top(), area.width(), kHeaderMm * mm);
  const double top = header.bottom() + kGapMm * mm;
  // One gap is subtracted for the space between the two places, so the second place, starting at
  // top plus one place and one gap, ends exactly at the bottom of the area.
  const double placeHeight = (area.bottom() - top - kGapMm * mm) / kPagesPerSheet;

  // A device always has its first sheet; the title goes on it even without pictures.
  const int sheets = std::max(1, reportSheetCount(int(report.pages.size())));
  for (int sheet = 0; sheet < sheets; ++sheet) {
    // The first sheet is the page the painter began on, so only later sheets need newPage.
    if (sheet > 0 && !device.newPage()) return false;
    if (sheet == 0) paintTitle(painter, header, report.title);
    for (int slot = 0; slot < kPagesPerSheet; ++slot) {
      const int page = sheet * kPagesPerSheet + slot;
      // On the last sheet of an odd count, the second slot stays empty.
      if (page >= report.pages.size()) break;
      const QRectF place(area.left(), top + slot * (placeHeight + kGapMm * mm), area.width(), placeHeight);
      paintPicture(painter, place, report.pages.at(page));
    }
  }
  return painter.end();
}

bool writeReportPdf(const PageReport& report, const QString& path, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(reportPageLayout());
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Kestra PPS"));
    if (!paintReport(writer, report)) {
      // After cancelWriting the file is not replaced, so an existing file at path keeps its old
      // contents.
      file.cancelWriting();
      if (error) *error = QStringLiteral("The report could not be drawn.");
      return false;
    }
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace kpps

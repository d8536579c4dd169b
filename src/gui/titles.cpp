/*
 * Builds the window captions and the codeplug version line; each caption appends to the base title
 * of product name, release version and release date.
 */
#include "titles.h"

#include <QFileInfo>

#include "codeplug/codeplug_image.h"
#include "common/version.h"

namespace kpps {

QString baseTitle() {
  return QStringLiteral("%1 %2 - %3").arg(kProductName, kReleaseVersion, kReleaseDate);
}

QString pagerReadCaption() { return baseTitle() + " >> " + kPagerReadName; }

// Only the file name is kept, so same-named files in different folders give the same caption.
QString fileCaption(const QString& path) { return baseTitle() + " - " + QFileInfo(path).fileName(); }

QString codeplugVersionText(const CodeplugImage& image) {
  return "Codeplug Version : " + QString::fromStdString(CodeplugVersion::of(image).text());
}

}  // namespace kpps

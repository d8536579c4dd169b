/*
 * Finds the user manual and opens it through the dialogs object at the help context's section; the
 * path is checked again so that a missing manual is reported with the path that was tried.
 */
#include "help_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "dialogs.h"
#include "titles.h"

namespace kpps {

QString helpFilePath() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QStringList candidates = {
      programFolder.absoluteFilePath("manual/manual.html"),
      QDir::cleanPath(programFolder.absoluteFilePath("../share/kestra-pps/manual/manual.html")),
  };
  for (const QString& path : candidates)
    if (QFileInfo::exists(path)) return path;
  // When neither exists, the folder beside the executable is named, so the missing-file message
  // points there.
  return candidates.front();
}

void openHelp(Dialogs& dialogs, int context) {
  const QString path = helpFilePath();
  if (!QFileInfo::exists(path)) {
    dialogs.show({kApplicationTitle, ("Help file not found\n" + path).toStdString(), MessageIcon::Information});
    return;
  }
  QUrl url = QUrl::fromLocalFile(path);
  const std::string_view section = helpSection(context);
  // An empty section leaves the URL without a fragment, so the manual opens at its top.
  if (!section.empty()) url.setFragment(QString::fromUtf8(section.data(), qsizetype(section.size())));
  dialogs.openDocument(url);
}

}  // namespace kpps

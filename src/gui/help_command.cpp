#include "help_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "dialogs.h"
#include "titles.h"

namespace kpps {

QString helpFilePath() {
  return QFileInfo(QDir(QCoreApplication::applicationDirPath()), "MALDUNE.chm").absoluteFilePath();
}

void openHelp(Dialogs& dialogs, int /*context*/) {
  const QString path = helpFilePath();
  if (!QFileInfo::exists(path)) {
    dialogs.show({kApplicationTitle, ("Help file not found\n" + path).toStdString(), MessageIcon::Information});
    return;
  }
  dialogs.openDocument(path);
}

}  // namespace kpps

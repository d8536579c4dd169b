#pragma once
// File > Recent Files: the codeplug files opened or saved last, newest
// first, kept in the program's persisted settings. Choosing one asks the
// window to open it.
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace kpps {

class PersistedSettingsStore;

class RecentFilesMenu : public QObject {
  Q_OBJECT
 public:
  // Puts the submenu into `fileMenu` before `before`.
  RecentFilesMenu(QMenu& fileMenu, QAction* before, PersistedSettingsStore& settings);

  // A file was opened or saved: it goes first.
  void remember(const QString& path);
  // A listed file is no longer there.
  void forget(const QString& path);

  QMenu* menu() const { return menu_; }

 signals:
  void chosen(const QString& path);

 private:
  void rebuild();

  QMenu* menu_;
  PersistedSettingsStore& settings_;
};

}  // namespace kpps

/*
 * Keeps the Recent Files submenu in step with the list held in the persisted settings. remember
 * and forget change the stored list through the window_settings helpers and then call rebuild,
 * which recreates every item from what readRecentFiles returns, so the menu holds no list of its
 * own. Each item emits chosen with its full path.
 */
#include "recent_files_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/window_settings.h"

namespace kpps {

RecentFilesMenu::RecentFilesMenu(QMenu& fileMenu, QAction* before, PersistedSettingsStore& settings)
    : QObject(&fileMenu), menu_(new QMenu("Recent &Files", &fileMenu)), settings_(settings) {
  menu_->setObjectName("menuRecent");
  fileMenu.insertMenu(before, menu_);
  rebuild();
}

void RecentFilesMenu::remember(const QString& path) {
  // Stored as an absolute path, which is also how forget converts its path, so both refer to the
  // entry the same way.
  rememberRecentFile(settings_, QFileInfo(path).absoluteFilePath().toStdString());
  rebuild();
}

void RecentFilesMenu::forget(const QString& path) {
  forgetRecentFile(settings_, QFileInfo(path).absoluteFilePath().toStdString());
  rebuild();
}

void RecentFilesMenu::rebuild() {
  menu_->clear();
  int number = 0;
  for (const std::string& file : readRecentFiles(settings_)) {
    const QString path = QString::fromStdString(file);
    ++number;
    // "&1 pager.cp": the name to pick it by, the whole path beside it.
    QAction* item = menu_->addAction(QString("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
    item->setObjectName(QString("recentFile%1").arg(number));
    item->setToolTip(path);
    item->setStatusTip(path);
    item->setData(path);
    // The path is captured by value, so each item keeps its own path even after the next rebuild
    // clears the menu.
    connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
  }
  menu_->setToolTipsVisible(true);
  // With no files the submenu stays in the File menu but is disabled.
  menu_->menuAction()->setEnabled(number > 0);
}

}  // namespace kpps

#pragma once
// The main window's commands: menu bar, menu items and tool bar, built from
// one table of names, captions, shortcuts and hints.
#include <functional>

#include <QHash>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kpps {

enum class Command {
  LoadCodeplug,
  Save,
  Print,
  ExportPdf,
  Exit,
  CommunicationSetup,
  StayOnTop,
  ReadPager,
  WritePager,
  Service,
  ProgramSingle,
  ProgramSequential,
  SetToDefaults,
  HelpTopics,
  About,
  PrevPage,
  NextPage,
  Converter,
  Locker,
  EngineerTools,
  ReadOrWrite,
};

struct MainCommands {
  QHash<QString, QAction*> actions;  // menu items and tool buttons, by object name
  QHash<QString, QMenu*> menus;      // by object name
  QToolBar* toolBar = nullptr;

  QAction* action(const QString& name) const { return actions.value(name); }
  QMenu* menu(const QString& name) const { return menus.value(name); }
};

// The top-level menus, by object name, in menu bar order.
extern const char* const kTopMenus[7];

// Builds the menu bar and the tool bar of `window`; every item calls `run`
// with its command and its action.
MainCommands buildMainCommands(QMainWindow& window, const std::function<void(Command, QAction*)>& run);

}  // namespace kpps

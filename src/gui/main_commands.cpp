/*
 * Builds the main window's menu bar and tool bar from constant tables. It registers every action
 * and menu in a MainCommands by object name and connects each action to the single run callback
 * with its Command. Menus are created in table order, so a submenu's parent entry must come before
 * it, and each menu gets its own group for radio items. Once the tool bar is filled,
 * keepIconsLegible takes over its icons and tracks the actions present at that point.
 */
#include "main_commands.h"

#include <span>

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "legible_colours.h"

namespace kpps {
namespace {

enum class Check { None, Toggle, Radio };

struct MenuItemEntry {
  const char* name;  // nullptr: a separator
  const char* caption;
  const char* shortcut;
  // Several items may share a command; run also receives the QAction to tell them apart, as all
  // three converter radios send Converter.
  Command command;
  Check check = Check::None;
  bool checkedAtStart = false;
};

// Its command is never used: the build loop adds a separator for a null name before reading
// anything else.
constexpr MenuItemEntry kSeparator{nullptr, nullptr, nullptr, Command::Exit};

constexpr MenuItemEntry kFileItems[] = {
    {"menuOpen", "L&oad Codeplug", "F8", Command::LoadCodeplug},
    {"menuSave", "Save &as ", "Ctrl+S", Command::Save},
    {"menuPrint", "&Print...", "", Command::Print},
    {"menuExportPdf", "&Export PDF...", "", Command::ExportPdf},
    kSeparator,
    {"menuExit", "E&xit ", "F10", Command::Exit},
};

constexpr MenuItemEntry kSetupItems[] = {
    {"setupCommunication", "&Communication Setup", "Ctrl+O", Command::CommunicationSetup},
    {"setupStayontop", "Stay on &Top", "", Command::StayOnTop, Check::Toggle},
};

constexpr MenuItemEntry kProgramItems[] = {
    {"readBtn", "&Read Pager ", "F3", Command::ReadPager},
    {"writeBtn", "&Write Pager", "F2", Command::WritePager},
    kSeparator,
    {"serviceBtn", "&Service", "F4", Command::Service},
    {"singleBtn", "Program Si&ngle", "F5", Command::ProgramSingle},
    {"sequentialBtn", "Program Se&quential", "F6", Command::ProgramSequential},
    {"menuDefault", "Set To Defaults", "F9", Command::SetToDefaults},
};

// Their shared group in this menu makes the three mutually exclusive; Disable starts checked.
constexpr MenuItemEntry kConverterItems[] = {
    {"cprDisable", "&Disable", "", Command::Converter, Check::Radio, true},
    {"cprRic8", "Kestra &Vanta", "", Command::Converter, Check::Radio},
    {"cprRic16", "Kestra &Orrin", "", Command::Converter, Check::Radio},
};

// The editor lock of the code pages (set when the window opens; never
// shown), and the engineer tools, shown once they are unlocked.
constexpr MenuItemEntry kEngineerItems[] = {
    {"menuLocker", "Locker", "", Command::Locker, Check::Toggle, true},
    {"menuEngineerTools", "&Engineer Tools...", "", Command::EngineerTools},
};

constexpr MenuItemEntry kHelpItems[] = {
    {"helpHtml", "&Help Topics", "F1", Command::HelpTopics},
    kSeparator,
    {"menuAbout", "&About", "", Command::About},
};

// Never shown; its items still answer their keys.
constexpr MenuItemEntry kPageItems[] = {
    {"menuPrev", "Prev", "F11", Command::PrevPage},
    {"menuNext", "Next", "F12", Command::NextPage},
};

struct MenuEntry {
  const char* name;
  const char* caption;
  // Looked up by name among the menus built so far, so a parent must be listed earlier in kMenus.
  const char* parent;  // nullptr: on the menu bar
  std::span<const MenuItemEntry> items;
  bool visible;
};

const MenuEntry kMenus[] = {
    {"menuFile", "&File", nullptr, kFileItems, true},
    {"menuSetup", "&Setup", nullptr, kSetupItems, true},
    {"menuProgram", "P&rogram", nullptr, kProgramItems, true},
    {"menuTools", "Tools", nullptr, {}, false},
    {"menuRemodulator", "&Converter", "menuTools", kConverterItems, true},
    {"menuEngTools", "Tools", nullptr, kEngineerItems, false},
    {"menuHelp", "&Help", nullptr, kHelpItems, true},
    {"menuPage", "Page", nullptr, kPageItems, false},
};

struct ToolEntry {
  const char* name;  // nullptr: a separator
  const char* hint;
  QStyle::StandardPixmap icon;
  Command command;
};

constexpr ToolEntry kToolSeparator{nullptr, nullptr, QStyle::SP_CustomBase, Command::Exit};

const ToolEntry kTools[] = {
    {"toolBarOpen", "Load Codeplug (F8)", QStyle::SP_DialogOpenButton, Command::LoadCodeplug},
    {"toolBarSave", "Save Codeplug", QStyle::SP_DialogSaveButton, Command::Save},
    kToolSeparator,
    {"toolBarRead", "Read Pager (F3)", QStyle::SP_ArrowDown, Command::ReadPager},
    {"toolBarWrite", "Program Pager (F2)", QStyle::SP_ArrowUp, Command::WritePager},
    kToolSeparator,
    {"toolBarExit", "Exit (F10)", QStyle::SP_DialogCloseButton, Command::Exit},
    // Reads on the home page, programs on an editor page; no caption or hint.
    {"btn_WriteEncryption", "", QStyle::SP_BrowserReload, Command::ReadOrWrite},
};

QAction* addItem(QMainWindow& window, QMenu& menu, const MenuItemEntry& item, QActionGroup*& radioGroup) {
  auto* action = menu.addAction(QString::fromUtf8(item.caption));
  action->setObjectName(item.name);
  // An empty string means no shortcut; the text holds key names such as "Ctrl+S".
  if (*item.shortcut) {
    action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    // Held by the window as well, so the key works while its menu is hidden.
    window.addAction(action);
  }
  if (item.check != Check::None) {
    action->setCheckable(true);
    action->setChecked(item.checkedAtStart);
  }
  if (item.check == Check::Radio) {
    // Created on the menu's first radio item and parented to the menu, which deletes it.
    if (!radioGroup) radioGroup = new QActionGroup(&menu);
    radioGroup->addAction(action);
  }
  return action;
}

}  // namespace

// The same seven entries of kMenus that have no parent, in table order.
const char* const kTopMenus[7] = {"menuFile", "menuSetup", "menuProgram", "menuTools",
                                  "menuEngTools", "menuHelp", "menuPage"};

MainCommands buildMainCommands(QMainWindow& window, const std::function<void(Command, QAction*)>& run) {
  MainCommands commands;
  auto connectAction = [&](QAction* action, Command command) {
    // run is copied into each connection, so the caller's function object need not outlive the
    // build; with the window as context, the connections go when it is destroyed.
    QObject::connect(action, &QAction::triggered, &window, [run, command, action] { run(command, action); });
  };

  for (const MenuEntry& entry : kMenus) {
    // A top-level menu goes on the menu bar; a submenu goes under the QMenu already stored for its
    // parent name.
    QMenu* menu = entry.parent ? commands.menus.value(entry.parent)->addMenu(QString::fromUtf8(entry.caption))
                              : window.menuBar()->addMenu(QString::fromUtf8(entry.caption));
    menu->setObjectName(entry.name);
    // Hiding the menu's action hides the whole menu, yet its items with shortcuts still fire
    // because addItem also put them on the window.
    menu->menuAction()->setVisible(entry.visible);
    commands.menus.insert(entry.name, menu);
    QActionGroup* radioGroup = nullptr;
    for (const MenuItemEntry& item : entry.items) {
      if (!item.name) {
        menu->addSeparator();
        continue;
      }
      QAction* action = addItem(window, *menu, item, radioGroup);
      // Names are unique across all the tables; a repeated name would replace the earlier entry in
      // the hash.
      commands.actions.insert(item.name, action);
      connectAction(action, item.command);
    }
  }

  commands.toolBar = window.addToolBar(QString());
  commands.toolBar->setObjectName("mainToolBar");
  commands.toolBar->setMovable(false);
  commands.toolBar->setFloatable(false);
  commands.toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  for (const ToolEntry& tool : kTools) {
    if (!tool.name) {
      commands.toolBar->addSeparator();
      continue;
    }
    // Buttons show only the style's standard icon; the keys quoted in the hints belong to the
    // matching menu items, since tool actions get no shortcut.
    QAction* action = commands.toolBar->addAction(window.style()->standardIcon(tool.icon), QString());
    action->setObjectName(tool.name);
    action->setToolTip(QString::fromUtf8(tool.hint));
    commands.actions.insert(tool.name, action);
    connectAction(action, tool.command);
  }
  // Called last, so its snapshot of actions includes every button added above.
  keepIconsLegible(commands.toolBar);
  return commands;
}

}  // namespace kpps

#pragma once
// The one main window: the page control with the home page and the editor
// pages, the menus, the tool bar and the status bar, the application state
// and the codeplug it edits. The commands' flows live in
// main_window_commands.cpp.
#include <functional>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "app_state.h"
#include "dialogs.h"
#include "gui_operator.h"
#include "main_commands.h"
#include "progress_window.h"

class QTabWidget;

namespace kpps {

struct AppOptions;
struct Codeplug;
struct PageReport;
class EditorPages;
class MainStatusBar;
struct FileCommandContext;
class PagerCommands;
class PersistedSettingsStore;
class RecentFilesMenu;
class SettingsStore;
class TonePlayer;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `dialogs` answers every modal exchange; the default shows Qt dialogs.
  explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up: reads the communication settings (writing the defaults of
  // missing ones), applies the command line's port, shows the window and
  // asks for the software password when one is set, then opens the command
  // line's codeplug file. False when the password was not given: the window
  // has closed.
  bool startUp(const AppOptions& options);

  AppState& state() { return state_; }
  Codeplug& codeplug() { return *codeplug_; }
  GuiOperator& op() { return operator_; }
  Dialogs& dialogs() { return *dialogs_; }
  PagerCommands& pagerCommands() { return *pagerCommands_; }
  QTabWidget* pages() const { return pages_; }
  MainStatusBar* mainStatusBar() const { return statusBar_; }
  QAction* action(const QString& name) const { return commands_.action(name); }
  QMenu* menu(const QString& name) const { return commands_.menu(name); }
  EditorPages& editor() { return *editor_; }
  TonePlayer* tonePlayer() const { return tonePlayer_; }

  // Back to the home page with every editor page hidden.
  void goHome();
  // Enables the commands of the home page or of the editor pages.
  void applyMenuState();
  // The prompt memory gauge shows only on the prompt and source pages.
  void updateGaugeVisibility();

  // The lock around a pager operation: pages, tool bar and menus are
  // disabled and every command and function key is ignored.
  void setBusy(bool busy);
  bool isBusy() const { return busy_; }

  // One pager operation as the link drives it: locks the window, shows the
  // status text and the progress window, and undoes both at the end. With
  // `cancel` the progress window offers Cancel, which calls it.
  void beginOperation(const QString& status, const std::function<void()>& cancel = {});
  void operationProgress(int percent);
  void endOperation();
  ProgressWindow* progressWindow() const { return progress_; }

 signals:
  // A pager operation has begun with this progress window.
  void progressWindowOpened(ProgressWindow* window);

 public:

  // Shows the Tools menu of the engineer tools for this run (kestra-pps
  // --engineer); it stays hidden otherwise.
  void unlockEngineerTools();

  // A function key as the active page handles it (Qt::Key_F1 to Key_F12).
  void dispatchKey(int key);

  // Opens a codeplug file named on the command line, chosen from the
  // recent files or dropped on the window, as Load Codeplug does. From an
  // editor page the codeplug there is replaced once its edits are settled.
  void openCodeplugFile(const QString& path);

  // The operator has changed fields of the codeplug in the editor, and its
  // settings differ from those it had when it was last read, loaded, saved
  // or programmed in series.
  bool hasUnsavedEdits() const;
  // Before the codeplug in the editor is replaced or left: with unsaved
  // edits asks Save / Discard / Cancel. Save runs the save (going on only
  // when it saved), Discard puts the settings back as they were. False when
  // the flow must stop.
  bool settleUnsavedEdits();
  // The settings as they are now count as saved.
  void markSaved();
  // A pager operation changed settings itself (what it read from the
  // pager): those changes are no edits of the operator's.
  void takeOperationChanges(const SettingsStore& before);
  RecentFilesMenu& recentFiles() { return *recent_; }

  // After a pager read: the page set, every page shown from the store and
  // the caption of a pager read (main_window_editor.cpp).
  void showEditor();
  // The printed report of what the editor shows: every visible editor page
  // under the codeplug's name.
  PageReport editorReport();
  // The report commands are offered on the editor pages, but not for the
  // newest models.
  bool reportOffered() const;
  // After a single write: back home with nothing in the editor.
  void resetEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void runCommand(Command command, QAction* action);
  void homeKey(int key);
  void editorKey(int key);
  void homeCommand(int key);

  // Flows of the commands.
  void loadCodeplugCommand();
  void showLoadedFile(const QString& path);
  // True when the codeplug was saved.
  bool saveCommand();
  void exitCommand();
  bool closeAllowed();
  // The field being typed in counts before anything is decided about edits.
  void storeFieldBeingTyped();

  // The window caption of the flows, with the mark of unsaved edits.
  void setCaption(const QString& caption);
  void updateCaption();

  // Where the window was at the last close; kept at each close.
  void restorePlacement();
  void keepPlacement();
  void stayOnTop(bool on);
  void readOrWrite();
  void showAbout();
  void communicationSetup();

  // The pager commands (pager_commands.cpp).
  void readPager();
  void writePager();
  void programSingle();
  void programSequential();
  void service();
  // Flows that arrive with the printed report.
  void setToDefaults();
  void previousPage();
  void nextPage();
  // The printed report (main_window_report.cpp): the print preview, and
  // the same sheets written to a PDF file.
  void printPages();
  void exportPdf();
  void converterChosen(QAction* action);
  void engineerTools();
  // Stores the focused field, validates every page and computes the
  // synthesiser words; false when a page has refused (and said why).
  bool prepareSave();

  void setHomeCommandsEnabled(bool on);
  void setPageMenuEnabled(bool on);
  FileCommandContext fileContext();

  AppState state_;
  std::unique_ptr<Codeplug> codeplug_;  // held apart: its header is not for moc
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<PersistedSettingsStore> settings_;
  GuiOperator operator_;
  MainCommands commands_;
  QTabWidget* pages_ = nullptr;
  MainStatusBar* statusBar_ = nullptr;
  std::unique_ptr<EditorPages> editor_;
  PagerCommands* pagerCommands_ = nullptr;  // owned as a child
  QPointer<ProgressWindow> progress_;
  bool busy_ = false;
  std::unique_ptr<SettingsStore> savedSettings_;  // as last read, loaded, saved or programmed
  bool edited_ = false;  // a field was changed since
  QString caption_;
  RecentFilesMenu* recent_ = nullptr;  // owned by the File menu
  TonePlayer* tonePlayer_ = nullptr;   // owned as a child
};

}  // namespace kpps

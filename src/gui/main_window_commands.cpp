// The command flows of the main window: menu items, tool buttons and the
// function keys of the home page and the editor pages.
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include "about_box.h"
#include "codeplug/codeplug.h"
#include "convert/model_conversion.h"
#include "dialogs.h"
#include "editor_pages.h"
#include "file_commands.h"
#include "help_command.h"
#include "main_pages.h"
#include "main_status_bar.h"
#include "main_window.h"
#include "on_top.h"
#include "progress_window.h"
#include "recent_files_menu.h"
#include "titles.h"
#include "window_messages.h"

namespace kpps {
namespace {

// The pages the converter shows for a source of type 48 or 49.
PageSet converterPageSet(int converterMode) {
  // The first value of each set becomes printPageCount (10 for Vanta, 13 for Orrin, 8 for any
  // other mode, kConverterOff included), and the whole set goes to showPageSet as it stands.
  switch (converterMode) {
    case int(ConverterMode::Vanta): return {10, {3, 4, 8}};
    case int(ConverterMode::Orrin): return {13, {}};
    default: return {8, {2, 3, 4, 6, 8}};
  }
}

}  // namespace

// While a pager operation holds the window, every menu item and tool button is dropped here.
// Commands that have a function key go through dispatchKey or homeCommand, so a menu item and its
// key run one flow.
void MainWindow::runCommand(Command command, QAction* action) {
  if (busy_) return;
  switch (command) {
    case Command::LoadCodeplug: dispatchKey(Qt::Key_F8); break;
    case Command::HelpTopics: dispatchKey(Qt::Key_F1); break;
    case Command::ReadPager: homeCommand(Qt::Key_F3); break;
    case Command::Service: homeCommand(Qt::Key_F4); break;
    case Command::ProgramSingle: homeCommand(Qt::Key_F5); break;
    case Command::ProgramSequential: homeCommand(Qt::Key_F6); break;
    case Command::WritePager:
      // WritePager and SetToDefaults are called directly rather than as F2 and F9, because on the
      // home page those keys only bring the Invalid Key message.
      if (pages_->currentIndex() != kHomePage) writePager();
      break;
    case Command::SetToDefaults:
      if (pages_->currentIndex() != kHomePage) setToDefaults();
      break;
    case Command::PrevPage: previousPage(); break;
    case Command::NextPage: nextPage(); break;
    case Command::Save: saveCommand(); break;
    case Command::Print: printPages(); break;
    case Command::ExportPdf: exportPdf(); break;
    case Command::Exit: exitCommand(); break;
    case Command::CommunicationSetup: communicationSetup(); break;
    // StayOnTop and Converter read the triggering action, so these two commands need a non-null
    // action.
    case Command::StayOnTop: stayOnTop(action->isChecked()); break;
    case Command::About: showAbout(); break;
    case Command::Converter: converterChosen(action); break;
    case Command::Locker: break;  // the check mark itself is the lock
    case Command::EngineerTools: engineerTools(); break;
    case Command::ReadOrWrite: readOrWrite(); break;
  }
}

// Whether the home page or an editor page is current decides which key map applies; the busy check
// guards keys as well as commands.
void MainWindow::dispatchKey(int key) {
  if (busy_) return;
  if (pages_->currentIndex() == kHomePage)
    homeKey(key);
  else
    editorKey(key);
}

void MainWindow::homeCommand(int key) {
  // Home-only commands do nothing from an editor page. Focus moves to the tool bar before the home
  // flow runs.
  if (pages_->currentIndex() != kHomePage) return;
  commands_.toolBar->setFocus();
  homeKey(key);
}

void MainWindow::homeKey(int key) {
  switch (key) {
    case Qt::Key_F1: openHelp(*dialogs_, kHelpContextHome); break;
    case Qt::Key_F3: readPager(); break;
    case Qt::Key_F4: service(); break;
    case Qt::Key_F5: programSingle(); break;
    case Qt::Key_F6: programSequential(); break;
    case Qt::Key_F8: loadCodeplugCommand(); break;
    case Qt::Key_F2:
    case Qt::Key_F7:
    // Only F2, F7 and F9 bring this message on the home page; F10 to F12 and keys not listed are
    // ignored without a word.
    case Qt::Key_F9: dialogs_->show({"INFORMATION", "Invalid Key", MessageIcon::Information}); break;
    default: break;
  }
}

void MainWindow::editorKey(int key) {
  switch (key) {
    // Help on an editor page opens at the context of the field that is active, not the page.
    case Qt::Key_F1: openHelp(*dialogs_, state_.activeFieldId); break;
    case Qt::Key_F2: writePager(); break;
    case Qt::Key_F9: setToDefaults(); break;
    case Qt::Key_F11: previousPage(); break;
    case Qt::Key_F12: nextPage(); break;
    default: break;
  }
}

FileCommandContext MainWindow::fileContext() { return {state_, *codeplug_, operator_, *dialogs_}; }

void MainWindow::loadCodeplugCommand() {
  // Cancel in the unsaved-edits question stops the flow before any file dialog is shown.
  if (!settleUnsavedEdits()) return;
  const FileResult loaded = chooseAndLoadCodeplug(fileContext());
  if (loaded.result == Result::Ok) showLoadedFile(loaded.path);
  // The flag is cleared even when the load was cancelled or failed.
  state_.pagerUnprogrammed = false;
}

void MainWindow::openCodeplugFile(const QString& path) {
  if (busy_ || !settleUnsavedEdits()) return;
  state_.sequentialMode = false;
  const FileResult loaded = loadCodeplugFile(fileContext(), path);
  if (loaded.result == Result::Ok) {
    // The file brings its own page set, whatever the editor showed before.
    state_.currentCodeplugName.clear();
    showLoadedFile(loaded.path);
  } else if (!QFileInfo::exists(path)) {
    recent_->forget(path);
  }
  state_.pagerUnprogrammed = false;
}

void MainWindow::storeFieldBeingTyped() {
  if (pages_->currentIndex() != kHomePage) editor_->binding().storeFocusedField();
}

bool MainWindow::settleUnsavedEdits() {
  // Storing the focused field first lets text still in the edit box count as an edit.
  storeFieldBeingTyped();
  if (!hasUnsavedEdits()) return true;
  const QString name = QFileInfo(state_.currentCodeplugName).fileName();
  switch (dialogs_->askSaveChanges(window_messages::unsavedEditsQuestion(name))) {
    // The flow goes on only when the save succeeded, so a cancelled file dialog stops it.
    case UnsavedAnswer::Save: return saveCommand();
    case UnsavedAnswer::Discard:
      // The editor shows the codeplug as it was until the flow replaces or leaves it.
      codeplug_->store = *savedSettings_;
      editor_->showCodeplug(state_);
      markSaved();
      return true;
    case UnsavedAnswer::Cancel: break;
  }
  return false;
}

void MainWindow::showLoadedFile(const QString& path) {
  state_.pagerType = codeplug_->image.pagerType();
  // A loaded file always starts with the converter off and its menu choice back on Disable; the
  // Tools menu shows only for convertible pager types.
  state_.converterMode = kConverterOff;
  state_.converterSourceType = kNoPagerType;
  codeplug_->converterMode = false;
  action("cprDisable")->setChecked(true);
  menu("menuTools")->menuAction()->setVisible(isConvertibleType(state_.pagerType));
  editor_->showCodeplug(state_);
  if (state_.currentCodeplugName.isEmpty()) {
    const PageSet set = pageSetFor(codeplug_->image);
    showPageSet(*pages_, set);
    state_.printPageCount = set.count;
  }
  // The name is set after the empty check above, so that check sees the name as it was before this
  // load.
  state_.currentCodeplugName = QFileInfo(path).absoluteFilePath();
  setCaption(fileCaption(path));
  updateGaugeVisibility();
  if (auto* inventoryNumber = findChild<QWidget*>("ed_ICN")) inventoryNumber->setFocus();
  action("menuLocker")->setChecked(false);
  applyMenuState();
  statusBar_->setCodeplugVersion(codeplugVersionText(codeplug_->image));
  // markSaved comes last, so the loaded settings become the baseline for hasUnsavedEdits.
  markSaved();
  recent_->remember(path);
}

bool MainWindow::saveCommand() {
  if (!prepareSave()) return false;
  // The converter mode is taken before the save. After a converting save, the cleared name makes
  // showLoadedFile turn the converter off and build the page set from the saved image.
  const bool converting = state_.converterMode != kConverterOff;
  const FileResult saved = chooseAndSaveCodeplug(fileContext());
  if (saved.result != Result::Ok) return false;
  if (converting) {
    // The editor goes on with the converted codeplug, as if it had been loaded.
    state_.currentCodeplugName.clear();
    showLoadedFile(saved.path);
    return true;
  }
  state_.currentCodeplugName = QFileInfo(saved.path).absoluteFilePath();
  statusBar_->setCodeplugVersion(codeplugVersionText(codeplug_->image));
  markSaved();
  setCaption(fileCaption(saved.path));
  recent_->remember(saved.path);
  return true;
}

void MainWindow::exitCommand() {
  // On the home page Exit closes the window, so closeEvent asks its own question; from an editor
  // page it only returns home once the edits are settled.
  if (pages_->currentIndex() == kHomePage) {
    close();
    return;
  }
  if (!settleUnsavedEdits()) return;
  // The pager type and markers of the last read stay for F5 and F6.
  goHome();
  updateGaugeVisibility();
  applyMenuState();
  state_.currentCodeplugName.clear();
  setCaption(baseTitle());
}

bool MainWindow::closeAllowed() {
  // A start that failed the password closes without any question.
  if (state_.startupPasswordResult != 0) return true;
  // Unsaved edits make the question Save / Discard / Cancel, asked instead
  // of the exit question: Save or Discard closes, Cancel keeps the window.
  storeFieldBeingTyped();
  if (hasUnsavedEdits()) return settleUnsavedEdits();
  return dialogs_->ask(exitQuestion(), true) == kAnswerYes;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A pager operation holds the codeplug and the port until it ends.
  if (busy_ || !closeAllowed()) {
    event->ignore();
    return;
  }
  // The QPointer is null once the progress window is gone, so only one that is still open is
  // finished.
  if (progress_) progress_->finish();
  keepPlacement();
  event->accept();
}

void MainWindow::stayOnTop(bool on) {
  // Setting a window flag on a shown widget hides it and can move it, so the geometry is kept, put
  // back, and the window shown again.
  const QRect geometry = this->geometry();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  setGeometry(geometry);
  show();
}

void MainWindow::readOrWrite() {
  commands_.toolBar->setFocus();
  // The page is taken before F3. On the home page F3 reads and no write follows. On an editor page
  // F3 does nothing and F2 writes, but only when a codeplug is named.
  const int page = pages_->currentIndex();
  state_.serialNumberBuffer.clear();
  dispatchKey(Qt::Key_F3);
  if (!state_.currentCodeplugName.isEmpty() && page != kHomePage) dispatchKey(Qt::Key_F2);
}

void MainWindow::showAbout() {
  AboutBox box(this);
  execOnTop(box);
}

void MainWindow::converterChosen(QAction* chosen) {
  chosen->setChecked(true);
  const QString name = chosen->objectName();
  // cprRic8 selects Vanta, cprRic16 selects Orrin, and any other entry, Disable included, turns
  // the converter off.
  state_.converterMode = name == "cprRic8"    ? int(ConverterMode::Vanta)
                         : name == "cprRic16" ? int(ConverterMode::Orrin)
                                              : kConverterOff;
  // The source type is kept from the first choice; later choices leave it until a load or reset
  // clears it.
  if (state_.converterSourceType == kNoPagerType) state_.converterSourceType = state_.pagerType;
  codeplug_->converterMode = state_.converterMode != kConverterOff;
  const PageSet set = converterPageSet(state_.converterMode);
  showPageSet(*pages_, set);
  state_.printPageCount = set.count;
  const char* captions[] = {"Prompt 1", "Prompt 2", "Source 1-8", "Source 9-16"};
  for (int page = 5; page <= 8; ++page) pages_->setTabText(page, captions[page - 5]);
  // With the converter off, tab 7 is captioned Prompt 2 instead of Source 1-8.
  if (state_.converterMode == kConverterOff) pages_->setTabText(7, "Prompt 2");
  // The Code pages take the layout of the target model, or of the source again.
  editor_->showCodeplug(state_);
  applyMenuState();
}

}  // namespace kpps

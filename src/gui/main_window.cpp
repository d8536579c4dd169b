#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolBar>

#include "codeplug/codeplug.h"
#include "dialogs.h"
#include "dialogs/pleasing_alert_dialog.h"
#include "dialogs/user_password_dialog.h"
#include "app/persisted_settings_store.h"
#include "audio/tone_player.h"
#include "editor_pages.h"
#include "editor/editor_model.h"
#include "main_pages.h"
#include "main_status_bar.h"
#include "pager_commands.h"
#include "progress_window.h"
#include "recent_files_menu.h"
#include "settings/settings_store.h"
#include "settings_file.h"
#include "titles.h"

namespace kpps {
namespace {

// The one local codeplug file ("*.cp") a drag carries; empty for anything else.
QString droppedCodeplug(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).suffix().compare("cp", Qt::CaseInsensitive) == 0 ? path : QString();
}

// The smallest the window gets; it grows with its pages at larger fonts.
constexpr QSize kWindowSize{790, 580};

// Commands of the home page: they bring a codeplug in.
const char* const kHomeCommands[] = {"toolBarRead", "toolBarOpen", "menuOpen", "readBtn",
                                     "serviceBtn", "singleBtn", "sequentialBtn"};
// Commands of the editor pages: they send a codeplug out.
const char* const kEditorCommands[] = {"toolBarSave", "toolBarWrite", "writeBtn", "menuSave", "menuDefault"};

bool isFunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F12; }

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      codeplug_(std::make_unique<Codeplug>()),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      settings_(openSettingsStore()),
      operator_(*dialogs_, [this](int percent, const std::string& phase) {
        // The status bar keeps the command's text; the progress window
        // names the phase of the operation.
        if (progress_ && !phase.empty()) progress_->setStatus(QString::fromStdString(phase));
        operationProgress(percent);
      }) {
  setObjectName("FmMain");
  QFont arial = font();
  arial.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  arial.setStyleHint(QFont::SansSerif);
  setFont(arial);

  commands_ = buildMainCommands(*this, [this](Command command, QAction* action) { runCommand(command, action); });
  pages_ = createPageControl(this);
  setCentralWidget(pages_);
  editor_ = std::make_unique<EditorPages>(*this, *pages_, *codeplug_, operator_);
  operator_.setDialogOpener(PageDialog::UserPasswordKeyboard, [this] { editUserPassword(*editor_, this); });
  operator_.setDialogOpener(PageDialog::PleasingAlertEditor, [this] { editPleasingAlert(*editor_, operator_, this); });
  statusBar_ = new MainStatusBar(this);
  setStatusBar(statusBar_);
  connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::updateGaugeVisibility);
  editor_->model().promptPages().setGaugeListener([this](int percent) { statusBar_->gauge()->setValue(percent); });
  pagerCommands_ = new PagerCommands(*this);
  savedSettings_ = std::make_unique<SettingsStore>(codeplug_->store);
  // Every store of a field ends in a redraw: the caption follows the edits.
  connect(&editor_->binding(), &EditorBinding::redrawn, this, &MainWindow::updateCaption);
  connect(&editor_->binding(), &EditorBinding::edited, this, [this] { edited_ = true; });
  recent_ = new RecentFilesMenu(*menu("menuFile"), action("menuSave"), *settings_);
  connect(recent_, &RecentFilesMenu::chosen, this, &MainWindow::openCodeplugFile);
  setAcceptDrops(true);
  tonePlayer_ = new TonePlayer(this);
  operator_.setTonePlayer([this](const ToneSequence& tones) { tonePlayer_->play(tones); });
  connect(tonePlayer_, &TonePlayer::unavailable, statusBar_, &MainStatusBar::showNotice);

  // The pages' layouts decide how much room the controls need at the
  // desktop's font; the window never shrinks below that or below its
  // classic size.
  setMinimumSize(kWindowSize.expandedTo(minimumSizeHint()));
  resize(minimumSize());
  setCaption(baseTitle());
  goHome();
  applyMenuState();
  // Function keys reach the window whichever of its controls has the focus.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  if (progress_) progress_->finish();
}

void MainWindow::goHome() {
  for (int i = 0; i < kPageCount; ++i) pages_->setTabVisible(i, i == kHomePage);
  pages_->setCurrentIndex(kHomePage);
  menu("menuTools")->menuAction()->setVisible(false);
  setHomeCommandsEnabled(true);
  action("menuDefault")->setEnabled(true);
  statusBar_->setCodeplugVersion({});
  pages_->setFocus();
}

void MainWindow::applyMenuState() {
  const bool editing = pages_->currentIndex() != kHomePage;
  setHomeCommandsEnabled(!editing);
  for (const char* name : kEditorCommands) action(name)->setEnabled(editing);
  setPageMenuEnabled(editing);
  for (const char* name : {"menuPrint", "menuExportPdf"}) {
    action(name)->setVisible(reportOffered());
    action(name)->setEnabled(reportOffered());
  }
}

void MainWindow::setHomeCommandsEnabled(bool on) {
  for (const char* name : kHomeCommands) action(name)->setEnabled(on);
}

void MainWindow::setPageMenuEnabled(bool on) {
  // The menu is never shown, so its items carry the state for their keys.
  menu("menuPage")->menuAction()->setEnabled(on);
  for (QAction* item : menu("menuPage")->actions()) item->setEnabled(on);
}

void MainWindow::updateGaugeVisibility() { statusBar_->gauge()->setVisible(showsPromptGauge(pages_->currentIndex())); }

void MainWindow::setBusy(bool busy) {
  busy_ = busy;
  pages_->setEnabled(!busy);
  commands_.toolBar->setEnabled(!busy);
  for (const char* name : {"menuFile", "menuSetup", "menuProgram", "menuHelp", "menuPage", "menuTools"})
    menu(name)->menuAction()->setEnabled(!busy);
  // Unlocking must not give the home page the page keys of the editor.
  if (!busy) applyMenuState();
}

void MainWindow::beginOperation(const QString& status, const std::function<void()>& cancel) {
  setBusy(true);
  statusBar_->setActivity(status);
  if (progress_) progress_->finish();
  progress_ = ProgressWindow::open(status, bool(cancel));
  if (cancel) connect(progress_, &ProgressWindow::cancelRequested, this, cancel);
  emit progressWindowOpened(progress_);
}

void MainWindow::operationProgress(int percent) {
  if (progress_) progress_->setPercent(percent);
}

void MainWindow::endOperation() {
  if (progress_) progress_->finish();
  statusBar_->setActivity({});
  setBusy(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
    return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isFunctionKey(key)) {
      dispatchKey(key);
      return true;
    }
  }
  // A codeplug file dropped anywhere on the window opens, whichever control
  // is under it (an entry field would otherwise take the path as text).
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = droppedCodeplug(drop->mimeData());
    if (path.isEmpty() || busy_) return QMainWindow::eventFilter(watched, event);
    drop->acceptProposedAction();
    // Opened once the desktop's drag has ended: the open may ask questions.
    if (event->type() == QEvent::Drop)
      QMetaObject::invokeMethod(this, [this, path] { openCodeplugFile(path); }, Qt::QueuedConnection);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::hasUnsavedEdits() const {
  // Both: the pages' own rules rewrite values as they show them (a code
  // padded with zeros), and an edit typed back to what it was is none.
  return pages_->currentIndex() != kHomePage && !state_.currentCodeplugName.isEmpty() && edited_ &&
         codeplug_->store != *savedSettings_;
}

void MainWindow::markSaved() {
  *savedSettings_ = codeplug_->store;
  edited_ = false;
  updateCaption();
}

void MainWindow::takeOperationChanges(const SettingsStore& before) {
  savedSettings_->takeChanges(before, codeplug_->store);
  updateCaption();
}

void MainWindow::setCaption(const QString& caption) {
  caption_ = caption;
  updateCaption();
}

void MainWindow::updateCaption() { setWindowTitle(hasUnsavedEdits() ? caption_ + " *" : caption_); }

void MainWindow::readPager() { pagerCommands_->readPager(); }
void MainWindow::writePager() { pagerCommands_->writePager(); }
void MainWindow::programSingle() { pagerCommands_->programSingle(); }
void MainWindow::programSequential() { pagerCommands_->programSequential(); }
void MainWindow::service() { pagerCommands_->service(); }

}  // namespace kpps

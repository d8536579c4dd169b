// Start-up of the main window and the Communication Setup command: the
// persisted communication settings, the software password that locks the
// program, and the setup dialog that changes the settings.
#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "app_options.h"
#include "app/window_settings.h"
#include "dialogs/security_dialog.h"
#include "dialogs/setup_dialog.h"
#include "help_command.h"
#include "app/comm_settings.h"
#include "app/persisted_settings_store.h"
#include "main_window.h"
#include "on_top.h"
#include "settings_file.h"

namespace kpps {
namespace {

// The part of a kept window that must lie on a screen for it to be put back there.
constexpr int kTitleBarHeight = 30;
constexpr int kReachableWidth = 100;

}  // namespace

bool MainWindow::startUp(const AppOptions& options) {
  const CommSettings stored = readCommSettings(*settings_);
  state_.comm = configurationFrom(stored, executableFolder().toStdString());
  // A device named on the command line serves this run only; the persisted
  // port stays as it is.
  if (!options.port.isEmpty()) state_.comm.portName = state_.runPort = options.port.toStdString();
  if (options.engineer) unlockEngineerTools();

  restorePlacement();
  show();
  state_.startupPasswordResult = askStartupPassword(stored.softwarePassword, operator_, this);
  if (state_.startupPasswordResult != 0) {
    close();  // the close query lets a locked-out start go without asking
    return false;
  }
  if (!options.codeplugFile.isEmpty()) openCodeplugFile(options.codeplugFile);
  return true;
}

void MainWindow::restorePlacement() {
  const std::optional<WindowPlacement> kept = readWindowPlacement(*settings_);
  if (!kept) return;
  // A screen taken away since (a second monitor) must not leave the window
  // where nobody can reach it: its title bar has to be on a screen.
  const QRect titleBar(kept->x, kept->y, kept->width, kTitleBarHeight);
  const QList<QScreen*> screens = QGuiApplication::screens();
  const bool reachable = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
    return screen->availableGeometry().intersected(titleBar).width() >= kReachableWidth;
  });
  if (!reachable) return;
  resize(QSize(kept->width, kept->height).expandedTo(minimumSize()));
  move(kept->x, kept->y);
}

void MainWindow::keepPlacement() {
  if (isMinimized() || !isVisible()) return;
  writeWindowPlacement(*settings_, {pos().x(), pos().y(), width(), height()});
}

void MainWindow::communicationSetup() {
  // The dialog works on the settings in force: Default changes the rate
  // command at once (it holds even when the dialog is then cancelled), and
  // Apply writes the settings and reads them back into state_.comm.
  TFmSetup dialog(*settings_, state_.comm, this, {}, executableFolder());
  const bool runPortInForce = !state_.runPort.empty() && state_.comm.portName == state_.runPort;
  if (runPortInForce) dialog.keepStoredPort(readCommSettings(*settings_).port);
  connect(&dialog, &TFmSetup::helpRequested, this, [this](int context) { openHelp(*dialogs_, context); });
  // Each pager operation opens the port with the settings in force, so an
  // Apply holds from the next operation on.
  if (execOnTop(dialog) != QDialog::Accepted) return;
  // A port the operator chose replaces the run's own.
  if (state_.comm.portName != state_.runPort) state_.runPort.clear();
}

}  // namespace kpps

// The engineer tools of the main window: hidden unless unlocked for the run.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "binding/editor_binding.h"
#include "editor_pages.h"
#include "engineer/engineer_window.h"
#include "main_pages.h"
#include "main_window.h"
#include "on_top.h"

namespace kpps {

void MainWindow::unlockEngineerTools() {
  menu("menuEngTools")->menuAction()->setVisible(true);
  // The editor lock is kept in this menu too, but is no command.
  action("menuLocker")->setVisible(false);
}

void MainWindow::engineerTools() {
  if (!menu("menuEngTools")->menuAction()->isVisible()) return;
  // The decoder pages edit the codeplug the editor shows; on the home page
  // only the converter is offered.
  const bool editing = pages_->currentIndex() != kHomePage;
  EngineerWindow window(*codeplug_, editing, *dialogs_, QString::fromStdString(state_.comm.workFilesFolder), this);
  execOnTop(window);
  if (window.decoderStored()) editor_->binding().redraw();
}

}  // namespace kpps

// The main window's flows around the editor pages: showing the editor after
// a read, resetting it after a write, Set To Defaults, the page moves and
// the commit before a save.
#include <QAction>
#include <QTabWidget>

#include "codeplug/codeplug.h"
#include "editor/editor_model.h"
#include "editor_pages.h"
#include "main_pages.h"
#include "main_status_bar.h"
#include "main_window.h"
#include "titles.h"

namespace kpps {

void MainWindow::showEditor() {
  if (state_.currentCodeplugName.isEmpty()) {
    const PageSet set = pageSetFor(codeplug_->image);
    showPageSet(*pages_, set);
    state_.printPageCount = set.count;
  }
  updateGaugeVisibility();
  action("menuLocker")->setChecked(false);
  editor_->showCodeplug(state_);
  if (auto* inventoryNumber = findChild<QWidget*>("ed_ICN")) inventoryNumber->setFocus();
  state_.currentCodeplugName = kPagerReadName;
  editor_->navigator().updateHelpLine();
  statusBar_->setCodeplugVersion(codeplugVersionText(codeplug_->image));
  markSaved();
  setCaption(pagerReadCaption());
}

void MainWindow::resetEditor() {
  statusBar_->setActivity({});
  goHome();
  updateGaugeVisibility();
  state_.currentCodeplugName.clear();
  // What the last read left behind is forgotten; the pager type stays for F5 and F6.
  state_.serialNumberBuffer.clear();
  state_.converterMode = kConverterOff;
  state_.converterSourceType = kNoPagerType;
  codeplug_->converterMode = false;
  action("cprDisable")->setChecked(true);
  setCaption(baseTitle());
}

void MainWindow::setToDefaults() {
  const int page = pages_->currentIndex();
  if (busy_ || page == kHomePage) return;
  if (editor_->model().setToDefaults(page) != Result::Ok) return;
  edited_ = true;
  editor_->binding().redraw();
  // The shown values are the store's own: the field transfer counts as accepted.
  state_.lastFieldOk = true;
}

void MainWindow::previousPage() { editor_->navigator().movePage(false); }

void MainWindow::nextPage() { editor_->navigator().movePage(true); }

bool MainWindow::prepareSave() { return editor_->commit() == Result::Ok; }

}  // namespace kpps

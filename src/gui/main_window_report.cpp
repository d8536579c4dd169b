// The printed report of the main window: the editor pages captured in
// memory, shown in the print preview or written to a PDF file.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include "dialogs.h"
#include "main_pages.h"
#include "main_window.h"
#include "report/page_capture.h"
#include "report/page_report.h"

namespace kpps {

bool MainWindow::reportOffered() const {
  return pages_->currentIndex() != kHomePage && !inTypeSet(state_.pagerType, kNewestModel);
}

PageReport MainWindow::editorReport() {
  return {reportTitle(state_.currentCodeplugName), captureEditorPages(*pages_)};
}

void MainWindow::printPages() {
  if (!reportOffered()) return;
  dialogs_->previewReport(editorReport());
}

void MainWindow::exportPdf() {
  if (!reportOffered()) return;
  // Proposed beside the codeplug file, or in the work files folder after a read.
  const QFileInfo codeplug(state_.currentCodeplugName);
  QString folder = codeplug.isAbsolute() ? codeplug.absolutePath() : QString::fromStdString(state_.comm.workFilesFolder);
  if (folder.isEmpty()) folder = QDir::homePath();
  const QString suggested = QDir(folder).filePath(codeplug.completeBaseName() + ".pdf");
  const QString path = dialogs_->savePdfPath(suggested);
  if (path.isEmpty()) return;
  QString error;
  if (!writeReportPdf(editorReport(), path, &error))
    dialogs_->show({"ERROR", (path + "\ncould not be written: " + error).toStdString(), MessageIcon::Error});
}

}  // namespace kpps

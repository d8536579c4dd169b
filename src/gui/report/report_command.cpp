/*
 * Drives a MainWindow without a display to turn one codeplug file into a PDF report.
 * ConsoleDialogs stands in for every dialog, so messages go to standard error and no question
 * waits for an answer.
 */
#include "report_command.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "app_state.h"
#include "main_window.h"
#include "report/console_dialogs.h"
#include "report/page_report.h"

namespace kpps {
namespace {

void fail(const QString& text) { std::fprintf(stderr, "kestra-pps: %s\n", text.toLocal8Bit().constData()); }

}  // namespace

int runReportCommand(const QString& codeplugFile, const QString& output) {
  MainWindow window(std::make_unique<ConsoleDialogs>());
  // Laid out as on screen, yet never shown there.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  // The window must be shown, even though it stays off screen, so that its pages get laid out
  // before they are captured.
  window.show();
  window.openCodeplugFile(codeplugFile);
  if (window.state().currentCodeplugName.isEmpty()) return 1;  // the reason has been printed
  // Checked before writing, so no PDF is produced for a pager type whose report the window does
  // not offer.
  if (!window.reportOffered()) {
    fail(codeplugFile + ": the report is not offered for pager type " + QString::number(window.state().pagerType) +
         ".");
    return 1;
  }
  QString error;
  if (!writeReportPdf(window.editorReport(), output, &error)) {
    fail(output + ": " + error);
    return 1;
  }
  return 0;
}

bool argumentsAskForReport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Accepts both the separate form and the "--report=" form; 9 is the length of "--report=".
    if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0) return true;
  }
  return false;
}

}  // namespace kpps

#include "app_options.h"
#include "application.h"
#include "common/version.h"
#include "main_window.h"
#include "report/report_command.h"

int main(int argc, char** argv) {
  // A report run shows no window, so it needs no display either.
  if (kpps::argumentsAskForReport(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  kpps::Application app(argc, argv);
  kpps::Application::setApplicationVersion(kpps::kProgramVersion);
  const kpps::AppOptions options = kpps::parseAppOptions(kpps::Application::arguments());
  if (!options.reportFile.isEmpty()) return kpps::runReportCommand(options.reportFile, options.reportOutput);

  kpps::MainWindow window;
  // Without the software password the program ends at once.
  if (!window.startUp(options)) return 0;
  return kpps::Application::exec();
}

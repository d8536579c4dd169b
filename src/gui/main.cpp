#include "app_options.h"
#include "application.h"
#include "common/version.h"
#include "main_window.h"

int main(int argc, char** argv) {
  kpps::Application app(argc, argv);
  kpps::Application::setApplicationVersion(kpps::kProgramVersion);
  const kpps::AppOptions options = kpps::parseAppOptions(kpps::Application::arguments());

  kpps::MainWindow window;
  window.state().portName = options.port;
  window.show();
  if (!options.codeplugFile.isEmpty()) window.openCodeplugFile(options.codeplugFile);
  return kpps::Application::exec();
}

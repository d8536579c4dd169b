#include "app_options.h"
#include "application.h"
#include "common/version.h"
#include "main_window.h"

int main(int argc, char** argv) {
  kpps::Application app(argc, argv);
  kpps::Application::setApplicationVersion(kpps::kProgramVersion);
  const kpps::AppOptions options = kpps::parseAppOptions(kpps::Application::arguments());

  kpps::MainWindow window;
  // Without the software password the program ends at once.
  if (!window.startUp(options)) return 0;
  return kpps::Application::exec();
}

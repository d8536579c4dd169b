/*
 * Runs every event delivery inside a try block, so an exception thrown by a handler is shown in a
 * critical message box over the active window instead of ending the program.
 */
#include "application.h"

#include <exception>

#include <QMessageBox>

#include "titles.h"

namespace kpps {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    QMessageBox::critical(activeWindow(), applicationName(), QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(activeWindow(), applicationName(), "Unexpected error.");
  }
  // After an exception the event counts as not handled.
  return false;
}

}  // namespace kpps

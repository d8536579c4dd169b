#include <QApplication>
#include <QMainWindow>

#include "common/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kpps::kProgramTitle);
  QMainWindow window;
  window.setWindowTitle(kpps::kProgramTitle);
  window.show();
  return app.exec();
}

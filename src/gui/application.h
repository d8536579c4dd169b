#pragma once
// The application object: shows an exception that escapes a command and
// keeps running.
#include <QApplication>

namespace kpps {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kpps

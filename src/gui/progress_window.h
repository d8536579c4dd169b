#pragma once
// The window that follows one pager operation: the operation's status text
// and a gauge from 0 to 100. It stays on top without blocking the main
// window and frees itself when closed.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace kpps {

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // Creates the window centred on the screen and shows it.
  static ProgressWindow* open(const QString& status);

  void setStatus(const QString& status);
  void setPercent(int percent);  // clamped to 0..100
  int percent() const;

 private:
  ProgressWindow();

  QLabel* status_;
  QProgressBar* bar_;
};

}  // namespace kpps

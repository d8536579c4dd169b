#pragma once
// The window that follows one pager operation: the phase the operation is in
// and one gauge from 0 to 100 for the whole operation. It stays on top
// without blocking the main window and frees itself when closed.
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
  QString status() const;

 signals:
  // The gauge or the text has changed.
  void changed(int percent, const QString& status);

 private:
  ProgressWindow();

  QLabel* status_;
  QProgressBar* bar_;
};

}  // namespace kpps

#pragma once
// The window that follows one pager operation: the phase the operation is in
// and one gauge from 0 to 100 for the whole operation. It stays on top
// without blocking the main window and frees itself when closed. An
// operation that can be stopped offers Cancel (and Esc); the window then
// stays until the operation has ended.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kpps {

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // Creates the window centred on the screen and shows it; with
  // `cancellable` it has a Cancel button.
  static ProgressWindow* open(const QString& status, bool cancellable = false);

  void setStatus(const QString& status);
  void setPercent(int percent);  // clamped to 0..100
  int percent() const;
  QString status() const;

  bool cancellable() const { return cancellable_; }
  // Cancel was asked for; the operation is ending.
  bool cancelling() const { return cancelling_; }
  // The operation has ended: the window closes.
  void finish();

 signals:
  // The gauge or the text has changed.
  void changed(int percent, const QString& status);
  // The operator asked to stop the operation (once).
  void cancelRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit ProgressWindow(bool cancellable);
  void requestCancel();

  QLabel* status_;
  QProgressBar* bar_;
  QPushButton* cancel_ = nullptr;
  bool cancellable_;
  bool cancelling_ = false;
  bool finished_ = false;
};

}  // namespace kpps

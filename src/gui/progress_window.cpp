#include "progress_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kpps {
namespace {

const QString kCancel = QStringLiteral("Cancel");
const QString kCancelling = QStringLiteral("Cancelling...");

}  // namespace

ProgressWindow::ProgressWindow(bool cancellable)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), cancellable_(cancellable) {
  setObjectName("FmProgressBar");
  setWindowTitle("Progress");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::NonModal);

  status_ = new QLabel(this);
  status_->setObjectName("lb_progressStatus");
  // Room for the longest phase, so the window keeps its size as they change.
  status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance("Pager is storing the codeplug (99 s left)"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName("progressBar");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setMinimumWidth(320);
  QPalette colours = bar_->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::Highlight, Qt::black);
  // The percentage reads black on the white part and white on the black
  // part, whatever the desktop's theme makes of text.
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::HighlightedText, Qt::white);
  bar_->setPalette(colours);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  if (cancellable_) {
    cancel_ = new QPushButton(kCancel, this);
    cancel_->setObjectName("btn_cancel");
    // Room for the caption it takes while the operation winds down.
    cancel_->setMinimumWidth(cancel_->fontMetrics().horizontalAdvance(kCancelling) + 24);
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::requestCancel);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
  }
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

ProgressWindow* ProgressWindow::open(const QString& status, bool cancellable) {
  auto* window = new ProgressWindow(cancellable);
  window->setStatus(status);
  window->adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
  window->show();
  return window;
}

void ProgressWindow::setStatus(const QString& status) {
  if (status == status_->text()) return;
  status_->setText(status);
  emit changed(percent(), status);
}

void ProgressWindow::setPercent(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == bar_->value()) return;
  bar_->setValue(percent);
  emit changed(percent, status());
}

int ProgressWindow::percent() const { return bar_->value(); }

void ProgressWindow::requestCancel() {
  if (!cancellable_ || cancelling_ || finished_) return;
  cancelling_ = true;
  // The link stops at the next byte and then waits for the pager to fall
  // quiet; the button says so until the window closes.
  cancel_->setText(kCancelling);
  cancel_->setEnabled(false);
  emit cancelRequested();
}

void ProgressWindow::finish() {
  finished_ = true;
  close();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && cancellable_) {
    requestCancel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // Closing the window of a running operation that can be stopped stops it;
  // the window itself stays to show the operation to its end.
  if (cancellable_ && !finished_) {
    requestCancel();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

QString ProgressWindow::status() const { return status_->text(); }

}  // namespace kpps

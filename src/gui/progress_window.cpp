#include "progress_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace kpps {

ProgressWindow::ProgressWindow() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint) {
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

ProgressWindow* ProgressWindow::open(const QString& status) {
  auto* window = new ProgressWindow;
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

QString ProgressWindow::status() const { return status_->text(); }

}  // namespace kpps

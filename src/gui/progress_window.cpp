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
  bar_ = new QProgressBar(this);
  bar_->setObjectName("progressBar");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setMinimumWidth(320);
  QPalette colours = bar_->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::Highlight, Qt::black);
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

void ProgressWindow::setStatus(const QString& status) { status_->setText(status); }

void ProgressWindow::setPercent(int percent) { bar_->setValue(std::clamp(percent, 0, 100)); }

int ProgressWindow::percent() const { return bar_->value(); }

}  // namespace kpps

#pragma once
// Answering a modal dialog from inside its exec(): the action runs once the
// dialog is the active modal widget. Keep test assertions out of the action
// (a failed check would leave the dialog open); record what is needed and
// check it after exec() returns.
#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace kpps::test {

template <typename Dialog>
void whenModal(std::function<void(Dialog&)> action) {
  auto* timer = new QTimer(qApp);
  const QDeadlineTimer deadline(5000);
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, deadline, action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog && !deadline.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (dialog) action(*dialog);
  });
  timer->start(10);
}

template <typename W>
W* childOf(QWidget& parent, const char* name) {
  auto* widget = parent.findChild<W*>(name);
  if (!widget) qFatal("no child %s", name);
  return widget;
}

}  // namespace kpps::test

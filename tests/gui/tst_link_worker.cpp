// The worker thread of a pager operation: the operator's questions are
// answered on the window's thread while the operation waits, progress
// arrives before run() returns, and an exception comes back to the caller.
#include <stdexcept>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "link_worker.h"

using namespace kpps;

namespace {

// Records on which thread it was asked.
struct ThreadCheckingOperator : Operator {
  bool offUiThread = false;
  int lastPercent = -1;
  std::string lastStatus;
  int questions = 0;

  void note() {
    ++questions;
    offUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
  }
  void showMessage(int, const MessageArgs&) override { note(); }
  int confirm(int code) override {
    note();
    return code == -16 ? kAnswerYes : kAnswerNo;
  }
  std::optional<std::string> askPassword(const std::string& prompt) override {
    note();
    return prompt + "!";
  }
  void progress(int percent, const std::string& status) override {
    offUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    lastPercent = percent;
    lastStatus = status;
  }
  int askMemorySizeAndSerial() override {
    note();
    return 0;
  }
};

}  // namespace

class LinkWorkerTest : public QObject {
  Q_OBJECT

 private slots:
  void questionsAndProgressReachTheWindowsThread() {
    ThreadCheckingOperator ui;
    LinkWorker worker;
    bool workerThread = false;
    const int result = worker.run(ui, [&](Operator& op) {
      workerThread = QThread::currentThread() != QCoreApplication::instance()->thread();
      for (int percent = 0; percent <= 100; ++percent) op.progress(percent, "Reading - Please wait.");
      op.showMessage(-25, {});
      if (op.confirm(-16) != kAnswerYes) return -1;
      if (op.askPassword("pw") != std::optional<std::string>("pw!")) return -2;
      return op.askMemorySizeAndSerial() == 0 ? 1 : -3;
    });
    QCOMPARE(result, 1);
    QVERIFY(workerThread);
    QVERIFY(!ui.offUiThread);
    QCOMPARE(ui.questions, 4);
    // The last progress is delivered before run() returns.
    QCOMPARE(ui.lastPercent, 100);
    QCOMPARE(ui.lastStatus, std::string("Reading - Please wait."));
    QVERIFY(!worker.running());
  }

  void exceptionComesBackToTheCaller() {
    ThreadCheckingOperator ui;
    LinkWorker worker;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             worker.run(ui, [](Operator&) -> int { throw std::out_of_range("beyond the image"); }));
    QVERIFY(!worker.running());
  }
};

QTEST_MAIN(LinkWorkerTest)
#include "tst_link_worker.moc"

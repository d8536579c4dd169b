// Cancel in the progress window stops a read or a program against the
// virtual pager, never ends in success, says what the pager holds, and
// leaves the pager answering the next read without being re-seated.
#include <memory>

#include <QPushButton>

#include "editor_fixture.h"
#include "pager_commands.h"
#include "progress_window.h"

#ifndef Q_MOC_RUN
#include "link/link_codes.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

class OperationCancelTest : public QObject {
  Q_OBJECT
  EditorFixture f;
  std::unique_ptr<sim::VirtualPager> pager;
  int highestPercent = 0;

  // Cancels the next operation at the first report of `phase` at or above
  // `percent`, with the button or with Esc.
  void cancelIn(const QString& phase, int percent, bool escape) {
    connect(f.window.get(), &MainWindow::progressWindowOpened, this, [=, this](ProgressWindow* progress) {
      QVERIFY(progress->cancellable());
      connect(progress, &ProgressWindow::changed, this, [=, this](int shown, const QString& text) {
        highestPercent = std::max(highestPercent, shown);
        if (progress->cancelling() || !text.startsWith(phase) || shown < percent) return;
        if (escape) {
          QTest::keyClick(progress, Qt::Key_Escape);
        } else {
          auto* button = progress->findChild<QPushButton*>("btn_cancel");
          QTest::mouseClick(button, Qt::LeftButton);
          // It says so until the link has stopped and the pager is quiet.
          QVERIFY(!button->isEnabled());
          QCOMPARE(button->text(), QString("Cancelling..."));
        }
        QVERIFY(progress->cancelling());
      });
    });
  }
  void stopCancelling() { disconnect(f.window.get(), &MainWindow::progressWindowOpened, this, nullptr); }

  int shownWith(const QString& text) const {
    int n = 0;
    for (const MessageText& m : f.dialogs->shown) n += QString::fromStdString(m.text).contains(text);
    return n;
  }

 private slots:
  void init() {
    highestPercent = 0;
    f.open();
    LinkTimings timings;
    timings.storeCompletion2048 = Millis{1500};
    timings.storeCompletion4096 = Millis{1500};
    f.window->pagerCommands().setLinkTimings(timings);
    sim::PagerConfig config;
    config.pagerType = 177;
    config.storeTime = Millis{50};
    pager = std::make_unique<sim::VirtualPager>(config);
    std::string error;
    if (!pager->start(error)) qFatal("virtual pager: %s", error.c_str());
    // 4096 bytes at 19200 bit/s take about two seconds: time to cancel in them.
    CommConfiguration& comm = f.window->state().comm;
    comm.portName = pager->portPath();
    comm.bitRate = 19200;
    comm.configuredRateCommand = configuredRateCommandFor(19200);
  }
  void cleanup() {
    stopCancelling();
    f.window.reset();
    pager.reset();
  }

  void cancelledRead_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
  }
  void cancelledRead() {
    QFETCH(bool, escape);
    cancelIn("Reading pager", 30, escape);
    f.press(Qt::Key_F3);
    QCOMPARE(f.page(), int(kHomePage));
    QVERIFY(!f.window->isBusy());
    QVERIFY(highestPercent < 100);
    QCOMPARE(shownWith("The pager operation was cancelled."), 1);
    QCOMPARE(shownWith("The pager was only read; its codeplug is unchanged."), 1);
    QCOMPARE(f.dialogs->lastCaption(), QString("WARNING"));
    QVERIFY(f.dialogs->asked.empty());  // no retry question

    stopCancelling();
    f.dialogs->shown.clear();
    f.press(Qt::Key_F3);
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    QCOMPARE(f.page(), 0);
    QCOMPARE(pager->record().reads, 2);
  }

  void cancelledProgram() {
    f.press(Qt::Key_F3);
    QCOMPARE(f.page(), 0);
    cancelIn("Programming", 25, false);
    f.press(Qt::Key_F2);
    QVERIFY(!f.window->isBusy());
    QVERIFY(highestPercent < 100);
    QCOMPARE(shownWith("Success!!"), 0);
    QCOMPARE(shownWith("The pager may hold a partial codeplug; program it again."), 1);
    QCOMPARE(pager->record().programs, 0);
    // The editor stays, so the pager can be programmed again at once.
    QCOMPARE(f.page(), 0);
    QVERIFY(!f.window->state().currentCodeplugName.isEmpty());

    // The pager answers a read right after, then takes the program.
    stopCancelling();
    f.dialogs->shown.clear();
    // F10 is the menu's shortcut: it needs the window active again.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.press(Qt::Key_F10);
    QCOMPARE(f.page(), int(kHomePage));
    f.press(Qt::Key_F3);
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    QCOMPARE(f.page(), 0);
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 1);
    QCOMPARE(shownWith("Success!!"), 1);
  }
};

QTEST_MAIN(OperationCancelTest)
#include "tst_operation_cancel.moc"

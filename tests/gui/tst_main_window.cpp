// The main window's home state, the menu-state rule, the function keys and
// the busy lock around pager operations.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolBar>

#include "main_status_bar.h"
#include "main_window_fixture.h"
#include "progress_window.h"
#include "titles.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// Commands usable only on the home page; menuState expects each of them disabled once a codeplug
// is in the editor.
const QStringList kHomeCommands = {"toolBarRead", "toolBarOpen", "menuOpen", "readBtn",
                                   "serviceBtn", "singleBtn", "sequentialBtn"};
// Commands usable only while a codeplug is in the editor; menuState expects them disabled on the
// home page, the reverse of kHomeCommands.
const QStringList kEditorCommands = {"toolBarSave", "toolBarWrite", "writeBtn", "menuSave",
                                     "menuDefault", "menuPrev", "menuNext"};
// Commands that menuState expects enabled in every row, home or editor, older type or newer.
const QStringList kAlwaysCommands = {"menuExit", "toolBarExit", "setupCommunication", "setupStayontop",
                                     "helpHtml", "menuAbout"};

}  // namespace

// init opens the fixture's window and cleanup destroys it, so each slot starts from a fresh window
// and no state carries from one slot to the next.
class MainWindowTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;

 private slots:
  void init() { f.open(); }
  void cleanup() { f.window.reset(); }

  void homeStateAtStart() {
    MainWindow& w = *f.window;
    QCOMPARE(w.windowTitle(), QString("Kestra Series (POCSAG) PPS R081200 - 2021/05/14"));
    QCOMPARE(w.pages()->currentIndex(), kHomePage);
    QCOMPARE(w.pages()->tabText(kHomePage), QString("Main"));
    // Every tab index from 0 up to kPageCount is checked, so only the home tab may be visible and
    // all others hidden.
    for (int i = 0; i < kPageCount; ++i) QCOMPARE(w.pages()->isTabVisible(i), i == kHomePage);
    QVERIFY(!w.menu("menuTools")->menuAction()->isVisible());
    QVERIFY(!w.menu("menuEngTools")->menuAction()->isVisible());
    QVERIFY(!w.menu("menuPage")->menuAction()->isVisible());
    QVERIFY(w.action("cprDisable")->isChecked());
  }

  void statusPanels() {
    MainStatusBar* bar = f.window->mainStatusBar();
    // The classic widths at the least; the activity panel takes the room left.
    const int widths[] = {480, 100, 172};
    // Panels 0, 1 and 2 are checked against at least 480, 100 and 172 pixels, and each must start
    // with empty text.
    for (int i = 0; i < 3; ++i) {
      QVERIFY(bar->panel(i)->width() >= widths[i]);
      QVERIFY(bar->panel(i)->text().isEmpty());
    }
    // The gauge lies inside panel 1 and shows only on the prompt and source pages.
    QCOMPARE(bar->gauge()->parentWidget(), bar->panel(1));
    QVERIFY(!bar->gauge()->isVisible());
    f.enterEditor();
    // Pages 0 and 9 sit on either side of the range 5 to 8, so the loop checks that the gauge
    // hides just outside it and shows inside it.
    for (int page : {0, 5, 6, 7, 8, 9}) {
      f.window->pages()->setCurrentIndex(page);
      QCOMPARE(bar->gauge()->isVisible(), page >= 5 && page <= 8);
    }
  }

  void menuState_data() {
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("newestModel");
    QTest::newRow("home") << false << false;
    QTest::newRow("editor") << true << false;
    QTest::newRow("editor, type 177-180") << true << true;
  }

  void menuState() {
    QFETCH(bool, editing);
    QFETCH(bool, newestModel);
    MainWindow& w = *f.window;
    // The type is set before entering the editor and applying the rule, so applyMenuState sees it;
    // 177 stands for the row named type 177-180 and 152 for an older type.
    w.state().pagerType = newestModel ? 177 : 152;
    if (editing) f.enterEditor();
    w.applyMenuState();
    for (const QString& name : kHomeCommands) QVERIFY2(w.action(name)->isEnabled() == !editing, qPrintable(name));
    for (const QString& name : kEditorCommands) QVERIFY2(w.action(name)->isEnabled() == editing, qPrintable(name));
    for (const QString& name : kAlwaysCommands) QVERIFY2(w.action(name)->isEnabled(), qPrintable(name));
    // Print and Export PDF are both shown and enabled only in the editor on an older type; the row
    // "editor, type 177-180" gives true && !true, so both stay hidden and disabled.
    const bool printable = editing && !newestModel;
    for (const char* name : {"menuPrint", "menuExportPdf"}) {
      QCOMPARE(w.action(name)->isVisible(), printable);
      QCOMPARE(w.action(name)->isEnabled(), printable);
    }
  }

  void homePageKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("invalidKey");
    QTest::addColumn<int>("openDialogs");
    // F2, F7 and F9 are refused on the home page with an Invalid Key information box; F8 opens one
    // dialog; F11 and F12 show nothing.
    QTest::newRow("F2") << int(Qt::Key_F2) << true << 0;
    QTest::newRow("F7") << int(Qt::Key_F7) << true << 0;
    QTest::newRow("F9") << int(Qt::Key_F9) << true << 0;
    QTest::newRow("F8 asks for a file") << int(Qt::Key_F8) << false << 1;
    QTest::newRow("F11") << int(Qt::Key_F11) << false << 0;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 0;
  }

  void homePageKeys() {
    QFETCH(int, key);
    QFETCH(bool, invalidKey);
    QFETCH(int, openDialogs);
    f.press(key);
    // Exactly one message for a refused key and none for the others.
    QCOMPARE(f.dialogs->shown.size(), std::size_t(invalidKey ? 1 : 0));
    if (invalidKey) {
      QCOMPARE(f.dialogs->lastText(), QString("Invalid Key"));
      QCOMPARE(f.dialogs->lastCaption(), QString("INFORMATION"));
      QVERIFY(f.dialogs->shown.back().icon == MessageIcon::Information);
    }
    QCOMPARE(f.dialogs->openDialogs, openDialogs);
  }

  void editorKeys() {
    f.enterEditor();
    // The spies count how often each page-menu action fires, which is how the hidden menu's keys
    // are seen to work.
    QSignalSpy prev(f.window->action("menuPrev"), &QAction::triggered);
    QSignalSpy next(f.window->action("menuNext"), &QAction::triggered);
    // The page menu is never shown, yet its keys work on the editor pages.
    f.press(Qt::Key_F11);
    f.press(Qt::Key_F12);
    QCOMPARE(prev.size(), 1);
    QCOMPARE(next.size(), 1);
    // Load Codeplug and the home page's answers belong to the home page only.
    for (int key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) f.press(key);
    QVERIFY(f.dialogs->shown.empty());
    QCOMPARE(f.dialogs->openDialogs, 0);
    // F2 writes the pager here.
    f.window->state().comm.portName = "/dev/ttyUSB_kpps_missing";
    f.press(Qt::Key_F2);
    for (const MessageText& shown : f.dialogs->shown) QVERIFY(shown.text != "Invalid Key");
    QCOMPARE(f.dialogs->openDialogs, 0);
  }

  void busyLockIgnoresCommands() {
    MainWindow& w = *f.window;
    w.setBusy(true);
    QVERIFY(!w.pages()->isEnabled());
    QVERIFY(!w.findChild<QToolBar*>("mainToolBar")->isEnabled());
    for (const char* name : {"menuFile", "menuSetup", "menuProgram", "menuHelp"})
      QVERIFY2(!w.menu(name)->menuAction()->isEnabled(), name);

    // F1 to F12, Ctrl+S and a direct trigger of menuOpen are all tried while busy; with F10 among
    // them, the window must also stay open.
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key) f.press(key);
    f.press(Qt::Key_S, Qt::ControlModifier);
    w.action("menuOpen")->trigger();
    QVERIFY(f.dialogs->shown.empty());
    QVERIFY(f.dialogs->asked.empty());  // not even Exit's question
    QCOMPARE(f.dialogs->openDialogs, 0);
    QVERIFY(f.dialogs->documents.isEmpty());
    QVERIFY(w.isVisible());

    // Clearing the lock re-enables the pages but keeps the menu state of the home page.
    w.setBusy(false);
    QVERIFY(w.pages()->isEnabled());
    QVERIFY(!w.action("menuPrev")->isEnabled());  // still the home page's commands
    // F7 is refused again, which shows that key handling resumed after the lock.
    f.press(Qt::Key_F7);
    QCOMPARE(f.dialogs->lastText(), QString("Invalid Key"));
  }

  void pagerOperationLocksAndShowsProgress() {
    MainWindow& w = *f.window;
    w.beginOperation("Reading - Please wait.");
    QVERIFY(w.isBusy());
    QCOMPARE(w.mainStatusBar()->panel(0)->text(), QString("Reading - Please wait."));
    QPointer<ProgressWindow> progress = w.progressWindow();
    QVERIFY(progress && progress->isVisible());
    QCOMPARE(progress->windowTitle(), QString("Progress"));
    QVERIFY(progress->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!progress->isModal());

    // Percentages are clamped: 40 is shown as 40, and 140 is shown as 100.
    w.op().progress(40, "");
    QCOMPARE(progress->percent(), 40);
    w.op().progress(140, "");
    QCOMPARE(progress->percent(), 100);

    w.endOperation();
    QVERIFY(!w.isBusy());
    QVERIFY(w.mainStatusBar()->panel(0)->text().isEmpty());
    // QTRY_VERIFY polls, so the progress window may be destroyed some time after endOperation
    // returns; the QPointer becomes null once it is gone.
    QTRY_VERIFY(progress.isNull());
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"

// The pager commands of the main window against virtual type-177 pagers on
// pseudo-terminals: Read Pager, editing and Write Pager, Program Single and
// Program Sequential, the busy lock while the link runs on its thread, and
// the failures that must not end in "Success!!".
#include <memory>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTimer>

#include "dialogs/memory_sn_dialog.h"
#include "editor_fixture.h"
#include "modal_dialog.h"
#include "main_status_bar.h"
#include "pager_commands.h"
#include "pager_image_fixture.h"
#include "sequential_log.h"

#ifndef Q_MOC_RUN
#include "codeplug/band_split.h"
#include "codec/codec.h"
#include "link/exchange.h"
#include "link/link_codes.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// The sequential increment under test: combo index kIncrement - 1 (2) selects it, so the three
// pagers get 1000, 1003 and 1006.
constexpr int kIncrement = 3;

// Every virtual pager starts from the same programmed image. A non-zero refusedBlocks makes its
// program fail with Result::BlockRefused, unprogrammed makes a write open the serial/memory
// dialog, and a non-empty password makes a read ask for it.
std::unique_ptr<sim::VirtualPager> startPager(const char* code1 = "0001000", int refusedBlocks = 0,
                                              bool unprogrammed = false, std::string password = {}) {
  sim::PagerConfig config;
  config.password = std::move(password);
  config.unprogrammed = unprogrammed;
  // The sequential test's inventory numbers 100, 101 and 102 count up from the "100" set here.
  config.image = programmedPagerImage(code1, "100");
  config.refusedBlocks = refusedBlocks;
  return startProgrammedPager(std::move(config));
}

}  // namespace

// Each test opens a fresh window in init and drops it in cleanup, so no pager type, last read or
// sequential mode carries from one test to the next.
class PagerCommandsTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  // Code 1's field is on page 1. Selecting all first makes the typed digits replace the old code
  // rather than append to it, e.g. "0001000" becomes 2000.
  void typeCode1(const char* digits) {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    QTest::keyClicks(f.edit("ed_code01"), digits);
  }

  // Counts only boxes whose text is exactly "Success!!" and whose caption is "Message"; each match
  // adds the bool as 1.
  int successes() const {
    int n = 0;
    for (const MessageText& m : f.dialogs->shown) n += m.text == "Success!!" && m.caption == "Message";
    return n;
  }

  // std::stoi drops the leading zeros, so "0001000" reads as 1000. Text that is not a number would
  // throw.
  int code1(const SettingsStore& store) const { return std::stoi(store.text(Setting::code01)); }

 private slots:
  void init() {
    f.open();
    // The virtual pager stores a block in 50 ms, not in the 21 s of a real one.
    LinkTimings timings;
    // 150 ms is still longer than the virtual pager's 50 ms store, so each wait outlasts the
    // store.
    timings.storeCompletion2048 = Millis{150};
    timings.storeCompletion4096 = Millis{150};
    f.window->pagerCommands().setLinkTimings(timings);
  }
  void cleanup() { f.window.reset(); }

  // Pictures of the home page and of the editor after a read of the virtual
  // pager, written when KPPS_SCREENSHOT_DIR names a folder.
  void windowPictures() {
    // With the variable unset, the pictures are still grabbed and the read still checked, but
    // nothing is saved.
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    const QPixmap home = f.window->grab();
    QVERIFY(!home.isNull());
    auto pager = startPager("0001000");
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    // Waits for the progress window to close so the second picture does not show it.
    QTRY_VERIFY(!f.window->progressWindow());
    f.window->pages()->setFocus();  // no field shown while it is being edited
    const QPixmap read = f.window->grab();
    if (!folder.isEmpty()) {
      QVERIFY(home.save(QDir(folder).filePath("home-page.png")));
      QVERIFY(read.save(QDir(folder).filePath("read-virtual-pager.png")));
    }
  }

  void readEditAndProgram() {
    auto pager = startPager("0001000");
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    MainWindow& w = *f.window;
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    QCOMPARE(w.state().currentCodeplugName, QString("NONAME1"));
    QCOMPARE(w.state().pagerType, 177);
    QVERIFY(inTypeSet(w.state().pagerType, kNewestModel));
    QCOMPARE(f.page(), 0);
    QCOMPARE(code1(w.codeplug().store), 1000);
    QVERIFY(!w.isBusy());
    // The read has already finished, but the progress window may close a little later, so this
    // waits instead of checking once.
    QTRY_VERIFY(!w.progressWindow());

    typeCode1("2000");
    f.press(Qt::Key_F2);
    QCOMPARE(successes(), 1);
    // A single write returns to the home page, as the check after it shows with the cleared
    // codeplug name.
    QCOMPARE(f.page(), kHomePage);  // a single write resets the editor
    QVERIFY(w.state().currentCodeplugName.isEmpty());
    QCOMPARE(pager->record().programs, 1);
    // Decodes what the pager now holds, not the editor's copy.
    QCOMPARE(code1(decoded(*pager)->store), 2000);
  }

  void promptsAndSourceNamesReachThePager() {
    auto pager = startPager("0001000");
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    f.clickTab(5);
    auto* showSource = f.control<QComboBox>("cb_showSource");
    showSource->setCurrentIndex(1);
    // QComboBox emits activated only for user choices, not for setCurrentIndex, so the test emits
    // it to make the page store the choice.
    emit showSource->activated(1);
    f.typeAndLeave("ed_setAlarmPrompt", "WAKE UP");
    f.clickTab(6);
    f.typeAndLeave("ed_enableMaildropPrompt", "DROP ON");
    f.clickTab(7);
    f.typeAndLeave("ed_source2Prompt", "DISPATCH");
    f.press(Qt::Key_F2);
    QCOMPARE(successes(), 1);
    const auto written = decoded(*pager);
    QCOMPARE(written->store.text(Setting::setAlarmPrompt), std::string("WAKE UP"));
    QCOMPARE(written->store.text(Setting::enableMaildropPrompt), std::string("DROP ON"));
    QCOMPARE(written->store.text(Setting::source2Prompt), std::string("DISPATCH"));
  }

  // Before the window programs a pager, the pager's own codeplug is kept in
  // the per-user backups folder, as kpps program keeps it.
  void programmingKeepsThePagersOwnCodeplug() {
    auto pager = startPager("0001000");
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    typeCode1("2000");
    const QDir backups(QDir(f.dataDir.path()).filePath("Kestra PPS/backups"));
    // The list is taken before the write so that backups left by earlier runs are not counted.
    const QStringList before = backups.entryList({"*.cp"}, QDir::Files);
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 1);
    QStringList kept = backups.entryList({"*.cp"}, QDir::Files);
    // removeOne takes away each older name once, leaving only the backup this write made.
    for (const QString& name : before) kept.removeOne(name);
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept[0].startsWith("KS00012345_"), qPrintable(kept[0]));
    auto codeplug = std::make_unique<Codeplug>();
    ScriptedOperator op;
    QCOMPARE(loadCodeplug(*codeplug, backups.filePath(kept[0]).toStdString(), op), int(Result::Ok));
    // The backup holds 1000, the value the pager had before the write, while the pager itself now
    // holds the typed 2000.
    QCOMPARE(code1(codeplug->store), 1000);  // as the pager held it
    QCOMPARE(code1(decoded(*pager)->store), 2000);
  }

  void programSingleReusesTheLastRead() {
    auto pager = startPager();
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    QCOMPARE(pager->record().reads, 1);
    f.window->action("menuExit")->trigger();  // back home; the pager type of the read stays
    QCOMPARE(f.page(), kHomePage);
    // F5 reuses the pager type from the earlier read: the read count stays 1 and the editor opens
    // on page 0, not in sequential mode.
    f.press(Qt::Key_F5);
    QCOMPARE(pager->record().reads, 1);
    QCOMPARE(f.page(), 0);
    QVERIFY(!f.window->state().sequentialMode);
  }

  void sequentialRunAdvancesTheIndividualCode() {
    std::vector<std::unique_ptr<sim::VirtualPager>> pagers;
    for (int i = 0; i < 3; ++i) pagers.push_back(startPager("0001000"));
    f.useLine(pagers[0]->portPath());
    // With nothing read yet, F6 reads pagers[0] and turns sequential mode on.
    f.press(Qt::Key_F6);  // nothing read yet: reads the first pager
    MainWindow& w = *f.window;
    QVERIFY(w.state().sequentialMode);
    QCOMPARE(f.page(), 0);
    // "Sequential Code Increment" shows in sequential mode.
    auto* increment = f.control<QComboBox>("cb_noSequentialInc");
    increment->setCurrentIndex(kIncrement - 1);
    emit increment->activated(kIncrement - 1);
    QCOMPARE(w.codeplug().store.get(Setting::noSequentialInc), kIncrement);
    for (int i = 0; i < 3; ++i) {
      f.useLine(pagers[i]->portPath());
      f.press(Qt::Key_F2);
      QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
      // Pager i gets 1000 + 3i. For i = 2 that is 1006, and the editor then moves on to 1009.
      QCOMPARE(code1(decoded(*pagers[i])->store), 1000 + kIncrement * i);
      // The editor stays open with the next pager's values.
      QVERIFY(w.state().currentCodeplugName == "NONAME1");
      QCOMPARE(code1(w.codeplug().store), 1000 + kIncrement * (i + 1));
      QCOMPARE(f.edit("ed_code01")->text().toInt(), 1000 + kIncrement * (i + 1));
    }
    // The third pager is written with inventory 102, and the editor already shows 103 for a fourth
    // pager.
    QCOMPARE(QString::fromStdString(decoded(*pagers[2])->store.text(Setting::ICN)).trimmed(), QString("102"));
    QCOMPARE(f.edit("ed_ICN")->text().trimmed(), QString("103"));
    // Sequential writes show no "Success!!" box at all.
    QCOMPARE(successes(), 0);
    // One log line per pager, as kpps program-series writes them.
    QVERIFY(w.pagerCommands().sequentialLog());
    const QStringList log = w.pagerCommands().sequentialLog()->text().split('\n');
    // One header line plus one line per pager; the count of 4 also means there is no trailing
    // empty line after the split.
    QCOMPARE(log.size(), 4);
    QCOMPARE(log[0], QString("time,port,serial,codes,inventory,result,seconds"));
    for (int i = 0; i < 3; ++i) {
      const QStringList fields = log[i + 1].split(',');
      QCOMPARE(fields.size(), 7);
      QCOMPARE(fields[1], QString::fromStdString(pagers[std::size_t(i)]->portPath()));
      // Codes are zero-padded to seven digits, so 1003 appears as "0001003".
      QCOMPARE(fields[3], QString("%1").arg(1000 + kIncrement * i, 7, 10, QChar('0')));
      QCOMPARE(fields[4], QString::number(100 + i));
      // A result of 0 marks a write that succeeded.
      QCOMPARE(fields[5], QString("0"));
    }
  }

  void failedSequentialWriteAdvancesNothing() {
    auto pager = startPager("0001000", 1);
    f.useLine(pager->portPath());
    f.press(Qt::Key_F6);
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 0);
    QCOMPARE(successes(), 0);
    QVERIFY(!f.dialogs->shown.empty());  // the refusal was reported
    // After the refusal, the editor still holds the code the failed pager was meant to get.
    QCOMPARE(code1(f.window->codeplug().store), 1000);
    QVERIFY(f.window->pagerCommands().sequentialLog());
    // The log tells which codes the failed pager was to get; they stay for the next.
    const QStringList fields = f.window->pagerCommands().sequentialLog()->text().split('\n').last().split(',');
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields[3], QString("0001000"));
    // The result column holds the numeric value of Result::BlockRefused.
    QCOMPARE(fields[5], QString::number(Result::BlockRefused));
    QCOMPARE(f.page(), 0);
  }

  void failedSingleWriteIsNoSuccess() {
    auto pager = startPager("0001000", 1);
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 0);
    QCOMPARE(successes(), 0);
    MessageArgs refused;
    refused.reason = "The pager refused the written block.";
    // Only the last box is compared, against the message built for BlockRefused with the reason
    // the refusal carries.
    QCOMPARE(QString::fromStdString(f.dialogs->shown.back().text),
             QString::fromStdString(messageFor(Result::BlockRefused, refused).text));
  }

  void writeWithoutAPortKeepsTheEditor() {
    auto pager = startPager();
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    // No port exists at this path, so the write fails before it reaches any pager.
    f.useLine("/dev/ttyUSB_kpps_missing");
    f.press(Qt::Key_F2);
    QCOMPARE(successes(), 0);
    // The editor stays open and keeps the name NONAME1, so the codeplug that was read is not lost.
    QCOMPARE(f.page(), 0);  // -114 leaves the editor open
    QCOMPARE(f.window->state().currentCodeplugName, QString("NONAME1"));
  }

  void failedReadLeavesNoPagerType() {
    f.useLine("/dev/ttyUSB_kpps_missing");
    f.press(Qt::Key_F3);
    QCOMPARE(f.page(), kHomePage);
    // A read that never reached a pager leaves no pager type behind.
    QCOMPARE(f.window->state().pagerType, int(kNoPagerType));
    // The port's own box only: -114 has no second message.
    QCOMPARE(int(f.dialogs->shown.size()), 1);
    QCOMPARE(f.dialogs->lastCaption(), QString("Error"));
  }

  void protectedPagerAsksForItsPasswordOnTheWindowsThread() {
    // The pager holds "SECRET" while the prompt answers "secret", and the read still gets through.
    auto pager = startPager("0001000", 0, false, "SECRET");
    f.useLine(pager->portPath());
    f.dialogs->pagerPassword = "secret";
    f.press(Qt::Key_F3);
    QCOMPARE(f.dialogs->passwordPrompts.size(), 1);
    // The fixture sets this flag if the prompt was asked from a thread other than the window's.
    QVERIFY(!f.dialogs->passwordAskedOffTheUiThread);
    QCOMPARE(f.page(), 0);
    QCOMPARE(code1(f.window->codeplug().store), 1000);
  }

  void unprogrammedPagerAsksForSerialAndMemory() {
    auto pager = startPager("0001000", 0, true);
    f.useLine(pager->portPath());
    f.load(1000, 2);
    bool asked = false;
    // The handler runs when the memory/serial dialog opens during the write. It types the new
    // number and accepts, so the store then holds "KS99".
    whenModal<TFmMemorySn>([&](TFmMemorySn& dialog) {
      asked = true;
      QTest::keyClicks(childOf<QLineEdit>(dialog, "ed_newSerialNumber"), "KS99");
      dialog.accept();
    });
    f.press(Qt::Key_F2);
    QVERIFY(asked);
    QCOMPARE(QString::fromStdString(f.window->codeplug().store.text(Setting::serialNumber)).trimmed(), QString("KS99"));
    // "Success!!" only for a pager that took its codeplug.
    QCOMPARE(successes(), pager->record().programs);
  }

  void windowStaysResponsiveAndLockedDuringARead() {
    auto pager = startPager();
    f.useLine(pager->portPath());
    MainWindow& w = *f.window;
    int ticks = 0, busyTicks = 0, progressSeen = 0;
    QStringList statusTexts;
    QTimer timer;
    timer.setInterval(10);
    // The timer fires every 10 ms while the read runs, which is possible only if the window's
    // event loop keeps turning.
    connect(&timer, &QTimer::timeout, this, [&] {
      ++ticks;
      if (!w.isBusy()) return;
      ++busyTicks;
      statusTexts << w.mainStatusBar()->panel(0)->text();
      if (w.progressWindow() && w.progressWindow()->percent() > 0) ++progressSeen;
      // Keys and commands are ignored while the link runs.
      w.dispatchKey(Qt::Key_F3);
      w.action("readBtn")->trigger();
    });
    timer.start();
    f.press(Qt::Key_F3);
    timer.stop();
    // At least five busy ticks means the window stayed busy, and kept processing events, for
    // roughly 50 ms or more.
    QVERIFY2(busyTicks >= 5, qPrintable(QString::number(busyTicks)));
    QVERIFY(progressSeen > 0);
    QVERIFY(statusTexts.contains("Reading - Please wait."));
    // The status panel is cleared once the read ends.
    QVERIFY(w.mainStatusBar()->panel(0)->text().isEmpty());
    QCOMPARE(pager->record().reads, 1);  // the presses above started no second read
    QCOMPARE(f.page(), 0);
    QVERIFY(!w.isBusy());
  }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PagerCommandsTest)
#include "tst_pager_commands.moc"

// The progress window follows a whole pager operation with one gauge: it
// names the phases in order, never goes back, and shows 100 % only when the
// pager has taken its codeplug.
#include <memory>

#include <QLineEdit>

#include "editor_fixture.h"
#include "pager_commands.h"
#include "progress_window.h"

#ifndef Q_MOC_RUN
#include "link/link_codes.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

struct Shown {
  int percent;
  QString phase;
};

// The phases in the order they were first shown, the countdown as one.
QStringList phasesOf(const std::vector<Shown>& log) {
  QStringList phases;
  for (const Shown& s : log) {
    const QString phase = s.phase.section(" (", 0, 0);
    if (phases.isEmpty() || phases.last() != phase) phases << phase;
  }
  return phases;
}

}  // namespace

class OperationGaugeTest : public QObject {
  Q_OBJECT
  EditorFixture f;
  std::vector<Shown> log;

  // Records what every progress window of the window shows.
  void watchProgress() {
    connect(f.window.get(), &MainWindow::progressWindowOpened, this, [this](ProgressWindow* progress) {
      log.push_back({progress->percent(), progress->status()});
      connect(progress, &ProgressWindow::changed, this,
              [this](int percent, const QString& phase) { log.push_back({percent, phase}); });
    });
  }

  std::unique_ptr<sim::VirtualPager> startPager(int refusedBlocks = 0) {
    sim::PagerConfig config;
    config.pagerType = 177;
    config.storeTime = Millis{50};
    config.refusedBlocks = refusedBlocks;
    auto pager = std::make_unique<sim::VirtualPager>(config);
    std::string error;
    if (!pager->start(error)) qFatal("virtual pager: %s", error.c_str());
    CommConfiguration& comm = f.window->state().comm;
    comm.portName = pager->portPath();
    comm.bitRate = 57600;
    comm.configuredRateCommand = configuredRateCommandFor(57600);
    return pager;
  }

 private slots:
  void init() {
    log.clear();
    f.open();
    // Long enough for the countdown and the clock to be seen, far shorter
    // than a real pager's.
    LinkTimings timings;
    timings.storeCompletion2048 = Millis{2500};
    timings.storeCompletion4096 = Millis{2500};
    timings.beforeClock4096 = Millis{400};
    f.window->pagerCommands().setLinkTimings(timings);
    watchProgress();
  }
  void cleanup() { f.window.reset(); }

  void programShowsOneGaugeThroughItsPhases() {
    auto pager = startPager();
    f.press(Qt::Key_F3);
    QCOMPARE(f.page(), 0);
    log.clear();
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 1);

    QVERIFY(log.size() > 2);
    for (std::size_t i = 1; i < log.size(); ++i)
      QVERIFY2(log[i].percent >= log[i - 1].percent,
               qPrintable(QString("%1 after %2 (%3)").arg(log[i].percent).arg(log[i - 1].percent).arg(log[i].phase)));
    for (std::size_t i = 0; i + 1 < log.size(); ++i) QVERIFY2(log[i].percent < 100, qPrintable(log[i].phase));
    QCOMPARE(log.back().percent, 100);
    const QStringList phases = phasesOf(log);
    const QStringList expected{"Reading pager", "Programming", "Pager is storing the codeplug", "Setting the clock"};
    QVERIFY2(phases.size() >= expected.size() && phases.mid(phases.size() - expected.size()) == expected,
             qPrintable(phases.join(" | ")));
    QVERIFY(std::any_of(log.begin(), log.end(), [](const Shown& s) { return s.phase.endsWith("(3 s left)"); }));
  }

  void failedProgramNeverShowsAHundred() {
    auto pager = startPager(1);
    f.press(Qt::Key_F3);
    log.clear();
    f.press(Qt::Key_F2);
    QCOMPARE(pager->record().programs, 0);
    QVERIFY(!log.empty());
    for (const Shown& s : log) QVERIFY2(s.percent < 100, qPrintable(s.phase));
  }
};

QTEST_MAIN(OperationGaugeTest)
#include "tst_operation_gauge.moc"

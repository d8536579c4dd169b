// How the window feels: the time from start-up to the first shown main
// window, and the longest stall of the window's event loop while it reads
// and programs a virtual type-177 pager at 57600 bit/s (a 5 ms timer that
// records how late it fires; the link runs on its own thread, so the loop
// should never wait on the line).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_gui
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app_options.h"
#include "main_window.h"
#include "pager_commands.h"
#include "recording_dialogs.h"
#include "settings_file.h"
#include "virtual_pager.h"

namespace {

using namespace kpps;

// A timer that fires every `interval` and keeps the worst lateness.
class StallProbe : public QObject {
 public:
  explicit StallProbe(int intervalMs) : interval_(intervalMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      const qint64 late = clock_.restart() - interval_;
      if (late > worst_) worst_ = late;
    });
  }
  void start() {
    worst_ = 0;
    clock_.start();
    timer_.start();
  }
  qint64 stop() {
    timer_.stop();
    return worst_;
  }

 private:
  int interval_;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 worst_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  QTemporaryDir settings, data;
  qputenv(kSettingsFileVariable, settings.filePath("kestra-pps.ini").toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

  auto dialogs = std::make_unique<test::RecordingDialogs>();
  test::RecordingDialogs& shown = *dialogs;
  MainWindow window(std::move(dialogs));
  if (!window.startUp({})) return 1;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const qint64 startUpMs = sinceStart.elapsed();

  sim::PagerConfig config;
  config.pagerType = 177;
  sim::VirtualPager pager(config);
  std::string error;
  if (!pager.start(error)) {
    std::fprintf(stderr, "bench_gui: %s\n", error.c_str());
    return 1;
  }
  CommConfiguration& comm = window.state().comm;
  comm.portName = pager.portPath();
  comm.bitRate = 57600;
  comm.configuredRateCommand = configuredRateCommandFor(57600);

  StallProbe probe(5);
  QElapsedTimer took;
  probe.start();
  took.start();
  QTest::keyClick(&window, Qt::Key_F3);
  const qint64 readMs = took.elapsed();
  const qint64 readStall = probe.stop();
  if (!shown.shown.empty()) {
    std::fprintf(stderr, "bench_gui: the read said %s\n", shown.shown.back().text.c_str());
    return 1;
  }

  probe.start();
  took.restart();
  QTest::keyClick(&window, Qt::Key_F2);
  const qint64 programMs = took.elapsed();
  const qint64 programStall = probe.stop();
  const bool success = !shown.shown.empty() && shown.shown.back().text == "Success!!";

  std::printf("%-34s %8s\n", "", "ms");
  std::printf("%-34s %8lld\n", "start-up to the first shown window", static_cast<long long>(startUpMs));
  std::printf("%-34s %8lld\n", "read, type 177 at 57600 bit/s", static_cast<long long>(readMs));
  std::printf("%-34s %8lld\n", "  longest event-loop stall", static_cast<long long>(readStall));
  std::printf("%-34s %8lld%s\n", "program, type 177 at 57600 bit/s", static_cast<long long>(programMs),
              success ? "" : " (failed)");
  std::printf("%-34s %8lld\n", "  longest event-loop stall", static_cast<long long>(programStall));
  return success ? 0 : 1;
}

#pragma once
// The main window's pager commands: Read Pager (F3), Service (F4), Program
// Single (F5), Program Sequential (F6) and Write Pager (F2). Each pager operation runs on
// a worker thread under the window's busy lock, with the progress window
// open; the operator's questions come back to the window's thread.
#include <functional>

#include <QObject>
#include <chrono>

#include "link/link_timings.h"
#include "app/operator.h"

namespace kpps {

class LinkWorker;
class MainWindow;
class PagerLink;
class SequentialLog;
struct SeriesLogEntry;
class TDComm;
struct LinkSettings;

class PagerCommands : public QObject {
  Q_OBJECT
 public:
  explicit PagerCommands(MainWindow& window);
  ~PagerCommands() override;

  void readPager();
  void programSingle();
  void programSequential();
  void writePager();
  // F4: reads the pager and, only when the read succeeded, opens the
  // service window on what it read.
  void service();

  // Runs `job` on the worker thread as a pager operation: the window's busy
  // lock, the status text and the progress window, undone when it ends.
  // The job's operator reaches the window's thread. Returns the job's result.
  // With `cancellable` the progress window offers Cancel, which the job's
  // operator then reports.
  int runExchange(const QString& status, const std::function<int(Operator&)>& job, bool cancellable = false);
  // The link settings of the next operation.
  LinkSettings linkSettings() const;

  // The protocol's fixed waits; a real pager needs the defaults, a virtual
  // one stores its block much faster.
  void setLinkTimings(const LinkTimings& timings) { timings_ = timings; }

  // A pager operation is running on the worker thread.
  bool running() const;

  // The log of the pagers written in sequential mode; null before the first.
  SequentialLog* sequentialLog() const { return log_; }

 private:
  struct Outcome {
    int result = 0;
    MessageArgs args;
  };
  enum class Operation { Read, Program };

  // Runs one operation with the status text and the progress window.
  Outcome runOperation(Operation operation, const QString& status);
  // What a read leaves in the window's state.
  void noteRead(int result);
  // F5 and F6: read the pager unless the last read serves, then open the editor.
  void openEditorForProgramming();
  void showMemoryStrings();
  // One line of the sequential log for a write that began at `started`.
  void logSequentialWrite(SeriesLogEntry& entry, int result, std::chrono::steady_clock::time_point started);
  int openMemoryDialog();

  MainWindow& window_;
  LinkWorker* worker_;
  LinkTimings timings_;
  TDComm* port_ = nullptr;  // the running operation's port, for the memory dialog
  SequentialLog* log_ = nullptr;  // owned by the window
};

}  // namespace kpps

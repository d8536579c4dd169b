#pragma once
// Runs one pager operation on a worker thread while the window's event loop
// keeps running. The operation talks to the operator through a stand-in
// that hands every question to the user-interface thread and waits for the
// answer there; progress goes over without waiting. run() returns once the
// operation has ended, so the command flows read as straight sequences.
#include <atomic>
#include <functional>

#include <QObject>

#include "app/operator.h"

namespace kpps {

class LinkWorker : public QObject {
  Q_OBJECT
 public:
  explicit LinkWorker(QObject* parent = nullptr) : QObject(parent) {}

  // Runs `job` on a new thread with an operator whose calls reach `ui` on
  // this (the user-interface) thread; returns the job's result. Events are
  // processed meanwhile. An exception that escapes the job is thrown again
  // here, once the thread has ended.
  int run(Operator& ui, const std::function<int(Operator&)>& job);

  bool running() const { return running_; }

  // Asks the running job to stop: its operator answers cancelRequested()
  // with true from now until the job ends. Nothing happens when none runs.
  void cancel() {
    if (running_) cancelled_ = true;
  }

 private:
  bool running_ = false;
  std::atomic<bool> cancelled_{false};
};

}  // namespace kpps

#include "link_worker.h"
#include "common/result_codes.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include <QEventLoop>

namespace kpps {
namespace {

// The operator the worker thread sees. Questions run on the thread of
// `context` and block the worker until they are answered. Progress is
// coalesced: at most one update waits in the queue, carrying the latest
// values, so that a fast link does not flood the event loop.
class MarshallingOperator : public Operator {
 public:
  MarshallingOperator(Operator& ui, QObject& context, const std::atomic<bool>& cancelled)
      : ui_(ui), context_(context), cancelled_(cancelled) {}

  // Read on the worker thread between bytes; set on the window's thread.
  bool cancelRequested() override { return cancelled_; }

  void showMessage(int code, const MessageArgs& args) override {
    onUi([&] { ui_.showMessage(code, args); });
  }
  int confirm(int code) override {
    int answer = kAnswerNo;
    onUi([&] { answer = ui_.confirm(code); });
    return answer;
  }
  std::optional<std::string> askPassword(const std::string& prompt) override {
    std::optional<std::string> answer;
    onUi([&] { answer = ui_.askPassword(prompt); });
    return answer;
  }
  void showText(const std::string& caption, const std::string& text) override {
    onUi([&] { ui_.showText(caption, text); });
  }
  void showBox(const MessageText& box) override {
    onUi([&] { ui_.showBox(box); });
  }
  int askMemorySizeAndSerial() override {
    int answer = Result::Cancelled;
    onUi([&] { answer = ui_.askMemorySizeAndSerial(); });
    return answer;
  }

  void progress(int percent, const std::string& status) override {
    {
      std::lock_guard lock(mutex_);
      percent_ = percent;
      status_ = status;
      if (updatePending_) return;
      updatePending_ = true;
    }
    QMetaObject::invokeMethod(
        &context_,
        [this] {
          int percent;
          std::string status;
          {
            std::lock_guard lock(mutex_);
            percent = percent_;
            status = status_;
            updatePending_ = false;
          }
          ui_.progress(percent, status);
        },
        Qt::QueuedConnection);
  }

 private:
  template <typename F>
  void onUi(F&& call) {
    QMetaObject::invokeMethod(&context_, std::forward<F>(call), Qt::BlockingQueuedConnection);
  }

  Operator& ui_;
  QObject& context_;
  const std::atomic<bool>& cancelled_;
  std::mutex mutex_;
  int percent_ = 0;
  std::string status_;
  bool updatePending_ = false;
};

}  // namespace

int LinkWorker::run(Operator& ui, const std::function<int(Operator&)>& job) {
  running_ = true;
  cancelled_ = false;
  // Lives until the loop below has delivered every queued progress update.
  MarshallingOperator marshalled(ui, *this, cancelled_);
  std::atomic<int> result{0};
  std::exception_ptr failure;
  QEventLoop loop;
  std::thread worker([&] {
    try {
      result = job(marshalled);
    } catch (...) {
      failure = std::current_exception();
    }
    // Queued behind any progress update the job posted, so that none
    // arrives after run() has returned.
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::AllEvents);
  worker.join();
  running_ = false;
  // Whatever escaped the operation is the window thread's to report.
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace kpps

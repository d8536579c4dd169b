#pragma once
// The pager link the service window keeps while it is open, so that test
// mode entered by one exchange serves the next at the rate it was entered
// at. Each exchange runs on the link worker's thread and talks to that
// run's operator; the link notes what the operator was told.
#include <functional>
#include <memory>
#include <set>

#include "app/operator.h"
#include "link/clock.h"
#include "link/pager_link.h"
#include "link/posix_serial_line.h"

namespace kpps {

struct Codeplug;

class ServiceLink {
 public:
  ServiceLink(Codeplug& codeplug, const LinkSettings& settings);
  ~ServiceLink();

  // Runs `job` on the link with every question and message going to `op`.
  int run(Operator& op, const std::function<int(PagerLink&)>& job);

  // Whether the last run has already told the operator about `code`: its
  // message, its question, or the port's own box of -114.
  bool said(int code) const;

 private:
  class Relay : public Operator {
   public:
    Operator* target = nullptr;
    std::set<int> told;
    bool textShown = false;

    void showMessage(int code, const MessageArgs& args) override;
    int confirm(int code) override;
    std::optional<std::string> askPassword(const std::string& prompt) override;
    void progress(int percent, const std::string& status) override;
    void showText(const std::string& caption, const std::string& text) override;
    void showBox(const MessageText& box) override;
    int askMemorySizeAndSerial() override;
  };

  Relay relay_;
  PosixSerialLine line_;
  SteadyClock clock_;
  std::unique_ptr<PagerLink> link_;
};

}  // namespace kpps

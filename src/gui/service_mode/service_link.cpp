/*
 * Owns one PagerLink built over its own serial line, clock and Relay, so the link lasts from one
 * exchange to the next. Each run points the Relay at that run's operator, clears what was noted
 * and detaches afterwards. The Relay forwards every call and notes the codes of messages and
 * questions and whether showText was used; said reads those notes.
 */
#include "service_link.h"

#include "codeplug/codeplug.h"

namespace kpps {

ServiceLink::ServiceLink(Codeplug& codeplug, const LinkSettings& settings)
    : link_(std::make_unique<PagerLink>(line_, clock_, relay_, codeplug, settings)) {}

ServiceLink::~ServiceLink() = default;

int ServiceLink::run(Operator& op, const std::function<int(PagerLink&)>& job) {
  relay_.target = &op;
  relay_.told.clear();
  relay_.textShown = false;
  struct Detach {
    Relay& relay;
    ~Detach() { relay.target = nullptr; }
  } detach{relay_};
  return job(*link_);
}

bool ServiceLink::said(int code) const {
  return relay_.told.count(code) != 0 || (code == Result::PortOpenFailed && relay_.textShown);
}

// Between runs nobody listens; the link says nothing then.
void ServiceLink::Relay::showMessage(int code, const MessageArgs& args) {
  told.insert(code);
  if (target) target->showMessage(code, args);
}

int ServiceLink::Relay::confirm(int code) {
  told.insert(code);
  // With no run active, questions are answered No, and askMemorySizeAndSerial below returns
  // Cancelled.
  return target ? target->confirm(code) : kAnswerNo;
}

std::optional<std::string> ServiceLink::Relay::askPassword(const std::string& prompt) {
  return target ? target->askPassword(prompt) : std::nullopt;
}

void ServiceLink::Relay::progress(int percent, const std::string& status) {
  if (target) target->progress(percent, status);
}

void ServiceLink::Relay::showText(const std::string& caption, const std::string& text) {
  textShown = true;
  if (target) target->showText(caption, text);
}

void ServiceLink::Relay::showBox(const MessageText& box) {
  if (target) target->showBox(box);
}

int ServiceLink::Relay::askMemorySizeAndSerial() {
  return target ? target->askMemorySizeAndSerial() : Result::Cancelled;
}

}  // namespace kpps

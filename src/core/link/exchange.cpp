#include "link/exchange.h"

#include <optional>

#include "codeplug/pager_types.h"
#include "link/link_codes.h"

namespace kpps {
namespace {

// What one handshake poll saw: the last of up to two bytes.
std::optional<Byte> pollTwoBytes(TDComm& port) {
  std::optional<Byte> last;
  Byte b = 0;
  if (port.readByte(b)) last = b;
  if (port.readByte(b)) last = b;
  return last;
}

Millis elapsedSince(Clock& clock, Millis start) {
  const Millis d = clock.now() - start;
  return d.count() < 0 ? -d : d;
}

// The poll loop shared by both handshakes. `wrongAnswer` is the result for a
// byte that is neither the echo nor an accepted type code.
int pollForType(Link& link, Millis start, Byte rateCommand, Millis spacing, int& pagerType,
                const std::function<bool(int)>& accepts, int wrongAnswer) {
  Millis mark = start;
  while (elapsedSince(link.clock, start) < link.timings.handshakeWindow) {
    if (link.cancelled()) return Result::OperationCancelled;
    const std::optional<Byte> last = pollTwoBytes(link.port);
    if (link.port.hungUp()) return Result::NotResponding;  // the conversation tells why
    if (!last) continue;
    if (*last == rateCommand) {  // still the echo
      link.clock.waitUntil(mark + spacing);
      mark = link.clock.now();
      continue;
    }
    if (accepts(*last)) {
      pagerType = *last;
      return Result::Ok;
    }
    return wrongAnswer;
  }
  return Result::NotResponding;
}

bool isProgrammable(int type) { return inTypeSet(type, kProgrammable); }

}  // namespace

int handshakeWithReopen(Link& link, Byte rateCommand, int& pagerType) {
  const Millis start = link.clock.now();
  link.port.exchangeInProgress = true;
  link.port.close();
  if (!link.port.open()) return Result::PortOpenFailed;  // the flag stays set
  link.port.purge();
  link.clock.wait(link.timings.handshakeSettle);
  link.port.writeByte(rateCommand);
  const int r = pollForType(link, start, rateCommand, link.timings.pollSpacingWithReopen, pagerType,
                            isProgrammable, Result::WrongAnswer);
  link.port.exchangeInProgress = false;
  return r;
}

int handshakeWithoutReopen(Link& link, Byte rateCommand, int& pagerType,
                           const std::function<bool(int)>& accepts) {
  const Millis start = link.clock.now();
  link.port.purge();
  link.clock.wait(link.timings.handshakeSettle);
  link.port.writeByte(rateCommand);
  return pollForType(link, start, rateCommand, link.timings.pollSpacingPlain, pagerType, accepts,
                     Result::NotResponding);
}

int readBlock(Link& link, std::span<Byte> out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (link.cancelled()) return Result::OperationCancelled;
    if (!link.port.readByte(out[i])) return Result::NotResponding;
    link.progress(i + 1, out.size());
  }
  return Result::Ok;
}

int writeBlock(Link& link, std::span<const Byte> data, Byte& sum) {
  sum = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (link.cancelled()) return Result::OperationCancelled;
    if (!link.port.writeByte(data[i])) return Result::NotResponding;
    sum = Byte(sum + data[i]);
    Byte echo = 0;
    if (!link.port.readByte(echo)) return Result::NotResponding;  // the echo is not compared
    link.progress(i + 1, data.size());
  }
  return Result::Ok;
}

void letPagerFallQuiet(Link& link) {
  // A pager cut off while it sends its codeplug finishes the block first;
  // more than the largest block and its records means the line is noise.
  constexpr int kMostBytesAfterACut = 4096 + 64;
  Byte discarded = 0;
  for (int i = 0; i < kMostBytesAfterACut && !link.port.hungUp(); ++i)
    if (!link.port.readByteFor(discarded, link.timings.pagerIdle)) return;
}

Byte sum8(std::span<const Byte> bytes) {
  Byte s = 0;
  for (Byte b : bytes) s = Byte(s + b);
  return s;
}

bool blockChecksumOk(std::span<const Byte> block) { return sum8(block) == 0xFF; }

}  // namespace kpps

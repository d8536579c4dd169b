#include "virtual_pager.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace kpps::sim {
namespace {

unsigned rateOfSpeed(speed_t s) {
  switch (s) {
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
  }
}

// One byte with start and stop bits.
std::chrono::nanoseconds byteTime(unsigned bitRate) {
  return std::chrono::nanoseconds(10'000'000'000LL / (bitRate ? bitRate : 4800));
}

Millis steadyNow() {
  return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

VirtualPager::VirtualPager(PagerConfig config, bool pace) : model_(std::move(config)), pace_(pace) {}

VirtualPager::~VirtualPager() { stop(); }

bool VirtualPager::start(std::string& error, const std::filesystem::path& link) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) {
    error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  portPath_ = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) {
    error = std::string("cannot open ") + name + ": " + std::strerror(errno);
    return false;
  }
  // Raw from the start: no echo or line editing before the programmer opens it.
  termios t{};
  tcgetattr(slave_, &t);
  cfmakeraw(&t);
  cfsetispeed(&t, B4800);
  cfsetospeed(&t, B4800);
  tcsetattr(slave_, TCSANOW, &t);
  if (!link.empty()) {
    std::error_code ec;
    std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(portPath_, link, ec);
    if (ec) {
      error = "cannot make the link " + link.string() + ": " + ec.message();
      return false;
    }
    link_ = link;
  }
  thread_ = std::thread([this] { run(); });
  return true;
}

void VirtualPager::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (!link_.empty()) {
    std::error_code ec;
    std::filesystem::remove(link_, ec);
    link_.clear();
  }
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
}

unsigned VirtualPager::lineBitRate() const {
  termios t{};
  if (tcgetattr(slave_, &t) != 0) return 0;
  return rateOfSpeed(cfgetospeed(&t));
}

PagerRecord VirtualPager::record() const {
  std::lock_guard lock(mutex_);
  return model_.record();
}

std::vector<Byte> VirtualPager::image() const {
  std::lock_guard lock(mutex_);
  return model_.image();
}

void VirtualPager::run() {
  using clock = std::chrono::steady_clock;
  clock::time_point due = clock::now();
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    const bool readable = ::poll(&p, 1, 50) > 0 && (p.revents & POLLIN);
    {
      std::lock_guard lock(mutex_);
      model_.tick(steadyNow());
    }
    if (!readable) continue;
    Byte in = 0;
    if (::read(master_, &in, 1) != 1) continue;
    const unsigned lineRate = lineBitRate();
    if (pace_) {
      // The byte took its time on the wire: an answer starts after it.
      const clock::time_point now = clock::now();
      if (due + std::chrono::milliseconds(2) < now) due = now;
      due += byteTime(lineRate);
    }
    std::vector<PagerOutput> out;
    {
      std::lock_guard lock(mutex_);
      // A byte sent at another rate than the pager listens at is not heard
      // (but for a handshake in test mode).
      if (model_.hears(lineRate, in)) out = model_.receive(in, steadyNow());
    }
    for (const PagerOutput& o : out) {
      if (stop_) break;
      const clock::time_point now = clock::now();
      // Keep the pace across oversleeps; start afresh after a pause.
      if (due + std::chrono::milliseconds(2) < now) due = now;
      due += o.delayBefore;
      if (pace_) due += byteTime(o.bitRate);
      std::this_thread::sleep_until(due);
      // The programmer's line at another rate would not read it either.
      if (lineBitRate() != o.bitRate) continue;
      while (::write(master_, &o.value, 1) < 0 && errno == EINTR) {
      }
    }
    bool hungUp = false;
    {
      std::lock_guard lock(mutex_);
      hungUp = model_.hungUp();
    }
    if (hungUp) {
      // The adapter is gone: both ends of the pseudo-terminal close, and
      // the programmer's open side sees the hang-up.
      ::close(slave_);
      ::close(master_);
      slave_ = master_ = -1;
      return;
    }
  }
}

}  // namespace kpps::sim

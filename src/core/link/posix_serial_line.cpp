#include "link/posix_serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>

namespace kpps {
namespace {

speed_t speedOf(unsigned rate) {
  switch (rate) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B4800;
  }
}

tcflag_t dataBitsFlag(int dataSizeCode) {
  switch (dataSizeCode) {
    case 0: return CS5;
    case 1: return CS6;
    case 2: return CS7;
    default: return CS8;
  }
}

// Raw binary line at `rate`; with `full` also the configured parity, data
// size and stop bits. Odd parity is checked on input; even parity is
// transmitted and received without the check.
termios lineSettings(const termios& current, const LineSettings& s, bool full) {
  termios t = current;
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CRTSCTS | PARENB | PARODD | CSTOPB | CSIZE);
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag |= CS8;
  if (full) {
    t.c_cflag &= ~CSIZE;
    t.c_cflag |= dataBitsFlag(s.dataSizeCode);
    if (s.parityCode == 1) {
      t.c_cflag |= PARENB | PARODD;
      t.c_iflag |= INPCK;
    } else if (s.parityCode == 2) {
      t.c_cflag |= PARENB;
    }
    if (s.stopBitsCode == 1) t.c_cflag |= CSTOPB;
  }
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speedOf(s.bitRate));
  cfsetospeed(&t, speedOf(s.bitRate));
  return t;
}

int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? int(left.count()) : 0;
}

// A line that fails at once for another reason than a hang-up still takes
// its full timeout, so that the protocol's windows keep their length
// instead of spinning.
bool waitOut(std::chrono::steady_clock::time_point deadline) {
  const int left = remainingMs(deadline);
  if (left > 0) ::poll(nullptr, 0, left);
  return false;
}

}  // namespace

std::string openFailureReason(int error, const std::string& name) {
  switch (error) {
    case EACCES:
    case EPERM: {
      // The group advice fits only a serial device; elsewhere the folder
      // or the file itself is what refuses.
      struct stat st {};
      if (::stat(name.c_str(), &st) == 0 && S_ISCHR(st.st_mode))
        return "Permission denied on " + name + ": the user is not in the dialout group (add it and log in again).";
      return "Permission denied on " + name + ".";
    }
    case EBUSY:
      return name + " is busy: another program is using it.";
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "No such device: " + name + ".";
    default:
      return name + ": " + std::strerror(error) + ".";
  }
}

OpenResult PosixSerialLine::open(const std::string& name) {
  if (fd_ >= 0) return {false, name + " is already open."};
  const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {false, openFailureReason(errno, name)};
  // Not shared: a second opener is told the port is busy. The exclusive
  // mode keeps out other programs; the lock also keeps out a second opener
  // with the privileges to pass the exclusive mode.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno == EWOULDBLOCK ? EBUSY : errno;
    ::close(fd);
    return {false, openFailureReason(error, name)};
  }
  if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY && errno != EINVAL) {
    const int error = errno;
    ::close(fd);
    return {false, openFailureReason(error, name)};
  }
  termios current{};
  if (::tcgetattr(fd, &current) != 0) {
    const int error = errno;
    ::close(fd);
    return {false, error == ENOTTY ? name + " is not a serial device." : openFailureReason(error, name)};
  }
  // A device that refuses the configured parity or data size still serves
  // the pager at 8 data bits without parity; only a refusal of that fails.
  termios wanted = lineSettings(current, settings(), true);
  if (::tcsetattr(fd, TCSANOW, &wanted) != 0) {
    wanted = lineSettings(current, settings(), false);
    if (::tcsetattr(fd, TCSANOW, &wanted) != 0) {
      ::ioctl(fd, TIOCNXCL);
      ::close(fd);
      return {false, name + " refused the line settings."};
    }
  }
  // DTR and RTS on while open; pseudo-terminals have neither.
  int lines = TIOCM_DTR | TIOCM_RTS;
  (void)::ioctl(fd, TIOCMBIS, &lines);
  fd_ = fd;
  hungUp_ = false;
  (void)purge();
  return {true, {}};
}

void PosixSerialLine::close() {
  if (fd_ < 0) return;
  // The exclusive mark outlives this descriptor on a pseudo-terminal whose
  // other side holds the slave open; clear it so the next open succeeds.
  (void)::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

bool PosixSerialLine::purge() { return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0; }

bool PosixSerialLine::readByte(Byte& out, Millis timeout) {
  if (fd_ < 0 || hungUp_) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool hangUpSeen = false;
  for (;;) {
    const ssize_t n = ::read(fd_, &out, 1);
    if (n == 1) return true;
    // A hung-up line reads as the end of the file (or EIO) once what it
    // still held has been read; polling it again would return at once,
    // forever.
    if (hangUpSeen || (n < 0 && errno == EIO)) return hangUp();
    if (n < 0 && errno != EAGAIN && errno != EINTR) return waitOut(deadline);
    const int left = remainingMs(deadline);
    if (left == 0) return false;
    pollfd p{fd_, POLLIN, 0};
    const int r = ::poll(&p, 1, left);
    if (r < 0 && errno != EINTR) return waitOut(deadline);
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
      if (p.revents & POLLNVAL) return hangUp();
      hangUpSeen = true;  // read what is left first
    }
  }
}

bool PosixSerialLine::writeByte(Byte value, Millis timeout) {
  if (fd_ < 0 || hungUp_) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const ssize_t n = ::write(fd_, &value, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EIO) return hangUp();
    if (n < 0 && errno != EAGAIN && errno != EINTR) return waitOut(deadline);
    const int left = remainingMs(deadline);
    if (left == 0) return false;
    pollfd p{fd_, POLLOUT, 0};
    const int r = ::poll(&p, 1, left);
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return hangUp();
    if ((r < 0 && errno != EINTR) || (r > 0 && !(p.revents & POLLOUT))) return waitOut(deadline);
  }
}

bool PosixSerialLine::hangUp() {
  hungUp_ = true;
  return false;
}

}  // namespace kpps

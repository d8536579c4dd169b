#pragma once
// The virtual pager: the pager model behind a pseudo-terminal, so that the
// program (or any serial tool) talks to it as to a pager in its fixture. It
// paces its bytes at the bit rate the handshake announced (a received byte
// takes its time on the wire before the answer starts) and hears only
// bytes sent at the rate it listens at. How the pager answers is described
// at the top of pager_model.cpp.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "pager_model.h"

namespace kpps::sim {

class VirtualPager {
 public:
  explicit VirtualPager(PagerConfig config, bool pace = true);
  ~VirtualPager();
  VirtualPager(const VirtualPager&) = delete;
  VirtualPager& operator=(const VirtualPager&) = delete;

  // Opens the pseudo-terminal and starts answering; false with `error` set
  // when the terminal could not be made. With `link` non-empty a symbolic
  // link to the port is made there (replacing an existing link).
  bool start(std::string& error, const std::filesystem::path& link = {});
  void stop();

  // The device path the programmer opens.
  const std::string& portPath() const { return portPath_; }

  PagerRecord record() const;
  std::vector<Byte> image() const;

 private:
  void run();
  unsigned lineBitRate() const;

  PagerModel model_;
  bool pace_;
  int master_ = -1;
  int slave_ = -1;  // held open so the line stays up while the programmer reopens it
  std::string portPath_;
  std::filesystem::path link_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
};

}  // namespace kpps::sim

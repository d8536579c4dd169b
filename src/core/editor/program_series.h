#pragma once
// A production run: a series of pagers programmed one after another from one
// codeplug, on one or several fixtures at once, as Program Sequential does.
// Pager number k of the series (counting from 0) gets the Individual codes
// advanced k times by the sequential increment and the inventory number
// advanced k times. Positions are handed out in order; a pager that fails
// gives its position back, so its codes go to the next pager and no two
// pagers ever get the same codes.
#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "codeplug/codeplug.h"

namespace kpps {

class SeriesPositions {
 public:
  explicit SeriesPositions(int count) : count_(count) {}

  // The lowest position nobody holds and nobody has programmed; nullopt
  // once every position is programmed or held.
  std::optional<int> take();
  void programmed(int position);
  // The pager at `position` failed: the position is free again.
  void giveBack(int position);

  int programmedCount() const;
  bool complete() const;

 private:
  mutable std::mutex mutex_;
  int count_;
  int next_ = 0;              // positions below this have been handed out
  std::set<int> returned_;    // handed out, failed, free again
  int programmed_ = 0;
};

// The codeplug for the pager at `position`, from the one for position 0.
Codeplug codeplugAtPosition(const Codeplug& first, int position);

// The codes that advance from pager to pager (the Individual ones), in code
// order, as seven digits.
std::vector<std::string> advancingCodes(const Codeplug& codeplug);

// One line of the series log.
struct SeriesLogEntry {
  std::string time;          // local time, "YYYY-MM-DD HH:MM:SS"
  std::string port;
  std::string serialNumber;  // as the pager reported it; empty if it never did
  std::vector<std::string> codes;
  std::string inventoryNumber;
  int result = 0;            // Result::Ok or the failure's code
  double seconds = 0;
};

// The log is CSV: this header, then one line per pager.
inline constexpr const char* kSeriesLogHeader = "time,port,serial,codes,inventory,result,seconds";
std::string seriesLogLine(const SeriesLogEntry& entry);

}  // namespace kpps

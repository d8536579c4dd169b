#pragma once
// The rules of the memory size and serial number dialog, asked before an
// unprogrammed pager is first programmed: the partition rows it offers, the
// row it starts on, and what OK and Cancel leave in the settings.
#include <span>
#include <string>

#include "editor/memory_partitions.h"
#include "common/result_codes.h"
#include "settings/settings_store.h"

namespace kpps {

class MemorySerialForm {
 public:
  static constexpr int kSerialNumberLength = 10;
  static constexpr int kCancelled = Result::Cancelled;  // the result of Cancel and the close box

  MemorySerialForm(SettingsStore& store, int pagerType, bool converterTarget);

  // On show: the personal memory size code starts at the pager's default
  // (10 for 32 KB, else 5) and is remembered for Cancel; the rows and the
  // row to start on follow from the settings.
  void open();

  // The type has a memory partition to choose; type 32 has none and only
  // takes the serial number.
  bool asksPartition() const;
  // The rows offered after open(): all memory personal only while no
  // maildrop code exists; none for a type without a partition.
  std::span<const MemoryPartition> rows() const { return rows_; }
  // The row of the code the pager starts with, else the default code's row.
  int startRow() const { return startRow_; }

  // OK with the typed serial number and the chosen row (-1: none chosen,
  // the default code). Stores both with the partition's texts; Result::Ok.
  int accept(const std::string& serialNumber, int row);
  // Cancel or the close box: the code remembered on show back; kCancelled.
  int cancel();

 private:
  SettingsStore& store_;
  int pagerType_;
  bool converterTarget_;
  bool large_ = false;  // the 32 KB rows
  int codeOnShow_ = 0;
  std::span<const MemoryPartition> rows_;
  int startRow_ = -1;
};

}  // namespace kpps

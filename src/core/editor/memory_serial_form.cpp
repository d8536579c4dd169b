/*
 * Keeps the state of the memory size and serial number dialog between open and accept or cancel.
 * open writes the default size code into the store and remembers it, then picks the rows to offer
 * and the start row. accept and cancel use rows_ and large_ as open set them, so open comes first.
 * Types in kUnpartitioned skip every partition step.
 */
#include "editor/memory_serial_form.h"

#include "codeplug/pager_types.h"

namespace kpps {

MemorySerialForm::MemorySerialForm(SettingsStore& store, int pagerType, bool converterTarget)
    : store_(store), pagerType_(pagerType), converterTarget_(converterTarget) {}

bool MemorySerialForm::asksPartition() const { return !inTypeSet(pagerType_, kUnpartitioned); }

void MemorySerialForm::open() {
  codeOnShow_ = defaultPersonalSizeCode(store_.get(Setting::memorySizeKB) == 32);
  store_.set(Setting::personalMemorySizeCode, codeOnShow_);
  rows_ = {};
  startRow_ = -1;
  if (!asksPartition()) return;
  large_ = usesLargePartitions(store_);
  rows_ = memoryPartitions(large_);
  // All memory personal leaves nothing for a maildrop code to use.
  if (hasMaildropCode(store_, pagerType_, converterTarget_)) rows_ = rows_.first(rows_.size() - 1);
  startRow_ = partitionIndexOf(large_, codeOnShow_);
  // A start code outside the offered rows falls back to the default code's row, which stays
  // offered in both tables even after the last row is dropped.
  if (startRow_ < 0 || startRow_ >= int(rows_.size())) startRow_ = partitionIndexOf(large_, defaultPersonalSizeCode(large_));
}

int MemorySerialForm::accept(const std::string& serialNumber, int row) {
  store_.setText(Setting::serialNumber, serialNumber);
  if (asksPartition()) {
    // A row outside the offered list, including -1, stores the default code.
    const int code = row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].sizeCode
                                                          : defaultPersonalSizeCode(large_);
    store_.set(Setting::personalMemorySizeCode, code);
    const MemoryPartition& partition = partitionFor(large_, code);
    store_.setText(Setting::persMemSizeString, partition.personal);
    store_.setText(Setting::persMaildropString, partition.maildrop);
  }
  return Result::Ok;
}

int MemorySerialForm::cancel() {
  if (asksPartition()) store_.set(Setting::personalMemorySizeCode, codeOnShow_);
  return kCancelled;
}

}  // namespace kpps

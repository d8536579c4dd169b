#pragma once
// The ways a pager's message memory splits between personal and maildrop
// messages. The General page shows the split of the stored personal memory
// size code; the memory size and serial number dialog offers the rows as
// two parallel lists.
#include <span>

#include "settings/settings_store.h"

namespace kpps {

struct MemoryPartition {
  int sizeCode;          // the personal memory size code stored for this row
  const char* personal;  // list and field texts
  const char* maildrop;
};

// The rows in list order: 32 KB pagers with maildrop memory, or 8 KB
// pagers. The last row of each gives all memory to personal messages.
std::span<const MemoryPartition> memoryPartitions(bool large);

// The personal memory size code a pager starts with: 10 (32 KB) or 5 (8 KB).
int defaultPersonalSizeCode(bool large);

// Row index of a size code, -1 when no row has it.
int partitionIndexOf(bool large, int sizeCode);

// The row of a size code; a code no row has shows the default code's row.
const MemoryPartition& partitionFor(bool large, int sizeCode);

// The store's memory is split by the 32 KB rows.
bool usesLargePartitions(const SettingsStore& store);

// A maildrop code exists: codes 1 to 4, and 5 to 8 on the sixteen-code types
// or while a converter target is chosen, whose capcode holds no run of four
// blanks and whose type is Mail Drop.
bool hasMaildropCode(const SettingsStore& store, int pagerType, bool converterTarget);

}  // namespace kpps

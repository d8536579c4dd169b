/*
 * Holds the two partition tables and looks rows up by their stored size code: seven rows for 32 KB
 * pagers with maildrop memory and six for 8 KB pagers. partitionFor always returns a row, because
 * a code no row holds falls back to the default code. hasMaildropCode scans the code slots that
 * are in use for the Mail Drop type.
 */
#include "editor/memory_partitions.h"

#include <array>
#include <string>

#include "editor/pager_groups.h"

namespace kpps {
namespace {

constexpr std::array kLargePartitions = {
    MemoryPartition{3, "   3K", "  29K"},   MemoryPartition{5, "   5K", "  27K"},
    MemoryPartition{10, "  10K", "  22K"},  MemoryPartition{16, "  16K", "  16K"},
    MemoryPartition{21, "21.5K", "10.5K"},  MemoryPartition{26, "  27K", "   5K"},
    MemoryPartition{32, "  32K", " None"},
};

constexpr std::array kSmallPartitions = {
    MemoryPartition{1, "  1K", "6.5K"}, MemoryPartition{2, "  2K", "5.5K"}, MemoryPartition{3, "  3K", "4.5K"},
    MemoryPartition{4, "  4K", "3.5K"}, MemoryPartition{5, "  5K", "2.5K"}, MemoryPartition{8, "7.5K", "None"},
};

constexpr int kMailDropType = 2;

}  // namespace

std::span<const MemoryPartition> memoryPartitions(bool large) {
  if (large) return kLargePartitions;
  return kSmallPartitions;
}

int defaultPersonalSizeCode(bool large) { return large ? 10 : 5; }

int partitionIndexOf(bool large, int sizeCode) {
  const auto rows = memoryPartitions(large);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].sizeCode == sizeCode) return int(i);
  return -1;
}

const MemoryPartition& partitionFor(bool large, int sizeCode) {
  int index = partitionIndexOf(large, sizeCode);
  // Default codes 10 and 5 both have rows in their tables, so the index is never -1 here.
  if (index < 0) index = partitionIndexOf(large, defaultPersonalSizeCode(large));
  return memoryPartitions(large)[std::size_t(index)];
}

bool usesLargePartitions(const SettingsStore& store) {
  // The large table needs both a 32 KB memory and a nonzero maildrop memory; anything else uses
  // the small one.
  return store.get(Setting::memorySizeKB) == 32 && store.get(Setting::maildropMemory) != 0;
}

bool hasMaildropCode(const SettingsStore& store, int pagerType, bool converterTarget) {
  // Sixteen-code types and converter targets scan eight code slots; the others scan four.
  const int last = inPagerGroup(pagerType, PagerGroup::SixteenCode) || converterTarget ? 8 : 4;
  for (int n = 1; n <= last; ++n) {
    const std::string& capcode = store.text(nthSetting(Setting::code01, n - 1));
    // A capcode with four blanks in a row counts as an unused slot and is skipped.
    if (capcode.find("    ") != std::string::npos) continue;
    if (store.get(nthSetting(Setting::codeType01, n - 1)) == kMailDropType) return true;
  }
  return false;
}

}  // namespace kpps

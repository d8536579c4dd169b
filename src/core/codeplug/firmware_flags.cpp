/*
 * Builds the firmware table from the definition list, one entry per Firmware enumerator in the
 * same order, so an enumerator's value indexes both the table and the flag bits. update sets the
 * flags of one list by searching the version text for each name. clockAddress then picks the clock
 * frame address from those flags.
 */
#include "codeplug/firmware_flags.h"

#include <array>

namespace kpps {
namespace {

struct FirmwareEntry {
  std::string_view name;
  int identifyList;  // 1 both identify variants, 2 only before programming
  int newerList;
};

constexpr std::array kFirmware = {
#define KPPS_FIRMWARE(name, identifyList, newerList) FirmwareEntry{#name, identifyList, newerList},
#include "codeplug/firmware_flags.def"
#undef KPPS_FIRMWARE
};

// Identify takes only entries marked 1, IdentifyForProgram takes any nonzero mark (1 or 2), and
// Newer takes any nonzero newerList.
bool inList(const FirmwareEntry& e, FirmwareList list) {
  switch (list) {
    case FirmwareList::Identify: return e.identifyList == 1;
    case FirmwareList::IdentifyForProgram: return e.identifyList != 0;
    case FirmwareList::Newer: return e.newerList != 0;
  }
  return false;
}

}  // namespace

void FirmwareFlags::update(std::string_view versionText, FirmwareList list) {
  // This is a substring match: a listed name found anywhere in the text sets its flag, and one not
  // found clears it.
  for (std::size_t i = 0; i < kFirmware.size(); ++i)
    if (inList(kFirmware[i], list)) bits_.set(i, versionText.find(kFirmware[i].name) != std::string_view::npos);
}

// at() throws std::out_of_range for Firmware::count.
std::string_view firmwareName(Firmware f) { return kFirmware.at(static_cast<std::size_t>(f)).name; }

bool FirmwareFlags::hasAny(FirmwareSet set) const {
  for (std::size_t i = 0; i < kFirmware.size(); ++i)
    if (bits_.test(i) && set.contains(static_cast<Firmware>(i))) return true;
  return false;
}

// The tests run in order and the first match wins, so R0802 with R0803 gives 0x0D12 before layout
// H is tested. With no flag matching, a fourth character '7' gives 0x0E74, '0' to '6' gives
// 0x0928, and anything else gives 0x0D12.
std::uint16_t clockAddress(const FirmwareFlags& flags, char versionFourth) {
  using F = Firmware;
  if ((flags.has(F::R0802) && flags.has(F::R0803)) || flags.has(F::R0804)) return 0x0D12;
  if (flags.hasAny(firmware_set::kLayoutH)) return 0x1500;
  if (flags.has(F::R0801)) return 0x11F8;
  if (flags.has(F::R0702)) return 0x11AE;
  if (flags.has(F::R0703)) return 0x11B2;
  if (flags.has(F::R0105)) return 0x092A;
  if (flags.hasAny({F::R0601, F::R0602})) return 0x0944;
  if (versionFourth == '7') return 0x0E74;
  if (versionFourth >= '0' && versionFourth < '7') return 0x0928;
  return 0x0D12;
}

}  // namespace kpps

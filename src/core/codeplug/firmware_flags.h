#pragma once
// One flag per firmware version name; set when the pager's firmware version
// text contains the name. The checks, encoders and the clock address branch
// on them.
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/bytes.h"

namespace kpps {

enum class Firmware : std::size_t {
#define KPPS_FIRMWARE(name, identifyList, newerList) name,
#include "codeplug/firmware_flags.def"
#undef KPPS_FIRMWARE
  count
};

// Which names a conversation sets from an identity record.
enum class FirmwareList {
  Identify,            // identify conversation before a read
  IdentifyForProgram,  // identify conversation before programming (adds R0105)
  Newer,               // newer conversation's own identity record
};

class FirmwareFlags {
 public:
  bool has(Firmware f) const { return bits_.test(static_cast<std::size_t>(f)); }
  void set(Firmware f, bool on) { bits_.set(static_cast<std::size_t>(f), on); }
  bool any() const { return bits_.any(); }

  // By version name ("R0102"); a name outside the table is never set.
  bool has(std::string_view name) const;
  void set(std::string_view name, bool on = true);

  // Sets every flag of `list` to whether `versionText` contains its name;
  // flags outside the list keep their values.
  void update(std::string_view versionText, FirmwareList list);

  friend bool operator==(const FirmwareFlags&, const FirmwareFlags&) = default;

 private:
  std::bitset<static_cast<std::size_t>(Firmware::count)> bits_;
};

std::string_view firmwareName(Firmware f);

// Frame bytes 2-3 of the clock frame: the pager's clock address for its
// firmware, from the flags and the fourth character of the version text.
std::uint16_t clockAddress(const FirmwareFlags& flags, char versionFourth);

}  // namespace kpps

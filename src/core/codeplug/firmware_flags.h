#pragma once
// One flag per firmware version name; set when the pager's firmware version
// text contains the name. The checks, encoders and the clock address branch
// on them.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// A group of firmware releases that a rule tests together.
class FirmwareSet {
 public:
  constexpr FirmwareSet(std::initializer_list<Firmware> names) {
    for (Firmware f : names) bits_ |= std::uint64_t{1} << static_cast<std::size_t>(f);
  }
  constexpr bool contains(Firmware f) const { return (bits_ >> static_cast<std::size_t>(f)) & 1U; }

 private:
  std::uint64_t bits_ = 0;
};
static_assert(static_cast<std::size_t>(Firmware::count) <= 64);

// The firmware groups several rules share.
namespace firmware_set {
// The layout H releases; the first five patch types 177 and 178, the last two
// types 179 and 180.
inline constexpr FirmwareSet kLayoutH = {Firmware::R0805, Firmware::R0806, Firmware::R0807, Firmware::R0810,
                                         Firmware::R0811, Firmware::R0812, Firmware::R0813};
inline constexpr FirmwareSet kLayoutH177And178 = {Firmware::R0805, Firmware::R0806, Firmware::R0807,
                                                  Firmware::R0810, Firmware::R0811};
inline constexpr FirmwareSet kLayoutH179And180 = {Firmware::R0812, Firmware::R0813};
// The releases of layouts D, E and F (R0801 D, R0802 E, R0803 F).
inline constexpr FirmwareSet kLayoutsDToF = {Firmware::R0801, Firmware::R0802, Firmware::R0803};
// Releases that take no personal message type mixing ideographic and alpha functions.
inline constexpr FirmwareSet kNoIdeographicMix = {Firmware::R0101, Firmware::R0102, Firmware::R0104};
// Releases without 2400-baud paging.
inline constexpr FirmwareSet kNo2400Baud = {Firmware::R0301, Firmware::R0400};
// Releases without the ZIF receiver.
inline constexpr FirmwareSet kNoZifReceiver = {Firmware::R0100, Firmware::R0200};
}  // namespace firmware_set

// Which names a conversation sets from an identity record.
enum class FirmwareList {
  Identify,            // identify conversation before a read
  IdentifyForProgram,  // identify conversation before programming (adds R0105)
  Newer,               // newer conversation's own identity record
};

class FirmwareFlags {
 public:
  bool has(Firmware f) const { return bits_.test(static_cast<std::size_t>(f)); }
  void set(Firmware f, bool on = true) { bits_.set(static_cast<std::size_t>(f), on); }
  bool any() const { return bits_.any(); }
  // True when any release of the set is flagged.
  bool hasAny(FirmwareSet set) const;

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

#pragma once
// The code slots of layouts C to H (three bytes each from the map field
// codeSlots) and the source table of layouts D to H.
#include <cstddef>
#include <cstdint>

namespace kpps {

inline constexpr int kCodeSlotCount = 32;

// Byte k of slot n (1-based) relative to Field::codeSlots.
constexpr std::size_t codeSlotByte(int slot, int k) { return 3 * std::size_t(slot - 1) + std::size_t(k); }

// Slots whose third byte carries other settings in bits 0-1.
inline constexpr int kCodingFormatSlot = 6;
inline constexpr int kDataInversionSlot = 7;
inline constexpr int kLostSyncLowSlot = 11;
inline constexpr int kLostSyncHighSlot = 12;
inline constexpr int kDualFrequencySlot = 17;

// Capcode of a slot: bits 2-22 of the 24-bit value. A set bit 23 (bit 7 of
// the first byte) marks the slot blank.
constexpr bool slotIsBlank(std::uint32_t value) { return (value >> 23) & 1U; }
constexpr std::uint32_t slotCapcode(std::uint32_t value) { return (value >> 2) & 0x1FFFFFU; }

// Source table entry of code 1-16, function slot 1-4: two bytes relative to
// Field::sourceTable.
constexpr std::size_t sourceEntry(int code, int slot) { return 2 * std::size_t(4 * (code - 1) + (slot - 1)); }

// Bits of the entry's second byte.
inline constexpr int kSourcePriorityBit = 7;
inline constexpr int kSourceOnOffDutyBit = 6;
inline constexpr int kSourceFixAlertBit = 5;
inline constexpr int kSourceCrescendoBit = 4;
inline constexpr int kSourceInterruptVibBit = 3;
inline constexpr int kHighestAlertPattern = 15;  // higher stored patterns read as 0
inline constexpr int kHighestAlertMode = 5;      // higher stored modes read as 0

}  // namespace kpps

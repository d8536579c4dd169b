/*
 * Maps the five rate command bytes to bit rates and back through one table, falls back to 4800 or
 * 57600 for unknown values, and formats a rate for display.
 */
#include "link/link_codes.h"

#include <array>

namespace kpps {
namespace {

struct RateEntry {
  Byte command;
  unsigned bitRate;
};

constexpr std::array kRates = {
    RateEntry{rate_command::k4800, 4800},   RateEntry{rate_command::k9600, 9600},
    RateEntry{rate_command::k19200, 19200}, RateEntry{rate_command::k38400, 38400},
    RateEntry{rate_command::k57600, 57600},
};

}  // namespace

unsigned bitRateOf(Byte rateCommand) {
  for (const RateEntry& e : kRates)
    if (e.command == rateCommand) return e.bitRate;
  // An unknown byte opens the port at the wake-up rate.
  return 4800;
}

Byte rateCommandFor(unsigned bitRate) {
  for (const RateEntry& e : kRates)
    if (e.bitRate == bitRate) return e.command;
  return rate_command::k57600;
}

std::string rateText(Byte rateCommand) {
  return "(Rate: " + std::to_string(bitRateOf(rateCommand)) + "bps)";
}

bool isRateCommand(Byte value) {
  for (const RateEntry& e : kRates)
    if (e.command == value) return true;
  return false;
}

}  // namespace kpps

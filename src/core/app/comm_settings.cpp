/*
 * Holds the table of persisted communication values and the table of offered bit rates, and
 * converts between the settings store and the in-memory settings. readCommSettings first writes
 * the default of each value the store lacks, so every read after that can dereference its
 * optional. writeCommSettings writes every value back, with the password scrambled.
 * configurationFrom turns read settings into the running configuration: it adds the rate command
 * byte and replaces an empty work folder with the executable's folder.
 */
#include "app/comm_settings.h"

#include <array>
#include <stdexcept>

#include "common/password_scrambler.h"

namespace kpps {

namespace {

// Each row gives the stored name, whether the value is an integer, and a default of that kind; the
// other default field is unused. Rows are found by id, so their order only sets the order of the
// first writes.
constexpr std::array<PersistedValueInfo, 8> kPersistedValues{{
    {PersistedValue::Port, "Port", false, "COM1", 0},
    {PersistedValue::BaudRate, "BaudRate", true, "", 4800},
    {PersistedValue::Parity, "Parity", true, "", 0},
    {PersistedValue::DataSize, "DataSize", true, "", 3},
    {PersistedValue::StopBits, "StopBits", true, "", 0},
    {PersistedValue::SoftwarePassword, "Software Password", false, "", 0},
    {PersistedValue::WorkFilesPath, "WorkFiles Path", false, "", 0},
    // 1: the program waits out the pager's whole store time after a block
    // instead of going on once the pager says it is done.
    {PersistedValue::FullStorageWait, "Full Storage Wait", true, "", 0},
}};

// This order is the setup dialog's list order: item 0 is 57600 and the last item is 4800, which
// bitRateItemFor and bitRateOfItem fall back on.
constexpr std::array<BitRateChoice, 5> kBitRateChoices{{
    {57600, 0xA8},
    {38400, 0xA6},
    {19200, 0xA4},
    {9600, 0xA2},
    {4800, 0xAA},
}};

std::string_view nameOf(PersistedValue id) { return persistedValueInfo(id).name; }

}  // namespace

std::span<const PersistedValueInfo> persistedValues() { return kPersistedValues; }
std::span<const BitRateChoice> bitRateChoices() { return kBitRateChoices; }

const PersistedValueInfo& persistedValueInfo(PersistedValue id) {
  for (const auto& info : kPersistedValues)
    if (info.id == id) return info;
  // Reached only for an id that has no row in kPersistedValues.
  throw std::logic_error("unknown persisted value");
}

CommSettings readCommSettings(PersistedSettingsStore& store, int bitRateForNewKey) {
  // Taken before any value is written, so it describes the store as it was found.
  const bool newKey = !store.keyExists();
  for (const auto& info : kPersistedValues) {
    if (info.isInteger) {
      // An integer that reads back is kept, even when it is 0. Only a missing or unreadable value
      // is replaced.
      if (store.getInteger(info.name)) continue;
      const bool rate = info.id == PersistedValue::BaudRate;
      // Only BaudRate on a store without the key takes the caller's rate. For example, openSetup
      // passes 57600, so a first open stores 57600, while an existing key that lacks only BaudRate
      // gets the table's 4800.
      store.setInteger(info.name, rate && newKey ? bitRateForNewKey : info.defaultNumber);
    } else if (!store.getString(info.name)) {
      store.setString(info.name, info.defaultText);
    }
  }
  // Every value is there now.
  CommSettings s;
  s.port = *store.getString(nameOf(PersistedValue::Port));
  s.bitRate = *store.getInteger(nameOf(PersistedValue::BaudRate));
  s.parityCode = *store.getInteger(nameOf(PersistedValue::Parity));
  s.dataSizeCode = *store.getInteger(nameOf(PersistedValue::DataSize));
  s.stopBitsCode = *store.getInteger(nameOf(PersistedValue::StopBits));
  s.softwarePassword = unscramblePassword(*store.getString(nameOf(PersistedValue::SoftwarePassword)));
  s.workFilesPath = *store.getString(nameOf(PersistedValue::WorkFilesPath));
  // Any nonzero stored number counts as on.
  s.fullStorageWait = *store.getInteger(nameOf(PersistedValue::FullStorageWait)) != 0;
  return s;
}

void writeCommSettings(PersistedSettingsStore& store, const CommSettings& s) {
  store.setString(nameOf(PersistedValue::Port), s.port);
  store.setInteger(nameOf(PersistedValue::Parity), s.parityCode);
  store.setInteger(nameOf(PersistedValue::DataSize), s.dataSizeCode);
  store.setInteger(nameOf(PersistedValue::StopBits), s.stopBitsCode);
  store.setInteger(nameOf(PersistedValue::BaudRate), s.bitRate);
  store.setString(nameOf(PersistedValue::SoftwarePassword), scramblePassword(s.softwarePassword));
  store.setInteger(nameOf(PersistedValue::FullStorageWait), s.fullStorageWait ? 1 : 0);
  store.setString(nameOf(PersistedValue::WorkFilesPath), s.workFilesPath);
}

Byte configuredRateCommandFor(int bitRate) {
  for (const auto& choice : kBitRateChoices)
    if (choice.bitRate == bitRate) return choice.rateCommand;
  // A rate that is not offered, such as 115200, gets the first row's command, the one for 57600.
  return kBitRateChoices.front().rateCommand;
}

std::string workFolderOrDefault(std::string_view path, std::string_view executableFolder) {
  return std::string(path.empty() ? executableFolder : path);
}

CommConfiguration configurationFrom(const CommSettings& s, std::string_view executableFolder) {
  CommConfiguration c;
  c.portName = s.port;
  c.bitRate = s.bitRate;
  c.parityCode = s.parityCode;
  c.dataSizeCode = s.dataSizeCode;
  c.stopBitsCode = s.stopBitsCode;
  // The rate command is never stored; here it is derived from the stored bit rate.
  c.configuredRateCommand = configuredRateCommandFor(s.bitRate);
  c.workFilesFolder = workFolderOrDefault(s.workFilesPath, executableFolder);
  c.fullStorageWait = s.fullStorageWait;
  return c;
}

}  // namespace kpps

#pragma once
// The communication settings that persist between runs: the serial port and
// its line settings, the work files folder and the optional software
// password. They are read at start-up (missing values are first written with
// their defaults) and after each change in the setup dialog.
#include <span>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "app/persisted_settings_store.h"

namespace kpps {

// The name of the key that holds the values (one name; the slashes of the
// release date are part of it, they do not make sub-keys).
inline constexpr std::string_view kSettingsKeyName =
    "Software\\Malvoria\\Kestra Series (POCSAG)\\PPS\\R081200 - 2021/05/14";

enum class PersistedValue {
  Port,
  BaudRate,
  Parity,
  DataSize,
  StopBits,
  SoftwarePassword,
  WorkFilesPath,
  FullStorageWait,
};

struct PersistedValueInfo {
  PersistedValue id;
  std::string_view name;
  bool isInteger;
  std::string_view defaultText;  // string values
  int defaultNumber;             // integer values
};

// Every persisted value with its name and default, in the order they are
// written on a first start.
std::span<const PersistedValueInfo> persistedValues();
const PersistedValueInfo& persistedValueInfo(PersistedValue id);

// The bit rate written when the setup dialog finds no key at all.
inline constexpr int kSetupFirstUseBitRate = 57600;

// The persisted values, decoded: the software password is plain text.
struct CommSettings {
  std::string port;
  int bitRate = 0;
  int parityCode = 0;    // 0 none, 1 odd, 2 even
  int dataSizeCode = 0;  // data bits minus 5
  int stopBitsCode = 0;  // 0 one, 1 two
  std::string softwarePassword;  // empty: no password
  std::string workFilesPath;     // empty: the executable's folder
  bool fullStorageWait = false;  // wait the whole store time after programming

  friend bool operator==(const CommSettings&, const CommSettings&) = default;
};

// Reads every value, first writing the default of each one that is missing
// (or unreadable). On a store without the key the bit rate written is
// `bitRateForNewKey`.
CommSettings readCommSettings(PersistedSettingsStore& store,
                              int bitRateForNewKey = persistedValueInfo(PersistedValue::BaudRate).defaultNumber);

// Writes every value; the software password is stored scrambled.
void writeCommSettings(PersistedSettingsStore& store, const CommSettings& settings);

// The bit rates the setup dialog offers, in list order, each with the rate
// command byte that announces it to rate-switch pagers.
struct BitRateChoice {
  int bitRate;
  Byte rateCommand;
};
std::span<const BitRateChoice> bitRateChoices();

// The rate command of a configured bit rate; 0xA8 (57600) for a rate that is
// not offered.
Byte configuredRateCommandFor(int bitRate);

// What the main window keeps in memory while it runs and copies into the
// serial port object.
struct CommConfiguration {
  std::string portName;  // as stored, with the device path prefix for long names
  int bitRate = 0;
  int parityCode = 0;
  int dataSizeCode = 0;
  int stopBitsCode = 0;
  Byte configuredRateCommand = 0;
  std::string workFilesFolder;  // never empty
  bool fullStorageWait = false;

  friend bool operator==(const CommConfiguration&, const CommConfiguration&) = default;
};

CommConfiguration configurationFrom(const CommSettings& settings, std::string_view executableFolder);

// The work files folder: the stored one, or the executable's folder when empty.
std::string workFolderOrDefault(std::string_view path, std::string_view executableFolder);

}  // namespace kpps

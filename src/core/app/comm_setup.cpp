/*
 * Maps between the setup dialog's list items and the stored settings, and between port names as
 * shown and as stored. openSetup reads the store, creating missing values (57600 on a new key),
 * and turns the stored codes into list indexes. applySetup turns the indexes back into codes,
 * writes them, and rebuilds the running configuration from what it reads back. selectSetupDefaults
 * changes only the controls and the live rate command; it writes nothing to the store.
 */
#include "app/comm_setup.h"

namespace kpps {

namespace {

// The item for a stored code, or the default's item when the code is off the list.
int itemOfCode(int code, std::size_t itemCount, PersistedValue value) {
  // Parity, data size and stop bit codes are list indexes, so a code in range is its own item. For
  // example, data size code 3 is item 3, "8"; a stored 7 falls back to the table default, 3.
  if (code >= 0 && static_cast<std::size_t>(code) < itemCount) return code;
  return persistedValueInfo(value).defaultNumber;
}

}  // namespace

int bitRateItemFor(int bitRate) {
  const auto choices = bitRateChoices();
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].bitRate == bitRate) return static_cast<int>(i);
  // A rate missing from the list selects the last item, which is 4800 in the current table.
  return static_cast<int>(choices.size()) - 1;
}

int bitRateOfItem(int item) {
  const auto choices = bitRateChoices();
  if (item < 0 || static_cast<std::size_t>(item) >= choices.size()) return choices.back().bitRate;
  return choices[static_cast<std::size_t>(item)].bitRate;
}

std::string withDevicePath(std::string_view portName) {
  // Names shorter than five characters, such as COM1, are stored bare. "COM12" gains the prefix,
  // and "/dev/ttyUSB0" is kept as it is because it starts with a slash.
  if (portName.size() < 5 || portName.starts_with(kDevicePathPrefix) || portName.starts_with('/'))
    return std::string(portName);
  return std::string(kDevicePathPrefix) + std::string(portName);
}

std::string withoutDevicePath(std::string_view portName) {
  // Only a leading prefix is removed, so a name stored without one comes back unchanged.
  if (portName.starts_with(kDevicePathPrefix)) portName.remove_prefix(kDevicePathPrefix.size());
  return std::string(portName);
}

std::string portNameOfEntry(std::string_view entry) {
  const auto open = entry.rfind('(');
  if (!entry.ends_with(')') || open == std::string_view::npos) return std::string(entry);
  // Takes the text between the last '(' and the final ')'. For "A (B)", open is 2 and the size is
  // 5, giving substr(3, 1) = "B"; "x()" gives an empty name.
  return std::string(entry.substr(open + 1, entry.size() - open - 2));
}

std::optional<std::size_t> entryForPort(std::span<const std::string> entries, std::string_view portName) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (portNameOfEntry(entries[i]) == portName) return i;
  return std::nullopt;
}

SetupChoices openSetup(PersistedSettingsStore& store, const CommConfiguration& live,
                       std::string_view executableFolder) {
  // Passes the first-use rate, so a dialog opened on a store without the key stores 57600 rather
  // than the table default.
  const CommSettings s = readCommSettings(store, kSetupFirstUseBitRate);
  SetupChoices c;
  // The port is taken from live, not from the store, and is shown without the prefix that
  // withDevicePath may have added.
  c.portName = withoutDevicePath(live.portName);
  c.bitRateItem = bitRateItemFor(s.bitRate);
  c.parityItem = itemOfCode(s.parityCode, kParityItems.size(), PersistedValue::Parity);
  c.dataBitsItem = itemOfCode(s.dataSizeCode, kDataBitsItems.size(), PersistedValue::DataSize);
  c.stopBitsItem = itemOfCode(s.stopBitsCode, kStopBitsItems.size(), PersistedValue::StopBits);
  c.softwarePassword = s.softwarePassword;
  c.archPath = workFolderOrDefault(s.workFilesPath, executableFolder);
  c.fullStorageWait = s.fullStorageWait;
  return c;
}

void selectSetupDefaults(SetupChoices& choices, CommConfiguration& live) {
  choices.bitRateItem = 0;
  choices.parityItem = 0;                                       // None
  choices.dataBitsItem = static_cast<int>(kDataBitsItems.size()) - 1;  // 8
  choices.stopBitsItem = 0;                                     // 1
  choices.fullStorageWait = false;
  live.configuredRateCommand = bitRateChoices().front().rateCommand;
}

void applySetup(PersistedSettingsStore& store, const SetupChoices& choices, CommConfiguration& live,
                std::string_view executableFolder) {
  CommSettings s;
  s.port = withDevicePath(choices.portName);
  s.parityCode = choices.parityItem;
  s.dataSizeCode = choices.dataBitsItem;
  s.stopBitsCode = choices.stopBitsItem;
  // An item outside the list stores 4800 instead of failing.
  s.bitRate = bitRateOfItem(choices.bitRateItem);
  s.softwarePassword = choices.softwarePassword;
  // An emptied folder field stores the executable's folder, so the stored path is not left empty
  // by Apply.
  s.workFilesPath = workFolderOrDefault(choices.archPath, executableFolder);
  s.fullStorageWait = choices.fullStorageWait;
  writeCommSettings(store, s);
  // live is rebuilt from a fresh read of the store, so it holds what was actually stored: the
  // password decoded and the rate command derived from the stored rate.
  live = configurationFrom(readCommSettings(store), executableFolder);
}

}  // namespace kpps

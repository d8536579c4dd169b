#pragma once
// The rules of the communication setup dialog, apart from its widgets: what
// the dialog shows when it opens, what Default selects, what Apply writes and
// how a port list entry names its port.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/comm_settings.h"

namespace kpps {

// List items of the dialog's combo boxes (the bit rates are bitRateChoices()).
inline constexpr std::array<std::string_view, 3> kParityItems{"None", "Odd", "Even"};
inline constexpr std::array<std::string_view, 4> kDataBitsItems{"5", "6", "7", "8"};
inline constexpr std::array<std::string_view, 2> kStopBitsItems{"1", "2"};

// The bit rate list item for a rate; the last item (4800) for a rate not offered.
int bitRateItemFor(int bitRate);
// The rate of a bit rate item; 4800 for an item outside the list.
int bitRateOfItem(int item);

// Windows device path prefix for port names of five characters or more
// (COM10 and up can only be opened through it).
inline constexpr std::string_view kDevicePathPrefix = "\\\\.\\";

// The name to store for a chosen port: the device path prefix is added to
// names of five characters or more, unless the name already carries it or is
// an absolute path such as /dev/ttyUSB0 or a pseudo-terminal.
std::string withDevicePath(std::string_view portName);
std::string withoutDevicePath(std::string_view portName);

// The port named by a port list entry: the text in the entry's closing
// parentheses ("USB Serial Port (COM3)" -> "COM3", "ttyS0 (/dev/ttyS0)" ->
// "/dev/ttyS0"), or the whole entry when it does not end in one.
std::string portNameOfEntry(std::string_view entry);

// The first entry that names `portName`, if any.
std::optional<std::size_t> entryForPort(std::span<const std::string> entries, std::string_view portName);

// What the dialog's controls hold.
struct SetupChoices {
  std::string portName;  // the chosen port, without the device path prefix
  int bitRateItem = 0;
  int parityItem = 0;
  int dataBitsItem = 0;
  int stopBitsItem = 0;
  std::string softwarePassword;  // plain text
  std::string archPath;          // work files folder
  bool fullStorageWait = false;

  friend bool operator==(const SetupChoices&, const SetupChoices&) = default;
};

// Opening: reads the key (creating a missing key with the bit rate 57600),
// selects the items by the stored codes and takes the current port from the
// running configuration. A stored code outside its list selects the item of
// the default instead of no item at all.
SetupChoices openSetup(PersistedSettingsStore& store, const CommConfiguration& live,
                       std::string_view executableFolder);

// Default: 57600, no parity, 8 data bits, 1 stop bit, no full storage wait.
// The rate command takes effect at once, even when the dialog is then
// cancelled.
void selectSetupDefaults(SetupChoices& choices, CommConfiguration& live);

// Apply: writes every value, reads them back and reconfigures `live`. The
// caller then closes the serial port and copies `live` into it.
void applySetup(PersistedSettingsStore& store, const SetupChoices& choices, CommConfiguration& live,
                std::string_view executableFolder);

}  // namespace kpps

#pragma once
// The port list of the setup dialog: one entry per serial device the system
// reports, "<description> (<device path>)", so that the port is the text in
// the closing parentheses as in "USB Serial Port (COM3)".
#include <QStringList>

namespace kpps {

QStringList systemSerialPortEntries();

}  // namespace kpps

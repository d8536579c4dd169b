/*
 * Lists the system's serial ports as "name (device path)" entries, using the port name for any
 * port that reports no description.
 */
#include "dialogs/serial_port_entries.h"

#include <QSerialPortInfo>

namespace kpps {

QStringList systemSerialPortEntries() {
  QStringList entries;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    const QString name = port.description().isEmpty() ? port.portName() : port.description();
    entries << QString("%1 (%2)").arg(name, port.systemLocation());
  }
  return entries;
}

}  // namespace kpps

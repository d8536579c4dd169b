#pragma once
// The command line of the desktop application:
//   kestra-pps [--port DEVICE] [FILE.cp]
#include <QString>
#include <QStringList>

namespace kpps {

struct AppOptions {
  QString codeplugFile;  // opened at start as Load Codeplug opens a file
  QString port;          // serial device of the programming fixture; empty: the persisted port
};

// Parses the arguments (the program name first); prints the usage and
// exits on --help, --version and errors.
AppOptions parseAppOptions(const QStringList& arguments);

}  // namespace kpps

#pragma once
// The command line of the desktop application:
//   kestra-pps [--port DEVICE] [--engineer] [FILE.cp]
//   kestra-pps --report FILE.cp -o OUT.pdf
#include <QString>
#include <QStringList>

namespace kpps {

struct AppOptions {
  QString codeplugFile;  // opened at start as Load Codeplug opens a file
  QString port;          // serial device of the programming fixture; empty: the persisted port
  bool engineer = false;  // the engineer tools are offered in the Tools menu
  QString reportFile;    // the codeplug whose printed report is written instead of opening the window
  QString reportOutput;  // the PDF the report goes to
};

// Parses the arguments (the program name first); prints the usage and
// exits on --help, --version and errors.
AppOptions parseAppOptions(const QStringList& arguments);

}  // namespace kpps

#include "app_options.h"

#include <QCommandLineParser>

namespace kpps {

AppOptions parseAppOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Programming software for Kestra Series POCSAG pagers.\n"
      "The settings file named by KPPS_SETTINGS_FILE replaces the user's settings.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption port(
      "port", "Serial device of the programming fixture for this run; the port set up in the program stays.",
      "DEVICE");
  parser.addOption(port);
  parser.addPositionalArgument("file", "Codeplug file (.cp) to open.", "[FILE.cp]");
  parser.process(arguments);

  AppOptions options;
  options.port = parser.value(port);
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) options.codeplugFile = files.constFirst();
  return options;
}

}  // namespace kpps

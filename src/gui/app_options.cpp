/*
 * Turns the argument list into AppOptions. A QCommandLineParser is given the help, version, port,
 * engineer, report and output options and one optional file argument, and it handles help, version
 * and usage errors itself. The values it reads are copied into the struct, and the report and
 * output options are then checked to come as a pair.
 */
#include "app_options.h"

#include <cstdio>
#include <cstdlib>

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
  const QCommandLineOption engineer("engineer", "Offer the engineer tools (Tools > Engineer Tools...).");
  parser.addOption(engineer);
  const QCommandLineOption report(
      "report", "Write the printed report of the codeplug file FILE.cp to the PDF named by -o, without a window.",
      "FILE.cp");
  parser.addOption(report);
  const QCommandLineOption output(QStringList{"o", "output"}, "The PDF file --report writes.", "OUT.pdf");
  parser.addOption(output);
  parser.addPositionalArgument("file", "Codeplug file (.cp) to open.", "[FILE.cp]");
  // process() prints and exits on --help, --version, an unknown option or an option missing its
  // value, so the code below runs only on a valid command line.
  parser.process(arguments);

  AppOptions options;
  // An option that was not given yields an empty string, so an empty port or report file means
  // none was given.
  options.port = parser.value(port);
  const QStringList files = parser.positionalArguments();
  // Only the first positional argument is kept, and any further ones are ignored.
  if (!files.isEmpty()) options.codeplugFile = files.constFirst();
  options.engineer = parser.isSet(engineer);
  options.reportFile = parser.value(report);
  options.reportOutput = parser.value(output);
  // Exactly one of the two given ends the program with status 2. For example, "--report a.cp"
  // alone exits here.
  if (parser.isSet(report) != parser.isSet(output)) {
    std::fputs("kestra-pps: --report and -o go together: kestra-pps --report FILE.cp -o OUT.pdf\n", stderr);
    std::exit(2);
  }
  return options;
}

}  // namespace kpps

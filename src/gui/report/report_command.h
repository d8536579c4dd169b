#pragma once
// kestra-pps --report FILE.cp -o OUT.pdf: the printed report of a codeplug
// file written as a PDF, without showing a window.
#include <QString>

namespace kpps {

// Loads the codeplug as Load Codeplug does, lays out its editor pages off
// screen and writes their report to `output`. 0 on success; 1 when the
// file is refused or the PDF cannot be written (the reason is on standard
// error).
int runReportCommand(const QString& codeplugFile, const QString& output);

// A run that only writes a report needs no display: true when the arguments
// ask for one.
bool argumentsAskForReport(int argc, char** argv);

}  // namespace kpps

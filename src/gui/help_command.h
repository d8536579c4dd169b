#pragma once
// The help file: "MALDUNE.chm" beside the executable, opened with the
// desktop's viewer.
#include <QString>

namespace kpps {

class Dialogs;

// Help contexts of the callers; the file always opens at its start.
constexpr int kHelpContextHome = 994;
constexpr int kHelpContextSetup = 995;

QString helpFilePath();

// Opens the help file, or says that it is missing.
void openHelp(Dialogs& dialogs, int context);

}  // namespace kpps

#pragma once
// The help file: "MALDUNE.chm" beside the executable, opened with the
// desktop's viewer.
#include <QString>

namespace kpps {

class Dialogs;

// Help context of the home page (editor pages pass the field number of the
// focused control); the file always opens at its start.
constexpr int kHelpContextHome = 994;

QString helpFilePath();

// Opens the help file, or says that it is missing.
void openHelp(Dialogs& dialogs, int context);

}  // namespace kpps

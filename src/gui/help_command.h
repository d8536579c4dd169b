#pragma once
// The user manual, "manual.html": beside the executable in a build, in the
// installed share folder otherwise; opened in the desktop's browser at the
// section of the help context.
#include <QString>

#include "editor/help_sections.h"

namespace kpps {

class Dialogs;

// Where the manual is, or where it was looked for first when it is missing.
QString helpFilePath();

// Opens the manual at the context's section, or says that it is missing.
void openHelp(Dialogs& dialogs, int context);

}  // namespace kpps

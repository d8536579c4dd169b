#pragma once
// The codeplug file commands of the main window: choosing the file, the
// checks and questions around it, and the core's load and save.
#include <QString>

#include "common/result_codes.h"

namespace kpps {

struct AppState;
struct Codeplug;
class Dialogs;
class Operator;

struct FileCommandContext {
  AppState& state;
  Codeplug& codeplug;
  Operator& op;
  Dialogs& dialogs;
};

// Result 1 when the codeplug at `path` is in the editor; anything else
// leaves the editor as it was (every failure has been shown).
struct FileResult {
  int result = Result::Stopped;  // nothing done until a flow says otherwise
  QString path;
};

// Asks for a codeplug file and loads it.
FileResult chooseAndLoadCodeplug(const FileCommandContext& context);

// Loads the codeplug at `path`, or says that it does not exist.
FileResult loadCodeplugFile(const FileCommandContext& context, const QString& path);

// Asks where to save, checks the disk and an existing file, saves and
// reports the saved path. While a converter target is selected the saved
// codeplug is the converted one, and the editor then holds it.
FileResult chooseAndSaveCodeplug(const FileCommandContext& context);

}  // namespace kpps

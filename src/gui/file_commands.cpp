/*
 * Runs the main window's codeplug load and save flows: a file dialog, checks and questions, then
 * the core's load or save. Each flow returns a FileResult with the result code and path; a
 * cancelled file dialog gives the default result, Stopped with an empty path. Failures are shown
 * to the operator before the flow returns.
 */
#include "file_commands.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFileInfo>

#include "app_state.h"
#include "common/text_file.h"
#include "files/codeplug_file.h"
#include "files/backup_folder.h"
#include "convert/codeplug_loading.h"
#include "convert/converting_save.h"
#include "dialogs.h"
#include "window_messages.h"

namespace kpps {
namespace {

// A codeplug file takes a few kilobytes; refuse to start a save with less.
constexpr std::uintmax_t kMinimumFreeKiB = 6;

std::filesystem::path toPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

// Free space is counted in whole KiB of the file's folder: 6143 bytes gives 5 and refuses, 6144
// gives 6 and passes. An error finding the space lets the save go ahead.
bool enoughSpaceFor(const QString& path) {
  std::error_code error;
  const auto space = std::filesystem::space(toPath(QFileInfo(path).absolutePath()), error);
  // When the free space cannot be found out the save itself will tell.
  return error || space.available / 1024 >= kMinimumFreeKiB;
}

// The core leaves a file that cannot be read or written to the caller.
void tellFileFailed(const FileCommandContext& context, const QString& path, bool writing) {
  const std::filesystem::path file = toPath(path);
  // The reason text is found from the file itself, checked for writing or for reading as asked.
  const std::string why = writing ? whyCannotWrite(file) : whyCannotRead(file);
  if (writing)
    context.dialogs.show({"Cannot save file",
                          (path + "\ncannot be written: ").toStdString() + why + ".\nA file already there is unchanged.",
                          MessageIcon::Error});
  else
    context.dialogs.show({"ERROR", (path + "\ncannot be read: ").toStdString() + why + ".", MessageIcon::Error});
}

QString workFolder(const FileCommandContext& context) {
  return QString::fromStdString(context.state.comm.workFilesFolder);
}

}  // namespace

FileResult chooseAndLoadCodeplug(const FileCommandContext& context) {
  // Sequential mode ends here, even when the operator then cancels the dialog.
  context.state.sequentialMode = false;
  const QString path = context.dialogs.openCodeplugPath(workFolder(context));
  if (path.isEmpty()) return {};
  return loadCodeplugFile(context, path);
}

FileResult loadCodeplugFile(const FileCommandContext& context, const QString& path) {
  if (!QFileInfo::exists(path)) {
    context.dialogs.show({"ERROR", (path + "\ndoes not exist.").toStdString(), MessageIcon::Error});
    return {Result::Stopped, path};
  }
  const int result = loadAnyCodeplug(context.codeplug, toPath(path), context.op);
  // Only FileFailed gets its message here; other results return as loadAnyCodeplug gave them.
  if (result == Result::FileFailed) tellFileFailed(context, path, false);
  return {result, path};
}

FileResult chooseAndSaveCodeplug(const FileCommandContext& context) {
  if (context.state.currentCodeplugName.isEmpty()) {
    context.dialogs.show(window_messages::kNothingLoaded);
    return {};
  }
  const QString path = context.dialogs.saveCodeplugPath(workFolder(context));
  if (path.isEmpty()) return {};
  // The space check comes before the replace question, so a full disk is reported without asking.
  if (!enoughSpaceFor(path)) {
    context.dialogs.show({"Cannot save file", "There is not enough space on the disk.\n", MessageIcon::Warning});
    return {Result::Stopped, path};
  }
  if (QFileInfo::exists(path)) {
    const MessageText question{"Save As - Warning",
                               (path + " already exists.\nDo you want to replace it ?\n").toStdString(),
                               MessageIcon::Question};
    // Any answer but Yes stops with the path.
    if (context.dialogs.ask(question, true) != kAnswerYes) return {Result::Stopped, path};
  }
  int result = Result::Ok;
  if (context.state.converterMode == kConverterOff) {
    result = saveCodeplug(context.codeplug, toPath(path), context.op);
  } else {
    // The side files of the conversion go where the backups of each write go.
    const auto sideFiles = backupFolder(executableFolder()).value_or(std::filesystem::path());
    // Without a backup folder the side files get an empty path.
    result = saveConvertedCodeplug(context.codeplug, ConverterMode(context.state.converterMode), toPath(path),
                                   sideFiles, context.op);
  }
  if (result == Result::FileFailed) tellFileFailed(context, path, true);
  // Success is reported only for Result::Ok.
  if (result == Result::Ok)
    context.dialogs.show({"successfully", ("\nThe file was saved as " + path).toStdString(), MessageIcon::Information});
  return {result, path};
}

}  // namespace kpps

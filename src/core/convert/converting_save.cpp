/*
 * Saves the converted form of a codeplug, writing the conversion's backup texts first and then the
 * converted file.
 */
#include "convert/converting_save.h"

#include <string>

#include "files/backup_folder.h"
#include "files/srecord_writer.h"
#include "common/text_file.h"

namespace kpps {

int saveConvertedCodeplug(Codeplug& codeplug, ConverterMode mode, const std::filesystem::path& path,
                          const std::filesystem::path& sideFileFolder, Operator& op) {
  ConversionResult converted = convertToModel(codeplug, mode);
  // The side files are written before the result is checked, so a failed conversion still leaves
  // its backup texts; empty texts are skipped.
  if (!sideFileFolder.empty()) {
    const std::pair<std::string_view, const std::string&> sideFiles[] = {
        {kBackupBeforeWrite, converted.beforeBackup}, {kBackupAfterConversion, converted.afterBackup}};
    for (const auto& [name, text] : sideFiles) {
      if (text.empty()) continue;
      const std::filesystem::path file = sideFileFolder / name;
      if (!replaceFileWith(file, text)) op.showText(kSideFileCaption, "Cannot write " + file.string() + "\n");
    }
  }
  if (converted.result != Result::Ok) {
    op.showMessage(converted.result, converted.args);
    return converted.result;
  }
  if (writeCodeplugFile(*converted.codeplug, path) != Result::Ok) return Result::FileFailed;
  // The editor's codeplug is replaced only after the converted file has been written.
  codeplug = std::move(*converted.codeplug);
  return Result::Ok;
}

}  // namespace kpps

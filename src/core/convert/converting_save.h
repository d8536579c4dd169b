#pragma once
// Save while a converter target is selected: the codeplug converted for the
// target model is written instead of the codeplug itself, and the editor
// goes on with the converted codeplug.
#include <filesystem>

#include "codeplug/codeplug.h"
#include "convert/model_conversion.h"
#include "app/operator.h"

namespace kpps {

// The text shown when a side file of the conversion cannot be written.
inline constexpr const char* kSideFileCaption = "Error Message";

// Converts `codeplug` for `mode` (convertToModel), writes the side files
// "~writeBeforeCP.bak" and "~writeAfterCP.bak" into `sideFileFolder` (a
// failure is shown and the save goes on: the conversion does not read them
// back; an empty folder writes none), then the converted codeplug to
// `path`. 1 when the file is written: `codeplug` is then the converted one.
// Otherwise the shown negative result code, or 0 when the file cannot be
// written; `codeplug` is left as it was.
int saveConvertedCodeplug(Codeplug& codeplug, ConverterMode mode, const std::filesystem::path& path,
                          const std::filesystem::path& sideFileFolder, Operator& op);

}  // namespace kpps

#pragma once
// Codeplug files (".cp", S-record text) and the backups written around
// programming: the writer, the quick test, the strict and lenient readers,
// the record-filling writer, and the load, save and backup flows.
#include <filesystem>
#include <string>

#include "codeplug/codeplug.h"
#include "link/operator.h"

namespace kpps {

// Result of the load and save flows: 1 success, 0 failure, or a negative
// result code that has already been shown to the operator.
int loadCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op);
int saveCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op);

// Writes the backup file `name` ("~writeBeforeCP.bak", ...) into `folder`.
// Failures are silent: programming goes on.
void writeBackup(Codeplug& codeplug, const std::filesystem::path& folder, const std::string& name);

}  // namespace kpps

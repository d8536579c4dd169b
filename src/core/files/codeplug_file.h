#pragma once
// Codeplug files (".cp", S-record text) and the backups written around
// programming: the load, save and backup flows. The pieces they use live in
// srecord_writer.h, srecord_reader.h, record_filler.h and backup_folder.h.
//
// Every flow works on a copy of the codeplug and commits it only when it
// succeeds: a rejected file, a failed decode or a failed write leaves the
// image and the store exactly as they were.
#include <filesystem>
#include <string>

#include "codec/codec.h"
#include "codeplug/codeplug.h"
#include "app/operator.h"
#include "common/result_codes.h"

namespace kpps {

// Result of the load and save flows: Result::Ok, Result::FileFailed with
// nothing shown (the file cannot be read or written), or a result code that
// has already been shown to the operator. The decoder and encoder are those of
// codec.h; tests hand in their own.
using ImageCodec = int (*)(Codeplug&);
int loadCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec decode = decodeImage);
int saveCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec encode = encodeImage);

// Writes the backup file `name` ("~writeBeforeCP.bak", ...) into `folder`
// (see backupFolder). Failures are silent: programming goes on. The
// codeplug itself is not changed.
void writeBackup(Codeplug& codeplug, const std::filesystem::path& folder, const std::string& name);

// Whether "~writeBeforeCP.bak" is written before programming a pager of the
// type (outside service mode) and before a save with codeplug conversion.
bool writesBackupBeforeProgramming(int pagerType);

// Only the newer layouts (D to H) are loaded from files.
bool loadsFromFile(int pagerType);

}  // namespace kpps

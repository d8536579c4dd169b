/*
 * Carries out the load, save and backup flows for codeplug files. Loading reads the text, parses
 * it strictly and accepts only the newer layouts. It then builds a copy from the file data, the
 * type's defaults, the file's settings again and the pager type, and decodes it, clearing blank
 * prompts before commit. Saving runs the stored-value and frequency checks, encodes a copy and
 * writes it. A backup repeats the frequency check, encodes only some types first and drops any
 * failure without a message.
 */
#include "files/codeplug_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "codeplug/pager_types.h"
#include "checks/save_checks.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "common/text_file.h"
#include "defaults/defaults.h"
#include "settings/value_check.h"

namespace kpps {
namespace {

bool endsWithPrompt(std::string_view name) {
  constexpr std::string_view kSuffix = "prompt";
  if (name.size() < kSuffix.size()) return false;
  // Only the name's character is lowered, so "ModePrompt" and "modePROMPT" both match the
  // lowercase suffix.
  return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A prompt of one blank is stored as an empty prompt.
void clearBlankPrompts(SettingsStore& store) {
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const auto s = static_cast<Setting>(i);
    const SettingInfo& info = settingInfo(s);
    // Only text settings whose names end in "prompt" are touched, and only a single blank; two
    // blanks stay as they are.
    if (info.kind == SettingKind::Text && endsWithPrompt(info.name) && store.text(s) == " ")
      store.setText(s, "");
  }
}

int fail(Operator& op, int code, const MessageArgs& args = {}) {
  op.showMessage(code, args);
  return code;
}

}  // namespace

bool loadsFromFile(int pagerType) { return hasNewerLayout(pagerType); }

bool writesBackupBeforeProgramming(int pagerType) {
  return !inTypeSet(pagerType, kNoBackupBeforeProgramming);
}

int loadCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec decode) {
  const auto text = readTextFile(path);
  if (!text) return Result::FileFailed;

  MessageArgs refused;
  const auto contents = readCodeplugText(*text, &refused.reason);
  if (!contents) return fail(op, Result::InvalidArchive, refused);
  const int type = contents->pagerType;
  if (!loadsFromFile(type)) {
    refused.reason = "pager type " + std::to_string(type) + " is not loaded from files";
    return fail(op, Result::InvalidArchive, refused);
  }

  Codeplug work = codeplug;
  applyCodeplugFile(work, *contents);
  // The decoder loads the field offset map for the type. The defaults must
  // not wipe what only the file's header carries, so its settings go back
  // in before decoding.
  loadDefaultSettings(work, type);
  applyFileSettings(work.store, *contents);
  // Set after the defaults so the store's pager type matches the file's data, whatever the
  // defaults held.
  work.store.set(Setting::pagerType, type);
  const int decoded = decode(work);
  if (decoded != Result::Ok) {
    MessageArgs args;
    args.versionText = CodeplugVersion::of(work.image).text();
    // A negative decoder result is shown as it is; a positive non-Ok result is shown as
    // InvalidArchive.
    return fail(op, decoded < 0 ? decoded : Result::InvalidArchive, args);
  }
  clearBlankPrompts(work.store);
  codeplug = std::move(work);
  return Result::Ok;
}

int saveCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec encode) {
  // A stored-value problem is shown as text rather than a result code and reported as Stopped.
  if (const auto problem = checkStoredValues(codeplug.store)) {
    op.showText("Error Message", *problem);
    return Result::Stopped;
  }
  MessageArgs args;
  const int checked = checkFrequencyBeforeSave(codeplug, args);
  if (checked != Result::Ok) return fail(op, checked, args);

  Codeplug work = codeplug;
  const int encoded = encode(work);
  // Only a negative encoder result stops the save; any other value goes on to the write.
  if (encoded < 0) return fail(op, encoded);
  // A failed write leaves the caller's codeplug as it was, since only the copy was encoded.
  if (writeCodeplugFile(work, path) != Result::Ok) return Result::FileFailed;
  codeplug = std::move(work);
  return Result::Ok;
}

void writeBackup(Codeplug& codeplug, const std::filesystem::path& folder, const std::string& name) {
  MessageArgs args;
  if (checkFrequencyBeforeSave(codeplug, args) != Result::Ok) return;
  Codeplug work = codeplug;
  // Types outside kEncodedForBackup are written with the image as it stands; a negative encode
  // skips the backup, and the write's own result is ignored.
  if (inTypeSet(work.image.pagerType(), kEncodedForBackup) && encodeImage(work) < 0) return;
  writeCodeplugFile(work, folder / name);
}

}  // namespace kpps

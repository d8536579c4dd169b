#include "files/codeplug_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "checks/save_checks.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "common/text_file.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

// Types encoded (layouts A to C) before their backup is written; the image
// of every other type is written as it is.
constexpr int kEncodedForBackup[] = {48, 49, 50, 54, 58, 112, 113, 116, 117, 120};

// Types that get no "~writeBeforeCP.bak" before programming.
constexpr int kNoBackupBeforeProgramming[] = {145, 147, 149, 151, 152, 177, 178, 179, 180};

template <typename Range>
bool contains(const Range& types, int type) {
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

bool endsWithPrompt(std::string_view name) {
  constexpr std::string_view kSuffix = "prompt";
  if (name.size() < kSuffix.size()) return false;
  return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A prompt of one blank is stored as an empty prompt.
void clearBlankPrompts(SettingsStore& store) {
  for (std::size_t i = 0; i < settingCount(); ++i) {
    const auto s = static_cast<Setting>(i);
    const SettingInfo& info = settingInfo(s);
    if (info.kind == SettingKind::Text && endsWithPrompt(info.name) && store.text(s) == " ")
      store.setText(s, "");
  }
}

int fail(Operator& op, int code, const MessageArgs& args = {}) {
  op.showMessage(code, args);
  return code;
}

}  // namespace

bool loadsFromFile(int pagerType) {
  const auto layout = layoutOf(pagerType);
  return layout && *layout >= Layout::D;
}

bool writesBackupBeforeProgramming(int pagerType) {
  return !contains(kNoBackupBeforeProgramming, pagerType);
}

int loadCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec decode) {
  const auto text = readTextFile(path);
  if (!text) return 0;

  const auto contents = isCodeplugFile(*text) ? parseCodeplugFile(*text) : std::nullopt;
  if (!contents) return fail(op, kErrorInvalidArchive);
  const int type = contents->pagerType;
  if (!loadsFromFile(type)) return fail(op, kErrorInvalidArchive);

  Codeplug work = codeplug;
  applyCodeplugFile(work, *contents);
  // The decoder loads the field offset map for the type. The defaults must
  // not wipe what only the file's header carries, so its settings go back
  // in before decoding.
  loadDefaultSettings(work, type);
  applyFileSettings(work.store, *contents);
  work.store.set(Setting::pagerType, type);
  const int decoded = decode(work);
  if (decoded != 0) {
    MessageArgs args;
    args.versionText = CodeplugVersion::of(work.image).text();
    return fail(op, decoded < 0 ? decoded : kErrorInvalidArchive, args);
  }
  clearBlankPrompts(work.store);
  codeplug = std::move(work);
  return 1;
}

int saveCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op,
                 ImageCodec encode) {
  MessageArgs args;
  const int checked = checkFrequencyBeforeSave(codeplug, args);
  if (checked != 1) return fail(op, checked, args);

  Codeplug work = codeplug;
  const int encoded = encode(work);
  if (encoded < 0) return fail(op, encoded);
  if (writeCodeplugFile(work, path) != 1) return 0;
  codeplug = std::move(work);
  return 1;
}

void writeBackup(Codeplug& codeplug, const std::filesystem::path& folder, const std::string& name) {
  MessageArgs args;
  if (checkFrequencyBeforeSave(codeplug, args) != 1) return;
  Codeplug work = codeplug;
  if (contains(kEncodedForBackup, work.image.pagerType()) && encodeImage(work) < 0) return;
  writeCodeplugFile(work, folder / name);
}

}  // namespace kpps

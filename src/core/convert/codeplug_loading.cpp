/*
 * Loads any codeplug file the program knows. It passes the newer layouts to loadCodeplug, and it
 * decodes convertible types or converts legacy images itself on a copy. That copy replaces the
 * caller's codeplug only on success.
 */
#include "convert/codeplug_loading.h"

#include <memory>

#include "codec/codec.h"
#include "files/codeplug_file.h"
#include "files/srecord_reader.h"
#include "common/text_file.h"
#include "convert/legacy_conversion.h"
#include "convert/model_conversion.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

int fail(Operator& op, int code, const MessageArgs& args = {}) {
  op.showMessage(code, args);
  return code;
}

bool isLegacySource(const CodeplugFileContents& contents) {
  // All three must hold: the file fills the legacy image, has a legacy pager type and is exactly
  // the legacy size.
  return contents.intoLegacyImage && inTypeSet(contents.pagerType, kLegacy) &&
         contents.dataBytes == kLegacyImageSize;
}

}  // namespace

int loadAnyCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op) {
  const auto text = readTextFile(path);
  // An unreadable file returns FileFailed without showing a message; every later failure goes
  // through fail, which does show one.
  if (!text) return Result::FileFailed;
  MessageArgs refused;
  const auto contents = readCodeplugText(*text, &refused.reason);
  if (!contents) return fail(op, Result::InvalidArchive, refused);
  const int type = contents->pagerType;
  // loadCodeplug reads the path again itself, so the text parsed here only chooses the route.
  if (loadsFromFile(type)) return loadCodeplug(codeplug, path, op);

  // The work copy means any failure below leaves `codeplug` untouched.
  auto work = std::make_unique<Codeplug>(codeplug);
  if (isConvertibleType(type) && !contents->intoLegacyImage) {
    applyCodeplugFile(*work, *contents);
    loadDefaultSettings(*work, type);
    // File settings come after the type's defaults, so the file's values win.
    applyFileSettings(work->store, *contents);
    work->store.set(Setting::pagerType, type);
    const int decoded = decodeImage(*work);
    if (decoded != Result::Ok) {
      MessageArgs args;
      args.versionText = CodeplugVersion::of(work->image).text();
      // Negative decode codes are shown as they are; any other failure becomes InvalidArchive with
      // the image's version text.
      return fail(op, decoded < 0 ? decoded : Result::InvalidArchive, args);
    }
  } else if (isLegacySource(*contents)) {
    op.showText(kConvertingCaption, kConvertingText);
    applyCodeplugFile(*work, *contents);
    const int converted = convertLegacyImage(*work);
    if (converted != Result::Ok) return fail(op, converted);
  } else {
    refused.reason = "pager type " + std::to_string(type) + " is not loaded from files";
    return fail(op, Result::InvalidArchive, refused);
  }
  codeplug = std::move(*work);
  return Result::Ok;
}

}  // namespace kpps

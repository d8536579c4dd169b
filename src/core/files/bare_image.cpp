/*
 * Loads a headerless image. Codeplug text, a byte 1 without a layout and a size other than that
 * type's image size are refused. Accepted bytes go into a cleared image on a heap copy of the
 * codeplug, the type's defaults are loaded and the image is decoded. The copy replaces the
 * codeplug only after a successful decode.
 */
#include "files/bare_image.h"

#include <memory>
#include <string>

#include "codec/codec.h"
#include "codeplug/pager_types.h"
#include "defaults/defaults.h"
#include "files/srecord_reader.h"

namespace kpps {

int readBareImage(Codeplug& codeplug, std::string_view bytes, MessageArgs& args) {
  auto refuse = [&args](std::string reason) {
    args.reason = std::move(reason);
    return int(Result::InvalidArchive);
  };
  if (isCodeplugFile(bytes)) return refuse("this is a codeplug file (.cp), not a bare image: leave out --raw");
  // Input shorter than two bytes has no byte 1 and is given kNoPagerType in place of a type.
  const int type = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : kNoPagerType;
  if (!layoutOf(type)) return refuse("byte 1 names no pager type");
  if (bytes.size() != imageSizeOf(type))
    return refuse(std::to_string(bytes.size()) + " bytes: the size does not match pager type " + std::to_string(type));

  auto work = std::make_unique<Codeplug>(codeplug);
  // Cleared first so no byte of the previous image is left beside the copied ones.
  work->image.clear();
  for (std::size_t i = 0; i < bytes.size(); ++i) work->image.at(i) = static_cast<Byte>(bytes[i]);
  work->image.setPagerType(type);
  loadDefaultSettings(*work, type);
  if (const int decoded = decodeImage(*work); decoded != Result::Ok) {
    args.versionText = CodeplugVersion::of(work->image).text();
    return decoded;
  }
  codeplug = std::move(*work);
  return Result::Ok;
}

}  // namespace kpps

#pragma once
// Bare codeplug images: the image bytes alone, without a file header; the
// pager type is byte 1. The command-line tool reads them to inspect, edit
// and program the layouts that codeplug files do not carry.
#include <string_view>

#include "app/operator.h"
#include "codeplug/codeplug.h"

namespace kpps {

// Decodes `bytes` over the defaults of its type. The bytes must be exactly
// an image of the pager type that byte 1 names; a codeplug file given as a
// bare image is refused as such. Returns Result::Ok (the codeplug then
// holds the image and its settings), Result::InvalidArchive with the
// reason in args.reason, or the decoder's code with the image's version in
// args.versionText. A refused image leaves the codeplug as it was.
int readBareImage(Codeplug& codeplug, std::string_view bytes, MessageArgs& args);

}  // namespace kpps

#pragma once
// Load Codeplug of the window and of kpps: the newer layouts as the file
// loader reads them, and the codeplugs the conversions start from.
#include <filesystem>

#include "codeplug/codeplug.h"
#include "app/operator.h"

namespace kpps {

// Shown before a legacy codeplug is converted into type 49.
inline constexpr const char* kConvertingCaption = "Error Message";
inline constexpr const char* kConvertingText = "Converting codeplug format.\n";

// Loads the file at `path` into `codeplug`, with the results of loadCodeplug
// (1; 0 when the file cannot be read; a shown negative code). Besides the
// layouts D to H it takes, each read strictly first: a 1024-byte codeplug
// of type 48 or 49 (decoded for the converter), and a 768-byte legacy
// codeplug (types 32 to 35, 204), converted into type 49 after the message
// kConvertingText. Anything else is -30; a failure leaves the codeplug as it was.
int loadAnyCodeplug(Codeplug& codeplug, const std::filesystem::path& path, Operator& op);

}  // namespace kpps

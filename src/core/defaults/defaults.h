#pragma once
// Factory default settings and default prompt texts.
#include "codec/conversion_defaults.h"
#include "codeplug/codeplug.h"
#include "settings/setting_defaults.h"

namespace kpps {

// Sets every setting of the store to its default for the pager type: the
// store is cleared (keeping the pager's memorySizeKB and ideoLanguage), the
// default table is applied, the English default prompts are loaded with both
// loaders (the extended one first, so that the older layouts' built-in texts
// stay marked), and the pager type 35 overrides follow for that type. Sets
// the packed-prompt flag (clear for type 35), marks the synthesiser records
// usable (codeplug.synthValid) and clears the keep-old-bytes flag.
void loadDefaultSettings(Codeplug& codeplug, int pagerType);

}  // namespace kpps

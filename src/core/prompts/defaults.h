#pragma once
// Factory default settings and default prompt texts.
#include "codeplug/codeplug.h"

namespace kpps {

// Sets every setting of the store to its default for the pager type: the
// store is cleared (keeping the pager's memorySizeKB and ideoLanguage), the
// default table is applied, the English default prompts are loaded with both
// loaders (the extended one first, so that the older layouts' built-in texts
// stay marked), and the pager type 35 overrides follow for that type. Sets
// the packed-prompt flag (clear for type 35), marks the synthesiser records
// usable (codeplug.synthValid) and clears the keep-old-bytes flag.
void loadDefaultSettings(Codeplug& codeplug, int pagerType);

// Prompts are either one packed stream (the Latin languages) or stored byte
// for byte; the two flags of the store always say the same.
void setPackedPrompts(SettingsStore& store, bool packed);

// The smaller default set that runs before a type-32 codeplug is encoded for
// another pager type: the fields the type-32 layout lacks.
void loadConversionDefaults(Codeplug& codeplug, int targetType);

}  // namespace kpps

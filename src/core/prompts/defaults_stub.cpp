#include "prompts/defaults.h"

namespace kpps {

// Placeholder until the default tables land.
void loadDefaultSettings(Codeplug& codeplug, int pagerType) {
  codeplug.store.clear();
  codeplug.store.set(Setting::pagerType, pagerType);
}

}  // namespace kpps

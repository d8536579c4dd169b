#include "codeplug/conversion_defaults.h"

namespace kpps {

// Placeholder until the default settings provide the conversion set.
void loadConversionDefaults(Codeplug&, int) {}

}  // namespace kpps

/*
 * Builds the factory codeplug for the configured pager type and copies out its image bytes for the
 * virtual pager.
 */
#include "default_codeplug.h"

#include <memory>

#include "codec/codec.h"
#include "codeplug/field_writer.h"
#include "defaults/defaults.h"
#include "defaults/factory_codeplug.h"

namespace kpps::sim {

int makeDefaultCodeplug(Codeplug& codeplug, const PagerConfig& config) {
  return makeFactoryCodeplug(codeplug, config.pagerType,
                             {config.memorySizeKB, config.password, config.serialNumber});
}

std::vector<Byte> defaultImage(const PagerConfig& config) {
  const auto codeplug = std::make_unique<Codeplug>();
  // Any nonzero result from the encoder gives an empty vector, never a partial image.
  if (makeDefaultCodeplug(*codeplug, config) != 0) return {};
  // Only one block is copied: 4096 bytes for the 4096-byte types, 2048 for the others.
  const auto bytes = codeplug->image.span(0, PagerModel::blockLength(config.pagerType));
  return {bytes.begin(), bytes.end()};
}

}  // namespace kpps::sim

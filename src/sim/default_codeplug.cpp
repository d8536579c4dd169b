#include "default_codeplug.h"

#include <memory>

#include "codec/codec.h"
#include "codeplug/field_writer.h"
#include "defaults/defaults.h"

namespace kpps::sim {

int makeDefaultCodeplug(Codeplug& codeplug, const PagerConfig& config) {
  codeplug.image.clear();
  codeplug.image.setPagerType(config.pagerType);
  codeplug.store.set(Setting::memorySizeKB, config.memorySizeKB);
  loadDefaultSettings(codeplug, config.pagerType);
  codeplug.store.setText(Setting::downloadPassword, config.password);
  const int r = encodeImage(codeplug);
  if (r != 0) return r;
  // The serial number is the factory's: no setting writes it into the image
  // of a programmed pager.
  FieldWriter(codeplug.image, codeplug.offsets).text(Field::serialNumber, config.serialNumber, 10);
  return 0;
}

std::vector<Byte> defaultImage(const PagerConfig& config) {
  const auto codeplug = std::make_unique<Codeplug>();
  if (makeDefaultCodeplug(*codeplug, config) != 0) return {};
  const auto bytes = codeplug->image.span(0, PagerModel::blockLength(config.pagerType));
  return {bytes.begin(), bytes.end()};
}

}  // namespace kpps::sim

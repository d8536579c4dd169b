#include "defaults/factory_codeplug.h"

#include "codec/codec.h"
#include "codeplug/field_writer.h"
#include "defaults/defaults.h"

namespace kpps {

int makeFactoryCodeplug(Codeplug& codeplug, int pagerType, const FactoryIdentity& identity) {
  codeplug.image.clear();
  codeplug.image.setPagerType(pagerType);
  codeplug.store.set(Setting::memorySizeKB, identity.memorySizeKB);
  loadDefaultSettings(codeplug, pagerType);
  if (identity.downloadPassword) codeplug.store.setText(Setting::downloadPassword, *identity.downloadPassword);
  const int r = encodeImage(codeplug);
  if (r != 0) return r;
  // The serial number is the factory's: no setting writes it into the image
  // of a programmed pager.
  FieldWriter(codeplug.image, codeplug.offsets).text(Field::serialNumber, identity.serialNumber, 10);
  return 0;
}

}  // namespace kpps

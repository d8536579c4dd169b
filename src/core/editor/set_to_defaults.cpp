/*
 * Loads the defaults for the image's pager type into a copy, decodes the image over them, and
 * carries across maildrop memory and, where the type does not reread it, the decoder block.
 */
#include "editor/set_to_defaults.h"

#include <array>

#include "codec/codec.h"
#include "codeplug/pager_types.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

// The settings of the decoder parameter block.
constexpr std::array kDecoderParameters = {
#define KPPS_SETTING(name, kind, width, rule) Setting::name,
#include "settings/decoder.def"
#undef KPPS_SETTING
};

bool readsDecoderBlockWithImage(int pagerType) { return inTypeSet(pagerType, kDecoderBlockWithImage); }

void keep(Setting s, const SettingsStore& from, SettingsStore& to) {
  to.set(s, from.get(s));
  to.setText(s, from.text(s));
}

}  // namespace

int restoreDefaultsUnderImage(Codeplug& codeplug) {
  const int type = codeplug.image.pagerType();
  Codeplug work = codeplug;
  loadDefaultSettings(work, type);
  work.store.set(Setting::pagerType, type);
  keep(Setting::maildropMemory, codeplug.store, work.store);
  const int decoded = decodeImage(work);
  // A failed decode returns before the copy replaces the codeplug, so the caller's codeplug keeps
  // every earlier value.
  if (decoded != Result::Ok) return decoded;
  if (!readsDecoderBlockWithImage(type))
    for (Setting s : kDecoderParameters) keep(s, codeplug.store, work.store);
  codeplug = std::move(work);
  return Result::Ok;
}

}  // namespace kpps

#pragma once
// A codeplug ready to encode: a zeroed image of a pager type with the
// current codeplug version, the offset map loaded, and a frequency the
// synthesiser search can reach in band 1 (148.0125 MHz).
#include <string>

#include "codec/codec.h"
#include "codeplug/codeplug.h"
#include "codec/encoders.h"
#include "codec/synth_search.h"

namespace kpps::testing {

struct EncodeFixture {
  Codeplug codeplug;

  explicit EncodeFixture(int type) {
    codeplug.image.setPagerType(type);
    codeplug.image.at(0x001) = Byte(type);
    codeplug.image.at(0x096) = 0x18;
    codeplug.image.at(0x097) = 0xC0;
    codeplug.offsets.load(type);
    codeplug.synthValid = true;
    SettingsStore& s = codeplug.store;
    s.set(Setting::freqBand, 1);
    s.set(Setting::packedPrompts, 1);
    const bool fiveDecimals = type >= 145;
    s.setText(Setting::frequency, fiveDecimals ? "148.01250" : "148.0125");
    s.setText(Setting::frequency2, fiveDecimals ? "149.00000" : "");
    for (int code = 0; code < 16; ++code) s.setText(nthSetting(Setting::code01, code), "       ");
  }

  SettingsStore& store() { return codeplug.store; }
  Byte at(std::size_t offset) const { return codeplug.image.at(offset); }
  int encode() { return encodeImage(codeplug); }

  // A fresh decode of the current image, with the encoder's flags.
  Codeplug decoded() const {
    Codeplug out;
    out.image = codeplug.image;
    out.pagerUnprogrammed = codeplug.pagerUnprogrammed;
    decodeImage(out);
    return out;
  }
};

}  // namespace kpps::testing

/*
 * Computes a receiver's frequency in hertz from the image's synthesiser fields and stores it in
 * the store. Both receivers read the same control, reference and injection-side bytes, and differ
 * only in their N and R words and in the settings they fill. frequencyOf decodes N and R by the
 * reference byte's type, multiplies N by the comparison frequency and adds or subtracts the IF
 * offset. With storeParameters it also fills the receiver's parameter settings.
 */
#include "codec/synth_frequency.h"

#include <cmath>

#include "codec/codec_tables.h"
#include "codeplug/field_reader.h"

namespace kpps {
namespace {

struct Receiver {
  Field nWord, rWord;
  Setting frequency;  // exact frequency in hertz
  Setting firstParameter;  // synthIfOffsetHz or synth2IfOffsetHz; the rest follow in order
};

constexpr Receiver kMain{Field::synthN, Field::synthR, Setting::rxFrequencyHz, Setting::synthIfOffsetHz};
constexpr Receiver kSecond{Field::synthN2, Field::synthR2, Setting::rxFrequency2Hz,
                           Setting::synth2IfOffsetHz};

// Offsets of the parameters after the first one, as in derived.def.
enum Parameter { kIf, kReference, kStep, kSide, kType, kN, kR, kMultiplier, kCorrection };

std::int64_t frequencyOf(Codeplug& codeplug, const Receiver& receiver, FrequencyMode mode,
                         bool storeParameters) {
  const FieldReader in(codeplug.image, codeplug.offsets);
  SettingsStore& store = codeplug.store;
  const Byte control = in.byte(Field::synthControl);
  const std::optional<double> ifOffset = ifOffsetOfCode(bitsOf(control, 5, 3));
  // A zero control byte or an unknown offset code stores and returns 0 and leaves the parameters
  // unchanged.
  if (control == 0 || !ifOffset) {
    store.set(receiver.frequency, 0);
    return 0;
  }
  // The step only goes to the parameters; it does not enter the frequency.
  const double step = kChannelStepHz[bitsOf(control, 3, 2)];
  const int multiplier = int(bitsOf(control, 0, 3)) + 1;

  const Byte reference = in.byte(Field::synthReference);
  const double oscillator = kReferenceHz[bitsOf(reference, 6, 2)];
  const int type = int(bitsOf(reference, 4, 2));

  const std::int64_t nWord = in.bigEndian(receiver.nWord, 0, 3);
  const std::int64_t rWord = in.bigEndian(receiver.rWord, 0, 3);
  std::int64_t n = 0, r = 0;
  switch (type) {
    case 0:
    case 3: n = nWord / 2; r = (rWord / 16) * 8; break;
    case 1: n = nWord / 2; r = (rWord - 0x10001) / 2; break;
    default: n = nWord / 128; r = in.bigEndian(receiver.rWord, 0, 2) * 4; break;
  }
  // With R at 0 the comparison frequency is 0, so f is just plus or minus the offset.
  const double comparison = r == 0 ? 0.0 : multiplier * oscillator / double(r);

  int side = in.bits(Field::injectionSide, 0, 2, 1);
  if (side == 3) side = 0;
  double f = side == 2 ? n * comparison - *ifOffset : n * comparison + *ifOffset;

  // Without bit 1 the synthesiser sits 100 Hz off the channel; move to it.
  if (!bitOf(reference, 1)) {
    // With bit 0 clear, f moves up to the next multiple of 100, for example 123456 by 44 to
    // 123500, and a value already on a multiple moves up a full 100. With bit 0 set, f moves down,
    // for example 123456 to 123400.
    const std::int64_t v = std::int64_t(f) % 100;
    f += bitOf(reference, 0) ? double(-v) : double(100 - v);
  }
  const std::int64_t exact = std::int64_t(f);
  store.set(receiver.frequency, int(exact));

  if (storeParameters) {
    auto put = [&](Parameter p, std::int64_t value) {
      store.set(nthSetting(receiver.firstParameter, p), int(value));
    };
    put(kIf, std::int64_t(*ifOffset));
    put(kReference, std::int64_t(oscillator));
    put(kStep, std::int64_t(step));
    put(kSide, side);
    put(kType, type);
    put(kN, n);
    put(kR, r);
    put(kMultiplier, multiplier);
    put(kCorrection, bitsOf(reference, 0, 2));
    if (&receiver == &kMain) store.set(Setting::PLL_Type, type);
  }
  return mode == FrequencyMode::Rounded ? roundToChannelGrid(f) : exact;
}

}  // namespace

// The grid is 1250 Hz, and a value moves up to the next grid point only from 1000 Hz above the
// last. For example, 152000900 gives 152000000, and 152001000 gives 152001250.
std::int64_t roundToChannelGrid(double hertz) {
  return std::int64_t(std::floor((hertz + 250.0) / 1250.0) * 1250.0);
}

std::int64_t synthFrequency(Codeplug& codeplug, FrequencyMode mode, bool storeParameters) {
  return frequencyOf(codeplug, kMain, mode, storeParameters);
}

std::int64_t synthFrequency2(Codeplug& codeplug, FrequencyMode mode, bool storeParameters) {
  return frequencyOf(codeplug, kSecond, mode, storeParameters);
}

}  // namespace kpps

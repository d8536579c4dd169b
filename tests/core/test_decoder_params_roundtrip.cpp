// Round trip of the decoder parameter block: random valid settings written
// into a random image and read back give the settings, except for the values
// the write and read rules replace, which this test derives on its own.
#include <gtest/gtest.h>

#include <random>

#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoder_timing.h"

namespace kpps {
namespace {

using S = Setting;

struct Variant {
  int pagerType;
  std::size_t slot1, block;
  bool layoutC, layoutD, dualFrequency;
};
constexpr Variant kVariants[] = {
    {113, 0x784, 0x7b4, true, false, false},  {117, 0x784, 0x7b4, true, false, false},
    {145, 0x754, 0x7b4, false, true, false},  {146, 0x754, 0x7b4, false, true, false},
    {147, 0x754, 0x7b4, false, false, true},  {151, 0x754, 0x7b4, false, false, true},
    {152, 0x754, 0x7b4, false, false, true},  {177, 0xf54, 0xfb4, false, false, true},
    {180, 0xf54, 0xfb4, false, false, true},
};

constexpr S kLines[] = {S::rfOffQc,  S::rfOffBs,  S::rfWake1Qc, S::rfWake1Bs,   S::rfWake2Qc,
                        S::rfWake2Bs, S::rfWake3Qc, S::rfWake3Bs, S::rfOffDutyQc, S::rfOffDutyBs};
constexpr S kDurations[] = {S::cpwPreamble_Scan_Bitnum, S::cpwNonSync_Sleep_Bitnum,
                            S::cpwNonSync_Scan_Bitnum,  S::cpwSC_1st_Lost_Sleep_Bitnum,
                            S::cpwSrch_SC_Sleep_Bitnum, S::cpwSrch_SC_Bitnum};
struct Ranged {
  S setting, readBack;
  int max;
  int defaultValue;
};
constexpr Ranged kReserved[] = {
    {S::cpbPsd_Reserved0_bit7, S::cpbPsd_Reserved0_bit7_Temp, 1, 0},
    {S::cpbPsd_Reserved0_bit6, S::cpbPsd_Reserved0_bit6_Temp, 1, 1},
    {S::cpbPsd_Reserved0_bit5, S::cpbPsd_Reserved0_bit5_Temp, 1, 1},
    {S::cpbPsd_Reserved0_bit4, S::cpbPsd_Reserved0_bit4_Temp, 1, 0},
    {S::cpbPsd_Reserved0_bit3210, S::cpbPsd_Reserved0_bit3210_Temp, 15, 8},
    {S::cpbPsd_Reserved1_bit7, S::cpbPsd_Reserved1_bit7_Temp, 1, 1},
    {S::cpbPsd_Reserved1_bit654, S::cpbPsd_Reserved1_bit654_Temp, 7, 0},
    {S::cpbPsd_Reserved1_bit3210, S::cpbPsd_Reserved1_bit3210_Temp, 15, 5},
};

class RandomSettings {
 public:
  explicit RandomSettings(unsigned seed) : rng_(seed) {}
  int upTo(int max) { return std::uniform_int_distribution<int>(0, max)(rng_); }

  void fill(SettingsStore& s) {
    for (S line : kLines) s.set(line, upTo(1));
    s.set(S::preAllowErr, upTo(7));
    s.set(S::scAllowErr, upTo(7));
    s.set(S::s3AllowLost, upTo(15));
    s.set(S::s5AllowLost, upTo(15));
    s.set(S::msgAllowErr, upTo(15));
    for (S d : kDurations) s.set(d, upTo(0xFFFF));
    for (int i = 0; i < 4; ++i) {
      s.set(nthSetting(S::cpbRF_Warmup0_Bitnum, i), upTo(255));
      s.set(nthSetting(S::cpbRF_Warmup0_Bitnum_Temp, i), upTo(255));
    }
    s.set(S::cpfPsd_Data_Inverse, upTo(1));
    s.set(S::frameFix, upTo(1));
    s.set(S::cpbPsd_Exit_TOUT, upTo(63));
    s.set(S::cpbPsd_Exit_TOUT_Temp, upTo(63));
    s.set(S::cpwSmpl_Ta2_Val_Tbl, upTo(2));
    for (const Ranged& r : kReserved) {
      s.set(r.setting, upTo(r.max));
      s.set(r.readBack, upTo(r.max));
    }
    // Settings of other pages that the block follows.
    s.set(S::codingFormat, upTo(2));
    s.set(S::nwBand, upTo(1));
    s.set(S::freqBand, upTo(7));
    s.set(S::dataInversion, upTo(1));
    s.set(S::scLostNumNormalMod, upTo(15));
    s.set(S::toneOnlySupport, upTo(1));
  }

  void fill(CodeplugImage& image) {
    for (std::size_t i = 0; i < kImageCapacity; ++i) image.at(i) = Byte(upTo(255));
  }

 private:
  std::mt19937 rng_;
};

// What a decode gives after a write of `in`.
SettingsStore expectedAfterRoundTrip(const SettingsStore& in, const Variant& v) {
  SettingsStore e = in;
  const DecoderTiming t = decoderTimingFor(in.get(S::codingFormat), in.get(S::nwBand),
                                           in.get(S::freqBand), v.pagerType);
  // Values to write that the read resets or recomputes.
  e.set(S::preAllowErr, 2);
  for (const Ranged& r : kReserved) e.set(r.setting, r.defaultValue);
  for (int i = 0; i < 4; ++i) {
    e.set(nthSetting(S::cpbRF_Warmup0_Bitnum, i), t.warmup[i]);
    e.set(nthSetting(S::proposedWarmup0, i), t.warmup[i]);
  }
  e.set(S::cpbPsd_Exit_TOUT, t.exitTimeout);
  e.set(S::proposedExitTout, t.exitTimeout);
  // What was written, as the read-backs see it.
  for (int i = 0; i < 4; ++i)
    e.set(nthSetting(S::cpbRF_Warmup0_Bitnum_Temp, i),
          v.layoutC ? in.get(nthSetting(S::cpbRF_Warmup0_Bitnum, i)) : t.warmup[i]);
  e.set(S::cpbPsd_Exit_TOUT_Temp, v.layoutC ? in.get(S::cpbPsd_Exit_TOUT) : t.exitTimeout);
  for (const Ranged& r : kReserved) e.set(r.readBack, v.layoutC ? in.get(r.setting) : r.defaultValue);
  // Written last into the slots it shares.
  e.set(S::s3AllowLost, in.get(S::scLostNumNormalMod));
  if (!v.layoutC) e.set(S::cpfPsd_Data_Inverse, in.get(S::dataInversion));
  if (v.layoutD) e.set(S::cpwNonSync_Sleep_Bitnum, 544);
  if (v.dualFrequency) {
    e.set(S::cpbPsd_Reserved0_bit4_Temp, 1);
    e.set(S::preAllowErr, 2);
    e.set(S::scAllowErr, in.get(S::scAllowErr) & ~1);
    e.set(S::s5AllowLost, in.get(S::s5AllowLost) | 3);
    e.set(S::cpwNonSync_Sleep_Bitnum, 511);
  }
  return e;
}

// The bits a write may change, by image offset.
std::array<Byte, kImageCapacity> writableBits(const Variant& v) {
  std::array<Byte, kImageCapacity> mask{};
  for (int n = 1; n <= 16; ++n)
    if (n != 6) mask[v.slot1 + 3 * std::size_t(n - 1) + 2] = 0x03;  // slot 6: the coding format
  for (std::size_t i = 0; i < 0x13; ++i) mask[v.block + i] = 0xFF;
  mask[v.block + 0x13] = v.layoutC ? 0xFF : 0x80;
  if (v.layoutC) {
    for (std::size_t i = 0x600; i < 0x700; ++i) mask[i] = 0xFF;
    for (std::size_t i = 0x754; i < 0x784; ++i) mask[i] = 0xFF;
  }
  return mask;
}

TEST(DecoderParamsRoundTrip, RandomSettingsEachLayoutVariant) {
  RandomSettings random(20261212);
  for (const Variant& v : kVariants) {
    const auto mask = writableBits(v);
    for (int round = 0; round < 100; ++round) {
      SCOPED_TRACE(testing::Message() << "type " << v.pagerType << " round " << round);
      Codeplug cp;
      cp.image.setPagerType(v.pagerType);
      cp.store.set(S::pagerType, v.pagerType);
      random.fill(cp.image);
      random.fill(cp.store);
      const Codeplug before = cp;

      encodeDecoderParameters(cp);
      EXPECT_EQ(cp.store, before.store);  // a write changes only the image
      for (std::size_t i = 0; i < kImageCapacity; ++i)
        ASSERT_EQ((cp.image.at(i) ^ before.image.at(i)) & ~mask[i], 0) << "offset " << i;

      decodeDecoderParameters(cp);
      const SettingsStore expected = expectedAfterRoundTrip(before.store, v);
      for (std::size_t i = 0; i < settingCount(); ++i) {
        const S s = static_cast<S>(i);
        if (isTextKind(settingInfo(s).kind)) continue;
        ASSERT_EQ(cp.store.get(s), expected.get(s)) << settingInfo(s).name;
      }
      EXPECT_EQ(cp.store, expected);
    }
  }
}

// A read, a write and a second read agree with the first read: the settings
// do not drift from one write to the next.
TEST(DecoderParamsRoundTrip, DecodedSettingsSurviveAWrite) {
  RandomSettings random(7);
  for (const Variant& v : kVariants) {
    for (int round = 0; round < 50; ++round) {
      SCOPED_TRACE(testing::Message() << "type " << v.pagerType << " round " << round);
      Codeplug cp;
      cp.image.setPagerType(v.pagerType);
      random.fill(cp.store);
      cp.store.set(S::pagerType, v.pagerType);
      random.fill(cp.image);
      encodeDecoderParameters(cp);  // a valid block
      decodeDecoderParameters(cp);
      const SettingsStore firstRead = cp.store;
      encodeDecoderParameters(cp);
      decodeDecoderParameters(cp);
      // Layout C writes the values to write, which the first read reset or
      // recomputed: the option values and the timing.
      SettingsStore expected = firstRead;
      if (v.layoutC) {
        for (const Ranged& r : kReserved) expected.set(r.readBack, r.defaultValue);
        for (int i = 0; i < 4; ++i)
          expected.set(nthSetting(S::cpbRF_Warmup0_Bitnum_Temp, i),
                       firstRead.get(nthSetting(S::cpbRF_Warmup0_Bitnum, i)));
        expected.set(S::cpbPsd_Exit_TOUT_Temp, firstRead.get(S::cpbPsd_Exit_TOUT));
      }
      EXPECT_EQ(cp.store, expected);
    }
  }
}

}  // namespace
}  // namespace kpps

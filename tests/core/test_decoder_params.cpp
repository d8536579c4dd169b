/*
 * Checks how the decoder parameters of layouts C to H move between a codeplug image and its
 * settings store. Each test builds a bare Codeplug of one pager type with codeplugOfType and sets
 * image bytes, two-bit slot fields or store values. It then runs decodeDecoderParameters,
 * encodeDecoderParameters, loadDefaultDecoderParameters, writeRateSlotBits or
 * writeDecodingOptionBits and checks the other side. Code slots lie three bytes apart, and their
 * third byte carries two parameter bits in bits 0-1, which slot and setSlotBits reach through
 * kLayouts. In the layouts checked, decoding fills the store and leaves the image unchanged, while
 * encoding writes the store back, with some fields reset or held constant per layout.
 */
#include <gtest/gtest.h>

#include <random>

#include "codeplug/pager_types.h"
#include "codec/decoder/decoder_block_places.h"
#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoder_timing.h"
#include "codec/decoder/decoding_options.h"

namespace kpps {
namespace {

using S = Setting;

// Where each layout keeps code slot 1 and the first parameter byte.
struct LayoutCase {
  int pagerType;
  std::size_t slot1;
  std::size_t block;
};
constexpr LayoutCase kLayouts[] = {
    {113, 0x784, 0x7b4},  // C
    {145, 0x754, 0x7b4},  // D
    {147, 0x754, 0x7b4},  // E
    {152, 0x754, 0x7b4},  // F
    {177, 0xf54, 0xfb4},  // H
};

// Addresses the third byte of code slot n. For example, slot 7 of layout C is 0x784 + 3 * 6 + 2 =
// 0x798.
std::size_t slot(const LayoutCase& l, int n) { return l.slot1 + 3 * std::size_t(n - 1) + 2; }

// Sets the pager type both in the image header and in the store setting. Everything else stays as
// a default-constructed Codeplug holds it.
Codeplug codeplugOfType(int type) {
  Codeplug cp;
  cp.image.setPagerType(type);
  cp.store.set(S::pagerType, type);
  return cp;
}

// Replaces only bits 0-1 of the slot's third byte and keeps bits 2-7.
void setSlotBits(Codeplug& cp, const LayoutCase& l, int n, unsigned bits) {
  cp.image.at(slot(l, n)) = withBits(cp.image.at(slot(l, n)), 0, 2, bits);
}
unsigned slotBits(const Codeplug& cp, const LayoutCase& l, int n) {
  return bitsOf(cp.image.at(slot(l, n)), 0, 2);
}

TEST(DecoderParams, DecodeReadsTheBlockOfEachLayout) {
  for (const LayoutCase& l : kLayouts) {
    SCOPED_TRACE(l.pagerType);
    Codeplug cp = codeplugOfType(l.pagerType);
    cp.store.set(S::codingFormat, 2);
    // Line states: slot k bit 0 BS, bit 1 QC.
    const unsigned lines[5] = {0b01, 0b10, 0b11, 0b00, 0b10};
    // Each of the five line settings takes two bits from one slot: bit 0 is BS and bit 1 is QC.
    // For example, slot 1 with 0b01 gives rfOffBs 1 and rfOffQc 0.
    for (int k = 1; k <= 5; ++k) setSlotBits(cp, l, k, lines[k - 1]);
    setSlotBits(cp, l, 7, 0b10);          // inverse 1, frame fix 0
    setSlotBits(cp, l, 9, 0b10);          // scAllowErr bit 0
    // scAllowErr takes bit 1 of slot 9 as its bit 0 and slot 10 as bits 1-2: (2 << 1) | 1 = 5.
    setSlotBits(cp, l, 10, 0b10);         // scAllowErr bits 1-2: 2 -> scAllowErr 5
    setSlotBits(cp, l, 11, 0b01);         // s3AllowLost 0b1101 = 13
    setSlotBits(cp, l, 12, 0b11);
    setSlotBits(cp, l, 13, 0b10);         // s5AllowLost 0b0110 = 6
    setSlotBits(cp, l, 14, 0b01);
    setSlotBits(cp, l, 15, 0b11);         // msgAllowErr 0b1011 = 11
    setSlotBits(cp, l, 16, 0b10);
    // The words are little-endian: 0x40, 0x02 is 0x0240 = 576, and 0x34, 0x12 is 0x1234. Bytes
    // 21-24 are the four warm-ups. 0x80 | 45 holds table choice 2 in bits 6-7 and exit timeout 45
    // in bits 0-5. 0xA5 and 0x3C are the two option bytes.
    const Byte block[] = {0x40, 0x02, 0x20, 0x02, 0x20, 0x00, 0xF0, 0x01, 0xE0, 0x01, 0x34, 0x12,
                          21,   22,   23,   24,   0x80 | 45, 0xA5, 0x3C};
    std::ranges::copy(block, cp.image.span(l.block, sizeof block).begin());
    const CodeplugImage before = cp.image;

    decodeDecoderParameters(cp);

    // Decoding must not write into the image.
    EXPECT_EQ(cp.image, before);
    const SettingsStore& s = cp.store;
    EXPECT_EQ(s.get(S::rfOffBs), 1);
    EXPECT_EQ(s.get(S::rfOffQc), 0);
    EXPECT_EQ(s.get(S::rfWake1Bs), 0);
    EXPECT_EQ(s.get(S::rfWake1Qc), 1);
    EXPECT_EQ(s.get(S::rfWake2Bs), 1);
    EXPECT_EQ(s.get(S::rfWake2Qc), 1);
    EXPECT_EQ(s.get(S::rfWake3Bs), 0);
    EXPECT_EQ(s.get(S::rfWake3Qc), 0);
    EXPECT_EQ(s.get(S::rfOffDutyBs), 0);
    EXPECT_EQ(s.get(S::rfOffDutyQc), 1);
    EXPECT_EQ(s.get(S::cpfPsd_Data_Inverse), 1);
    EXPECT_EQ(s.get(S::frameFix), 0);
    // Slots 8 and 9 are left at zero here, yet the tolerance to write is 2, because the decode
    // resets it.
    EXPECT_EQ(s.get(S::preAllowErr), 2);
    EXPECT_EQ(s.get(S::scAllowErr), 5);
    EXPECT_EQ(s.get(S::s3AllowLost), 13);
    EXPECT_EQ(s.get(S::s5AllowLost), 6);
    EXPECT_EQ(s.get(S::msgAllowErr), 11);
    EXPECT_EQ(s.get(S::cpwPreamble_Scan_Bitnum), 576);
    EXPECT_EQ(s.get(S::cpwNonSync_Sleep_Bitnum), 544);
    EXPECT_EQ(s.get(S::cpwNonSync_Scan_Bitnum), 32);
    EXPECT_EQ(s.get(S::cpwSC_1st_Lost_Sleep_Bitnum), 496);
    EXPECT_EQ(s.get(S::cpwSrch_SC_Sleep_Bitnum), 480);
    EXPECT_EQ(s.get(S::cpwSrch_SC_Bitnum), 0x1234);
    EXPECT_EQ(s.get(S::cpbRF_Warmup0_Bitnum_Temp), 21);
    EXPECT_EQ(s.get(S::cpbRF_Warmup3_Bitnum_Temp), 24);
    EXPECT_EQ(s.get(S::cpbPsd_Exit_TOUT_Temp), 45);
    EXPECT_EQ(s.get(S::cpwSmpl_Ta2_Val_Tbl), 2);
    // Option bytes 0xA5, 0x3C go to the read-backs only.
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit7_Temp), 1);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit6_Temp), 0);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit5_Temp), 1);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit4_Temp), 0);
    // 0xA5 is 1010 0101: bit 7 is 1, bit 6 is 0, bit 5 is 1, bit 4 is 0 and the low nibble is 5.
    // For 0x3C, bit 7 is 0, bits 6-4 are 3 and the low nibble is 12.
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit3210_Temp), 5);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit7_Temp), 0);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit654_Temp), 3);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit3210_Temp), 12);
    // The values to write do not follow the image's option bytes, so bit 6 is 1 even though 0xA5
    // has it clear.
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit6), 1);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit3210), 8);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit7), 1);
    EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit3210), 5);
    // Warm-ups and exit timeout to write follow POCSAG 2400, not the image.
    const DecoderTiming timing = decoderTimingFor(2, 0, 0, l.pagerType);
    EXPECT_EQ(s.get(S::cpbRF_Warmup1_Bitnum), timing.warmup[1]);
    // The exit timeout to write is 24 for coding format 2, not the 45 the image held.
    EXPECT_EQ(s.get(S::cpbPsd_Exit_TOUT), 24);
    EXPECT_EQ(s.get(S::proposedExitTout), 24);
  }
}

TEST(DecoderParams, LayoutsWithoutTheBlockAreSkipped) {
  for (int type : {33, 49, 112, 116, 158, 159, kNoPagerType}) {
    SCOPED_TRACE(type);
    Codeplug cp = codeplugOfType(type);
    // Every byte gets a distinct pattern, so any write by the calls below would show in the
    // comparison.
    for (std::size_t i = 0; i < kImageCapacity; ++i) cp.image.at(i) = Byte(i * 7);
    cp.store.set(S::preAllowErr, 6);
    cp.store.set(S::cpwSrch_SC_Bitnum, 99);
    const Codeplug before = cp;
    decodeDecoderParameters(cp);
    encodeDecoderParameters(cp);
    writeRateSlotBits(cp.image, 1, false);
    EXPECT_EQ(cp.store, before.store);
    EXPECT_EQ(cp.image, before.image);
  }
}

// A type 113 image with preamble tolerance 7 shows 7 but writes back 2
// unless the engineer page stored another value.
TEST(DecoderParams, PreambleToleranceReadIsShownButResetForWriting) {
  const LayoutCase& c = kLayouts[0];
  Codeplug cp = codeplugOfType(113);
  // The tolerance is slot 8's two bits plus slot 9's bit 0 as bit 2: 0b11 + 0b100 = 7.
  setSlotBits(cp, c, 8, 0b11);
  setSlotBits(cp, c, 9, 0b01);
  const auto places = decoderBlockPlaces(113);
  ASSERT_TRUE(places);
  EXPECT_EQ(readDecoderField(cp.image, *places, S::preAllowErr), 7);

  decodeDecoderParameters(cp);
  encodeDecoderParameters(cp);
  // Written back, 2 becomes slot 8 = 0b10 with slot 9's bit 0 cleared.
  EXPECT_EQ(slotBits(cp, c, 8), 0b10u);
  EXPECT_EQ(slotBits(cp, c, 9) & 1, 0u);
  EXPECT_EQ(readDecoderField(cp.image, *places, S::preAllowErr), 2);
}

TEST(DecoderParams, OptionBytesAfterDecodeAndWrite) {
  struct Case {
    int type;
    std::size_t option0;
    Byte first;
  };
  const Case cases[] = {{113, 0x7c5, 0x68}, {117, 0x7c5, 0x68}, {145, 0x7c5, 0x68}, {146, 0x7c5, 0x68},
                        {149, 0x7c5, 0x68}, {150, 0x7c5, 0x68}, {147, 0x7c5, 0x78}, {151, 0x7c5, 0x78},
                        {152, 0x7c5, 0x78}, {153, 0x7c5, 0x78}, {177, 0xfc5, 0x78}, {180, 0xfc5, 0x78}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Codeplug cp = codeplugOfType(c.type);
    // 0xFF and 0x00 are chosen so that the written values can be told apart from what the image
    // held.
    cp.image.at(c.option0) = 0xFF;
    cp.image.at(c.option0 + 1) = 0x00;
    decodeDecoderParameters(cp);
    encodeDecoderParameters(cp);
    EXPECT_EQ(cp.image.at(c.option0), c.first);
    EXPECT_EQ(cp.image.at(c.option0 + 1), 0x85);

    // Layouts D to H keep the constants whatever the engineer page stored.
    if (c.type == 113 || c.type == 117) continue;
    cp.store.set(S::cpbPsd_Reserved0_bit7, 1);
    cp.store.set(S::cpbPsd_Reserved0_bit3210, 1);
    cp.store.set(S::cpbPsd_Reserved1_bit654, 7);
    encodeDecoderParameters(cp);
    EXPECT_EQ(cp.image.at(c.option0), c.first);
    EXPECT_EQ(cp.image.at(c.option0 + 1), 0x85);
  }
}

TEST(DecoderParams, LayoutCWritesTheOptionBytesTheEngineerPageStored) {
  Codeplug cp = codeplugOfType(117);
  decodeDecoderParameters(cp);
  cp.store.set(S::cpbPsd_Reserved0_bit7, 1);
  cp.store.set(S::cpbPsd_Reserved0_bit4, 1);
  cp.store.set(S::cpbPsd_Reserved0_bit3210, 15);
  cp.store.set(S::cpbPsd_Reserved1_bit7, 0);
  cp.store.set(S::cpbPsd_Reserved1_bit654, 7);
  encodeDecoderParameters(cp);
  // 0xFF is bits 7 and 4 set here, bits 6 and 5 as the decode left them in the store, and the low
  // nibble 15. 0x75 is bit 7 clear, bits 6-4 = 7 and the low nibble 5 left by the decode.
  EXPECT_EQ(cp.image.at(0x7c5), 0xFF);
  EXPECT_EQ(cp.image.at(0x7c6), 0x75);
}

// The engineer page's number fields take up to three digits; a warm-up above
// 255 is written as its low byte, an exit timeout above 63 as its low six bits.
TEST(DecoderParams, LayoutCWritesOversizedNumbersAsTheirLowBits) {
  Codeplug cp = codeplugOfType(113);
  cp.store.set(S::cpbRF_Warmup2_Bitnum, 300);
  cp.store.set(S::cpbPsd_Exit_TOUT, 70);
  cp.store.set(S::cpwSmpl_Ta2_Val_Tbl, 1);
  // Byte 0x7c1 holds warm-up 1. It is rewritten from the store, where warm-up 1 is zero here, so
  // the 0x11 must not survive.
  cp.image.at(0x7c1) = 0x11;
  encodeDecoderParameters(cp);
  EXPECT_EQ(cp.image.at(0x7c2), 300 & 0xFF);
  EXPECT_EQ(cp.image.at(0x7c1), 0x00);
  // Table choice 1 goes in bits 6-7 (0x40), and 70 & 0x3F = 6 goes in bits 0-5, giving 0x46.
  EXPECT_EQ(cp.image.at(0x7c4), 0x40 | (70 & 0x3F));
}

// After a decode, or after POCSAG 1200 was chosen, the exit timeout is 12.
TEST(DecoderParams, ExitTimeoutFollowsCodingFormat) {
  for (int type : {113, 145, 152, 177}) {
    SCOPED_TRACE(type);
    const std::size_t exitByte = type == 177 ? 0xfc4 : 0x7c4;
    Codeplug cp = codeplugOfType(type);
    cp.store.set(S::codingFormat, 1);
    cp.image.at(exitByte) = 0x40 | 33;
    decodeDecoderParameters(cp);
    encodeDecoderParameters(cp);
    EXPECT_EQ(bitsOf(cp.image.at(exitByte), 0, 6), 12u);
    // Bits 6-7 keep the table choice 1 that the decode read from the 0x40 in the image.
    EXPECT_EQ(bitsOf(cp.image.at(exitByte), 6, 2), 1u);

    cp.store.set(S::codingFormat, 0);
    decodeDecoderParameters(cp);
    // Decoding under format 0 then switching to format 1 still gives 12 once the timing is
    // reloaded for the new format.
    cp.store.set(S::codingFormat, 1);  // the coding format list's store rule
    reloadDecoderTiming(cp.store, 1, 0);
    encodeDecoderParameters(cp);
    EXPECT_EQ(bitsOf(cp.image.at(exitByte), 0, 6), 12u);
  }
}

TEST(DecoderParams, LayoutCSampleTimingAndFskTables) {
  struct Case {
    int choice, fsk;
    Byte expected[4];
    Byte fskEntry5;
  };
  const Case cases[] = {{1, 1, {0xD7, 0x03, 0x99, 0x03}, 22},
                        {0, 0, {0xEB, 0x01, 0xCC, 0x01}, 0},
                        {2, 1, {0xEB, 0x01, 0xCC, 0x01}, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Codeplug cp = codeplugOfType(113);
    cp.store.set(S::cpwSmpl_Ta2_Val_Tbl, c.choice);
    cp.store.set(S::cpbPsd_Reserved1_bit7, c.fsk);
    encodeDecoderParameters(cp);
    // In layout C, bytes 0x754-0x757 receive the sample timing set for the table choice. Choices 0
    // and 2 give the same bytes, and the FSK entry at 0x605 is 22 only when Reserved1 bit 7 is
    // set.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cp.image.at(0x754 + std::size_t(i)), c.expected[i]) << i;
    EXPECT_EQ(cp.image.at(0x600 + 5), c.fskEntry5);
    EXPECT_EQ(cp.image.at(0x6ff), 1);
    EXPECT_EQ(bitsOf(cp.image.at(0x7c4), 6, 2), unsigned(c.choice));
  }
}

TEST(DecoderParams, ForcedSleepOfLayoutDAndDualFrequencyTypes) {
  struct Case {
    int type;
    std::size_t sleep;
    Byte low, high;
  };
  // Type 113 writes the stored 1000 (0x03E8). Types 145 and 150 always write 0x0220 = 544, and
  // types 147, 153 and 178 write 0x01FF = 511.
  const Case cases[] = {{145, 0x7b6, 0x20, 0x02}, {150, 0x7b6, 0x20, 0x02}, {147, 0x7b6, 0xFF, 0x01},
                        {153, 0x7b6, 0xFF, 0x01}, {178, 0xfb6, 0xFF, 0x01}, {113, 0x7b6, 0xE8, 0x03}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Codeplug cp = codeplugOfType(c.type);
    cp.store.set(S::cpwNonSync_Sleep_Bitnum, 1000);
    encodeDecoderParameters(cp);
    EXPECT_EQ(cp.image.at(c.sleep), c.low);
    EXPECT_EQ(cp.image.at(c.sleep + 1), c.high);
  }
}

TEST(DecoderParams, DualFrequencyTolerances) {
  const LayoutCase& e = kLayouts[2];  // type 147
  Codeplug cp = codeplugOfType(e.pagerType);
  cp.store.set(S::preAllowErr, 3);
  cp.store.set(S::scAllowErr, 7);
  cp.store.set(S::s5AllowLost, 8);
  encodeDecoderParameters(cp);
  // Read back by the bit rules above, these bits give tolerance 4, scAllowErr 6 and s5AllowLost
  // 0b11 + (0b10 << 2) = 11, not the stored 3, 7 and 8.
  EXPECT_EQ(slotBits(cp, e, 8), 0b00u);
  EXPECT_EQ(slotBits(cp, e, 9), 0b01u);
  EXPECT_EQ(slotBits(cp, e, 10), 0b11u);  // scAllowErr bits 1-2 kept
  EXPECT_EQ(slotBits(cp, e, 13), 0b11u);
  EXPECT_EQ(slotBits(cp, e, 14), 0b10u);
}

TEST(DecoderParams, FskInverseDefaultByBandAndWrittenFromDataInversion) {
  struct Case {
    const char* frequency;
    int inverse;
  };
  // The default inverse is 1 for the frequencies from 137 up to 142.9975 MHz and 0 from 143 MHz
  // up. An empty frequency gives 0.
  const Case cases[] = {{"138.01250", 1}, {"142.99750", 1}, {"137.0000", 1}, {"143.00000", 0},
                        {"152.00000", 0}, {"929.01250", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    Codeplug cp = codeplugOfType(145);
    cp.store.setText(S::frequency, c.frequency);
    cp.store.set(S::cpfPsd_Data_Inverse, 1 - c.inverse);
    loadDefaultDecoderParameters(cp.store);
    EXPECT_EQ(cp.store.get(S::cpfPsd_Data_Inverse), c.inverse);
    // The write of layouts D to H takes the inverse from dataInversion anyway.
    for (int dataInversion : {0, 1}) {
      cp.store.set(S::dataInversion, dataInversion);
      encodeDecoderParameters(cp);
      // Bit 1 of slot 7's third byte in layout D (0x754 + 3 * 6 + 2 = 0x768) is the inverse.
      EXPECT_EQ(cp.image.bit(0x754 + 3 * 6 + 2, 1), dataInversion == 1);
    }
  }
}

TEST(DecoderParams, DefaultSet) {
  Codeplug cp = codeplugOfType(113);
  cp.store.set(S::codingFormat, 1);
  cp.store.set(S::cpwSmpl_Ta2_Val_Tbl, 2);
  cp.store.set(S::spurSwitch, 1);
  loadDefaultDecoderParameters(cp.store);
  const SettingsStore& s = cp.store;
  EXPECT_EQ(s.get(S::rfWake2Qc), 1);
  EXPECT_EQ(s.get(S::rfWake3Bs), 1);
  EXPECT_EQ(s.get(S::s5AllowLost), 3);
  EXPECT_EQ(s.get(S::cpwSC_1st_Lost_Sleep_Bitnum), 496);
  EXPECT_EQ(s.get(S::frameFix), 1);
  EXPECT_EQ(s.get(S::spurSwitch), 0);
  // Loading the default set keeps the sample table choice the store already held.
  EXPECT_EQ(s.get(S::cpwSmpl_Ta2_Val_Tbl), 2);  // unchanged
  EXPECT_EQ(s.get(S::cpbPsd_Exit_TOUT), 12);
  EXPECT_EQ(s.get(S::cpbRF_Warmup0_Bitnum), 7);
  EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit3210_Temp), 5);

  // Written into layout C, the default set gives the option bytes 0x68, 0x85.
  encodeDecoderParameters(cp);
  EXPECT_EQ(cp.image.at(0x7c5), 0x68);
  EXPECT_EQ(cp.image.at(0x7c6), 0x85);
  // 576 is written as the little-endian word 0x0240 at the start of the block.
  EXPECT_EQ(cp.image.at(0x7b4), 0x40);  // 576
  EXPECT_EQ(cp.image.at(0x7b5), 0x02);
}

TEST(DecoderParams, ToneOnlyByteAndScLostNumNormalMod) {
  for (const LayoutCase& l : kLayouts) {
    SCOPED_TRACE(l.pagerType);
    Codeplug cp = codeplugOfType(l.pagerType);
    // The tone-only byte lies 0x13 past the block start, at 0x7c7 or 0xfc7.
    const std::size_t toneOnly = l.block + 0x13;
    cp.image.at(toneOnly) = 0x5A;
    cp.store.set(S::toneOnlySupport, 1);
    cp.store.set(S::s3AllowLost, 0);
    cp.store.set(S::scLostNumNormalMod, 0b1001);
    encodeDecoderParameters(cp);
    // Layout C writes the byte whole, the others keep bits 0-6.
    EXPECT_EQ(cp.image.at(toneOnly), l.pagerType == 113 ? 0x80 : 0xDA);
    // Slots 11 and 12 carry scLostNumNormalMod when s3AllowLost is 0: 0b1001 splits as 0b01 in
    // slot 11 and 0b10 in slot 12.
    EXPECT_EQ(slotBits(cp, l, 11), 0b01u);
    EXPECT_EQ(slotBits(cp, l, 12), 0b10u);
  }
}

TEST(RateSlotBits, ByCodingFormatAndModel) {
  struct Case {
    int type, codingFormat;
    bool newestModel;
    unsigned expected[5];  // slots 18 to 22; 0b11 marks "unchanged" below
  };
  const Case cases[] = {
      {145, 1, false, {3, 1, 0, 3, 0}}, {152, 2, false, {2, 2, 0, 2, 1}},
      {177, 1, false, {3, 1, 0, 3, 0}}, {177, 2, true, {3, 3, 3, 3, 3}},
      {152, 0, false, {3, 3, 3, 3, 3}}, {113, 1, false, {3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.codingFormat << " " << c.newestModel);
    const std::size_t slot1 = c.type == 177 ? 0xf54 : 0x754;
    Codeplug cp = codeplugOfType(c.type);
    // 0xAF has 0b11 in its low two bits, so an expected 3 also passes when nothing was written.
    // Bits 2-7 (0xAC) must always survive.
    for (int n = 18; n <= 22; ++n) cp.image.at(slot1 + 3 * std::size_t(n - 1) + 2) = 0xAF;
    writeRateSlotBits(cp.image, c.codingFormat, c.newestModel);
    for (int n = 18; n <= 22; ++n) {
      const Byte third = cp.image.at(slot1 + 3 * std::size_t(n - 1) + 2);
      EXPECT_EQ(bitsOf(third, 0, 2), c.expected[n - 18]) << n;
      EXPECT_EQ(third & 0xFC, 0xAC) << n;
    }
  }
}

// The option bits of the general block: written back where the decoders read
// them, and never where the layout uses the byte for something else.
TEST(DecodingOptionBits, WrittenWhereTheDecodersReadThem) {
  struct Case {
    int type;
    bool longAlertWord;
    bool writesStop, writes14bit;
  };
  const Case cases[] = {{49, false, true, true},   {116, false, true, true}, {113, false, true, true},
                        {113, true, true, true},   {145, false, false, true}, {158, false, false, true},
                        {152, true, false, false}, {177, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.longAlertWord);
    for (int value : {0, 1}) {
      Codeplug cp = codeplugOfType(c.type);
      // Each byte starts as the inverse of the value, so a written bit shows, and the other seven
      // bits must keep that fill.
      cp.image.at(0x012) = value ? 0x00 : 0xFF;
      cp.image.at(0x075) = value ? 0x00 : 0xFF;
      cp.store.set(S::stopDecodeMissSync, value);
      cp.store.set(S::B14bitDecoding, value);
      writeDecodingOptionBits(cp, c.longAlertWord);
      const Byte others = value ? 0x00 : 0xFF;
      EXPECT_EQ(cp.image.bit(0x012, 4), c.writesStop ? value == 1 : value == 0);
      EXPECT_EQ(cp.image.bit(0x075, 7), c.writes14bit ? value == 1 : value == 0);
      EXPECT_EQ(cp.image.at(0x012) & ~0x10, others & ~0x10);
      EXPECT_EQ(cp.image.at(0x075) & 0x7F, others & 0x7F);
    }
  }
}

}  // namespace
}  // namespace kpps

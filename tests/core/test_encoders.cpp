// The encoders' rules that are more than the inverse of a decoder rule:
// constants, normalised values, patch blocks and the encoder choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "codec/encode_for_programming.h"
#include "codec/patch_blocks.h"
#include "encode_fixture.h"

namespace kpps {
namespace {

using testing::EncodeFixture;

// This reads count bytes from offset as ints, so a failing comparison prints numbers rather than
// characters.
std::vector<int> bytesAt(const EncodeFixture& f, std::size_t offset, std::size_t count) {
  std::vector<int> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(f.at(offset + i));
  return out;
}

// This widens each byte to int so patch blocks can be compared with bytesAt results.
std::vector<int> asInts(std::span<const Byte> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(EncodeCodes, BlankCodeTwoOfLayoutBIsOffAndReadsBackBlank) {
  EncodeFixture f(112);
  f.store().setText(Setting::code02, "       ");
  ASSERT_EQ(f.encode(), 0);
  // A blank code 2 is written as 00 00 01 with bit 4 of 0x313 set, and it decodes back to seven
  // spaces.
  EXPECT_EQ(bytesAt(f, 0x303, 3), (std::vector<int>{0x00, 0x00, 0x01}));
  EXPECT_TRUE(bitOf(f.at(0x313), 4));
  EXPECT_EQ(f.decoded().store.text(Setting::code02), "       ");
}

TEST(EncodeCodes, CapcodeOfLayoutBIsTheAddressWithTheSlotConstant) {
  EncodeFixture f(112);
  f.store().setText(Setting::code01, "1234567");
  f.codeplug.image.at(0x314) = 0x01;  // disabled before
  ASSERT_EQ(f.encode(), 0);
  // 1234567 x 8 = 0x96B438; the low three bits of code 1 are 111.
  EXPECT_EQ(bytesAt(f, 0x300, 3), (std::vector<int>{0x96, 0xB4, 0x3F}));
  // Writing a capcode clears bit 0 of 0x314, which was set above.
  EXPECT_FALSE(bitOf(f.at(0x314), 0));
  EXPECT_EQ(f.decoded().store.text(Setting::code01), "1234567");
}

TEST(EncodeCodes, FourCodeTypesSwitchCodesFiveAndSixOff) {
  EncodeFixture f(49);
  // The preset 0x12 at 0x30c shows that encoding rewrites these six bytes rather than keeping
  // them.
  f.codeplug.image.at(0x30c) = 0x12;
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(bytesAt(f, 0x30c, 6), (std::vector<int>{0, 0, 4, 0, 0, 0}));
  EXPECT_EQ(f.at(0x313) & 0x03, 0x03);
}

TEST(EncodeCodes, NewerLayoutSlotsKeepTheirLowBits) {
  EncodeFixture f(145);
  // Slots are written directly here through a File context. Slot 1 occupies 0x754 to 0x756, and
  // slot 2 occupies 0x757 to 0x759.
  EncodeContext ctx(f.codeplug, EncodeTarget::File);
  f.codeplug.image.at(0x756) = 0x03;
  f.codeplug.image.at(0x759) = 0xFE;
  writeNewerCodeSlot(ctx, 1, "250");
  writeNewerCodeSlot(ctx, 2, "       ");
  // 250 shifted left two places is 1000 (0x3E8). The preset low bits 3 give 0x3EB. Blank slot 2
  // starts with 0x80 and keeps the low bits 2 of its preset 0xFE.
  EXPECT_EQ(bytesAt(f, 0x754, 3), (std::vector<int>{0x00, 0x03, 0xEB}));
  EXPECT_EQ(bytesAt(f, 0x757, 3), (std::vector<int>{0x80, 0x00, 0x02}));
  writeNewerCodeSlot(ctx, 1, "");  // no text at all is no code either
  // Empty text also writes 0x80 as the slot's first byte.
  EXPECT_EQ(f.at(0x754), 0x80);

  // A full encode and decode must return the three-digit newer form.
  f.store().setText(Setting::code01, "250");
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(f.decoded().store.text(Setting::code01), "250");
}

TEST(EncodeCodes, FrameMaskHasOneBitPerCapcodeModEight) {
  for (int type : {112, 145}) {
    EncodeFixture f(type);
    f.store().setText(Setting::code01, type == 112 ? "0001000" : "1000");
    f.store().setText(Setting::code03, type == 112 ? "0001008" : "1008");
    f.store().setText(Setting::code04, type == 112 ? "0001011" : "1011");
    ASSERT_EQ(f.encode(), 0);
    // The capcodes 1000, 1008 and 1011 mod 8 give 0, 0 and 3, so bits 0 and 3 make 0x09 in both
    // layouts.
    EXPECT_EQ(f.at(0x017), 0x09) << type;
  }
}

TEST(EncodeGeneral, Count084IsLimitedToFifty) {
  struct Case {
    int stored, written;
  } cases[] = {{0, 50}, {51, 50}, {255, 50}, {50, 50}, {7, 7}};
  for (const Case& c : cases) {
    EncodeFixture f(145);
    f.store().set(Setting::count084, c.stored);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(f.at(0x084), c.written);
    EXPECT_EQ(f.store().get(Setting::count084), c.written);
  }
  // Type 32 leaves byte 0x084 as it found it.
  EncodeFixture f(32);
  f.codeplug.image.at(0x084) = 0x99;
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(f.at(0x084), 0x99);
}

TEST(EncodeGeneral, BuiltInTuneUnlessTheTuneIsProgrammable) {
  EncodeFixture f(112);
  f.store().setText(Setting::pleasingAlertTune, "0102030405060708090A0B0C0D0E0F10");
  f.store().set(Setting::programmablePleasingAlert, 0);
  ASSERT_EQ(f.encode(), 0);
  // A tune that is not programmable writes 16 bytes of 0xE9, whatever tune text the store holds.
  EXPECT_EQ(bytesAt(f, 0x086, 16), std::vector<int>(16, 0xE9));
  f.store().set(Setting::programmablePleasingAlert, 1);
  ASSERT_EQ(f.encode(), 0);
  // A programmable tune writes the text's 16 bytes from 0x086 to 0x095.
  EXPECT_EQ(f.at(0x086), 0x01);
  EXPECT_EQ(f.at(0x095), 0x10);
}

TEST(EncodeGeneral, FunctionMenuDisplayBits) {
  struct Case {
    int menu, ideo, packed;
    int bits;
  } cases[] = {{0, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 1, 3}, {3, 3, 0, 2}, {3, 1, 0, 1}, {3, 3, 1, 3}, {3, 0, 0, 3}};
  for (const Case& c : cases) {
    EncodeFixture f(112);
    f.store().set(Setting::functionMenuDisplay, c.menu);
    f.store().set(Setting::ideoLanguage, c.ideo);
    f.store().set(Setting::packedPrompts, c.packed);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(f.at(0x078) >> 6, c.bits) << c.menu << " " << c.ideo << " " << c.packed;
  }
}

TEST(EncodeGeneral, SecondAdjustIndexAboveEightCountsDown) {
  struct Case {
    int index, byte;
  } cases[] = {{0, 0}, {8, 8}, {9, 0xFF}, {10, 0xFE}, {16, 0xF8}};
  for (const Case& c : cases) {
    EncodeFixture f(145);
    f.store().set(Setting::secondAdjustValue, c.index);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(f.at(0x0ae), c.byte);
    EXPECT_EQ(f.decoded().store.get(Setting::secondAdjustValue), c.index);
  }
}

TEST(EncodeGeneral, HeaderVersionAndModelClass) {
  struct Case {
    int type, modelCode;
    char modelClass;
  } cases[] = {{112, 0, '2'}, {116, 0, '2'}, {113, 0, '3'}, {48, 0, '0'}, {145, 3, '6'}, {147, 2, '4'},
               {150, 0, '5'}, {152, 3, '9'}, {153, 2, '8'}, {177, 0, '7'}, {158, 0, '0'}};
  for (const Case& c : cases) {
    EncodeFixture f(c.type);
    // The preset 0x26 at 0x097 is overwritten, since 0x096 and 0x097 must read 18 C0.
    f.codeplug.image.at(0x097) = 0x26;
    f.store().set(Setting::modelCode, c.modelCode);
    // The list index beside it does not choose the class.
    f.store().set(Setting::codeMode, c.modelCode == 0 ? 1 : 0);
    f.store().set(Setting::rfProgramming, 0);
    ASSERT_EQ(f.encode(), 0);
    // The model class character at 0x007 depends on the type and model code, together with fixed
    // header bytes at 0x000 and 0x002 to 0x006.
    EXPECT_EQ(char(f.at(0x007)), c.modelClass) << c.type;
    EXPECT_EQ(f.at(0x000), 0x80);
    EXPECT_EQ(bytesAt(f, 0x002, 5), (std::vector<int>{0x29, 0x26, 0x29, 0x59, 0x43}));
    EXPECT_EQ(bytesAt(f, 0x096, 2), (std::vector<int>{0x18, 0xC0}));
  }
}

TEST(EncodeGeneral, OlderLayoutCodingFormatAndDecoderConstants) {
  struct Case {
    int format, band;
    unsigned formatBits, a, b, c;
  } cases[] = {{0, 1, 0b001, 3, 0, 6},  {1, 1, 0b010, 8, 1, 12}, {2, 1, 0b111, 2, 1, 24},
               {0, 6, 0b001, 2, 1, 8},  {1, 6, 0b010, 2, 1, 18}, {2, 6, 0b111, 2, 1, 31}};
  // For type 113, the coding format and band choose the three-bit format field and three decoder
  // constants.
  for (const Case& c : cases) {
    EncodeFixture f(113);
    f.store().set(Setting::codingFormat, c.format);
    f.store().set(Setting::freqBand, c.band);
    // Band 6 gets a frequency of 930.0125, and band 1 gets 148.0125.
    f.store().setText(Setting::frequency, c.band == 6 ? "930.0125" : "148.0125");
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(bitsOf(f.at(0x713), 5, 3), c.formatBits);
    EXPECT_EQ(bitsOf(f.at(0x714), 4, 4), c.a);
    EXPECT_EQ(bitsOf(f.at(0x712), 6, 2), c.b);
    EXPECT_EQ(bitsOf(f.at(0x718), 2, 6), c.c);
    // The low two bits of 0x013 hold the coding format index itself.
    EXPECT_EQ(bitsOf(f.at(0x013), 0, 2), unsigned(c.format));
  }
}

TEST(EncodeGeneral, StoreValuesEncodingSettles) {
  EncodeFixture f(112);
  SettingsStore& s = f.store();
  s.set(Setting::personalMessageNotebook, 1);
  s.set(Setting::manualDelete, 0);
  s.set(Setting::memorySizeKB, 32);
  s.set(Setting::maildropMemory, 0);
  s.set(Setting::ideoLanguage, 2);
  s.set(Setting::asciiDefault, 1);
  s.set(Setting::ideoNumericCanned, 2);
  ASSERT_EQ(f.encode(), 0);
  // Encoding writes settled values back into the store, not only into the image.
  EXPECT_EQ(s.get(Setting::manualDelete), 1);
  EXPECT_EQ(s.get(Setting::maildropMemory), 1);
  EXPECT_EQ(s.get(Setting::asciiDefault), 0);
  EXPECT_EQ(s.get(Setting::ideoNumericCanned), 2);
  EXPECT_EQ(s.get(Setting::kept03d), 0x5A);
  EXPECT_EQ(s.get(Setting::kept03e), 0x4E);
  EXPECT_EQ(s.get(Setting::kept03f), 0x62);
  EXPECT_EQ(bytesAt(f, 0x03d, 3), (std::vector<int>{0x5A, 0x4E, 0x62}));
  // The main receiver's synthesiser record ends with a reference of 20,950,000 Hz.
  EXPECT_EQ(synthRecord(s, Receiver::Main).referenceHz, 20'950'000);

  struct Canned {
    int type, ideo, before, after;
  } cases[] = {{112, 0, 2, 0}, {112, 3, 2, 1}, {35, 1, 2, 1}, {35, 3, 2, 1}, {112, 1, 2, 2}};
  for (const Canned& c : cases) {
    EncodeFixture g(c.type);
    g.store().set(Setting::ideoLanguage, c.ideo);
    g.store().set(Setting::ideoNumericCanned, c.before);
    ASSERT_EQ(g.encode(), 0);
    EXPECT_EQ(g.store().get(Setting::ideoNumericCanned), c.after) << c.type << " " << c.ideo;
  }
}

TEST(EncodeGeneral, ContrastFromTheServiceValues) {
  EncodeFixture f(112);
  // The loaded type differs from the image type, so the service contrast values are taken. "9" is
  // written at 0x0ac, and icon "1" writes 2 at 0x321.
  f.codeplug.loadedPagerType = 49;  // a converted codeplug
  f.store().setText(Setting::contrastAdjustValue, "9");
  f.store().setText(Setting::IconContrastAdjustValue, "1");
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(f.at(0x0ac), 9);
  EXPECT_EQ(f.at(0x321), 2);

  f.codeplug.loadedPagerType = 112;
  f.codeplug.serviceContrastEdited = true;
  f.store().setText(Setting::contrastAdjustValue, "20");
  f.store().setText(Setting::IconContrastAdjustValue, "5");
  ASSERT_EQ(f.encode(), 0);
  // With the same type and edited service values, "20" is limited to 15 and icon "5" writes 0. The
  // edited flag is cleared afterwards.
  EXPECT_EQ(f.at(0x0ac), 15);
  EXPECT_EQ(f.at(0x321), 0);
  EXPECT_FALSE(f.codeplug.serviceContrastEdited);
}

TEST(EncodeGeneral, NewerLayoutKeepsThePagersContrastOnlyFromAReadOfThatType) {
  EncodeFixture f(145);
  f.codeplug.loadedPagerType = 145;
  f.codeplug.image.at(0x721) = 0x11;
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(f.at(0x721), 0x11);  // no read of the pager: the image's byte stays
  // Byte 0x001 of the read image names the type, and only a match lets 0x721 be copied from it.
  f.codeplug.pagerReadImage.at(0x001) = 145;
  f.codeplug.pagerReadImage.at(0x721) = 0x22;
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(f.at(0x721), 0x22);
}

TEST(EncodeLayoutH, LongAlertPeriodIsAWordOfSixteenths) {
  EncodeFixture f(177);
  f.store().set(Setting::Long_Alert_Period, 64);
  ASSERT_EQ(f.encode(), 0);
  // 64 is written as the word 0x0004 (64 / 16), high byte first, and decodes back to 64.
  EXPECT_EQ(f.at(0x074), 0x00);
  EXPECT_EQ(f.at(0x075), 0x04);
  EXPECT_EQ(f.decoded().store.get(Setting::Long_Alert_Period), 64);
}

TEST(EncodeLayoutH, KeySelectorsAndTheAreasAFileSaveClears) {
  EncodeFixture f(178);
  f.store().setText(Setting::Decryptkey01A, "NO");
  f.store().setText(Setting::Decryptkey01B, "12");
  f.store().setText(Setting::Decryptkey16D, "x");
  f.codeplug.image.at(0xbc6) = 7;
  f.codeplug.image.at(0xc16) = 0x55;
  f.codeplug.image.at(0xe15) = 0x55;
  f.codeplug.image.at(0x6c4) = 0x55;
  ASSERT_EQ(f.encode(), 0);
  // The key texts "NO" and "12" become 0 and 12. The 64th entry, "x", becomes 0.
  EXPECT_EQ(bytesAt(f, 0xbc6, 2), (std::vector<int>{0, 12}));
  EXPECT_EQ(f.at(0xbc6 + 63), 0);
  // A file save zeroes 0xc16, 0xe15 and 0x6c4, writes 1 at 0xb95, and writes C3 10 at 0xfca.
  EXPECT_EQ(f.at(0xc16), 0);
  EXPECT_EQ(f.at(0xe15), 0);
  EXPECT_EQ(f.at(0x6c4), 0);
  EXPECT_EQ(f.at(0xb95), 1);
  EXPECT_EQ(bytesAt(f, 0xfca, 2), (std::vector<int>{0xC3, 0x10}));

  // Programming keeps what only the pager fills.
  f.codeplug.image.at(0xc16) = 0x55;
  // A Pager target leaves 0xc16 as it is.
  encodeLayoutH(f.codeplug, EncodeTarget::Pager);
  EXPECT_EQ(f.at(0xc16), 0x55);
}

TEST(EncodeForProgramming, ChoosesTheEncoderByIdentifiedAndImageType) {
  struct Case {
    int identified, image, result;
  } cases[] = {{147, 147, 0}, {147, 145, 0}, {145, 145, 1}, {153, 150, 1}, {145, 177, 1},
               {177, 145, 1}, {180, 178, 1}, {177, 113, 0}, {113, 113, 0}, {145, 151, 0}};
  for (const Case& c : cases) {
    EncodeFixture f(c.image);
    const CodeplugImage before = f.codeplug.image;
    // Result 1 means the image was re-encoded for the identified type. Result 0 must leave every
    // byte of the image unchanged.
    EXPECT_EQ(encodeForProgramming(f.codeplug, c.identified, c.image), c.result) << c.identified << "/" << c.image;
    if (c.result == 0) {
      EXPECT_EQ(f.codeplug.image, before);
    }
  }
}

TEST(EncodeForProgramming, LayoutHForAnOlderPagerTakesThePagersValues) {
  EncodeFixture f(177);
  CodeplugImage& pager = f.codeplug.pagerReadImage;
  pager.at(0x017) = 0xC3;
  pager.at(0x084) = 0x0B;
  pager.at(0xbc6) = 9;
  pager.at(0x0b1) = 23;
  pager.at(0xf84) = 0x81;
  f.store().set(Setting::Long_Alert_Capcode01, 1);  // not a version 9 image: not written
  f.codeplug.image.at(0x0da) = 0;
  // The synthesiser is prepared first, and then encoding an image of type 177 for an identified
  // 145 gives result 1.
  ASSERT_EQ(prepareSynthesiser(f.codeplug, 0), 0);
  ASSERT_EQ(encodeForProgramming(f.codeplug, 145, 177), 1);
  // Each byte listed comes from the pager's read image, not from this image or its store.
  EXPECT_EQ(f.at(0x017), 0xC3);
  EXPECT_EQ(f.at(0x084), 0x0B);
  EXPECT_EQ(f.at(0xbc6), 9);
  EXPECT_EQ(f.at(0x0b1), 23);
  EXPECT_EQ(f.at(0xf84), 0x81);
  EXPECT_EQ(f.at(0x0da), 0);
  EXPECT_EQ(bytesAt(f, 0x049, 2), (std::vector<int>{0x44, 0xA8}));
  // Slots 18 to 32 are written blank as 80 00 00, three bytes each from 0xf54.
  for (int slot = 18; slot <= 32; ++slot)
    EXPECT_EQ(bytesAt(f, 0xf54 + 3 * std::size_t(slot - 1), 3), (std::vector<int>{0x80, 0, 0})) << slot;
}

// FNV-1a over a whole block: one changed, lost or swapped byte anywhere shows.
std::uint32_t fingerprint(std::span<const Byte> bytes) {
  std::uint32_t h = 0x811c9dc5U;
  // 0x811c9dc5 and 0x01000193 are the standard 32-bit FNV offset basis and prime.
  for (Byte b : bytes) h = (h ^ b) * 0x01000193U;
  return h;
}

TEST(PatchBlocks, EveryBlockWhole) {
  // Fingerprints of the blocks as the firmware patch tables list them.
  struct Case {
    PatchBlock block;
    std::size_t size;
    std::uint32_t fingerprint;
  } cases[] = {{PatchBlock::V22a, 22, 0xf71fb43b}, {PatchBlock::V22b, 22, 0x452f4c91}, {PatchBlock::B18a, 18, 0xcf970a51},
               {PatchBlock::B18b, 18, 0x5d49987a}, {PatchBlock::B23, 23, 0xad104cd1},  {PatchBlock::B63, 63, 0xa73caff8},
               {PatchBlock::B73, 73, 0xcc52435c},  {PatchBlock::B11, 11, 0x6321daae},  {PatchBlock::B31, 31, 0xc9210962},
               {PatchBlock::B46, 46, 0x546ddf68},  {PatchBlock::B70, 70, 0x3135de7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.block));
    const std::span<const Byte> b = patchBlock(c.block);
    // The size is checked before the fingerprint, so a wrong length fails on its own line.
    ASSERT_EQ(b.size(), c.size);
    EXPECT_EQ(fingerprint(b), c.fingerprint);
  }
  // The type code followed by body A (145) or body B (178).
  EXPECT_EQ(fingerprint(typeBlock(145)), 0x6b6f573dU);
  EXPECT_EQ(fingerprint(typeBlock(178)), 0x804f0ba0U);
  const auto a = typeBlock(145);
  const auto b = typeBlock(178);
  // The first byte of a type block is the type code itself.
  EXPECT_EQ(a[0], 145);
  EXPECT_EQ(b[0], 178);
  EXPECT_EQ(asInts(patchVector(0x603)), (std::vector<int>{0xfc, 0x03, 0x0a, 0x00}));
}

TEST(PatchBlocks, OlderLayoutFirmwarePatches) {
  EncodeFixture f(48);
  // Type 48 with firmware R0104 gets V22a, B23 and B63 at their offsets, and 0xFF at 0x3ff.
  f.codeplug.pager.firmwareFlags.set(Firmware::R0104);
  ASSERT_EQ(f.encode(), 0);
  EXPECT_EQ(bytesAt(f, 0x2ea, 22), asInts(patchBlock(PatchBlock::V22a)));
  EXPECT_EQ(bytesAt(f, 0x334, 23), asInts(patchBlock(PatchBlock::B23)));
  EXPECT_EQ(bytesAt(f, 0x34b, 63), asInts(patchBlock(PatchBlock::B63)));
  EXPECT_EQ(f.at(0x3ff), 0xFF);

  EncodeFixture g(112);
  // An unprogrammed type 112 with R0602 also gets 0x7C at 0x321 and its 50-byte type block at
  // 0x322.
  g.codeplug.pager.firmwareFlags.set(Firmware::R0602);
  g.codeplug.pagerUnprogrammed = true;
  ASSERT_EQ(g.encode(), 0);
  EXPECT_EQ(g.at(0x321), 0x7C);
  EXPECT_EQ(bytesAt(g, 0x322, 50), asInts(typeBlock(112)));
  EXPECT_EQ(bytesAt(g, 0x2ea, 22), asInts(patchBlock(PatchBlock::V22b)));
  EXPECT_EQ(bytesAt(g, 0x354, 18), asInts(patchBlock(PatchBlock::B18b)));

  EncodeFixture h(33);
  // Type 33 with R0103 gets three fixed bytes at 0x2ea and B18a at 0x322.
  h.codeplug.pager.firmwareFlags.set(Firmware::R0103);
  ASSERT_EQ(h.encode(), 0);
  EXPECT_EQ(bytesAt(h, 0x2ea, 3), (std::vector<int>{0xF4, 0x37, 0x00}));
  EXPECT_EQ(bytesAt(h, 0x322, 18), asInts(patchBlock(PatchBlock::B18a)));
}

TEST(PatchBlocks, Family8PatchWithAndWithoutTheB11Vector) {
  // Synthesiser type 0 and type 1 share every block except B11 and its vector at 0x7d8.
  for (int t : {0, 1}) {
    EncodeFixture f(145);
    f.codeplug.pager.firmwareFlags.set(Firmware::R0801);
    // The service LCD values sit inside the type block; these are its own.
    f.store().set(Setting::lcdAdjust1, 0x0c);
    f.store().set(Setting::lcdAdjust2, 0x1b);
    f.store().set(Setting::PLL_Type, t);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(bytesAt(f, 0x722, 50), asInts(typeBlock(145)));
    EXPECT_EQ(bytesAt(f, 0x7cc, 4), (std::vector<int>{0xfc, 0x03, 0x0a, 0x00}));
    EXPECT_EQ(bytesAt(f, 0x7e4, 4), (std::vector<int>{0xfc, 0x22, 0x0a, 0x00}));
    EXPECT_EQ(bytesAt(f, 0x7e8, 4), (std::vector<int>{0xfc, 0x50, 0x0a, 0x00}));
    EXPECT_EQ(bytesAt(f, 0x603, 31), asInts(patchBlock(PatchBlock::B31)));
    EXPECT_EQ(bytesAt(f, 0x622, 46), asInts(patchBlock(PatchBlock::B46)));
    EXPECT_EQ(bytesAt(f, 0x650, 70), asInts(patchBlock(PatchBlock::B70)));
    EXPECT_EQ(bytesAt(f, 0x7ca, 2), (std::vector<int>{3, 10}));
    if (t == 1) {
      EXPECT_EQ(bytesAt(f, 0x7d8, 4), (std::vector<int>{0xfc, 0xf8, 0x09, 0x00}));
      EXPECT_EQ(bytesAt(f, 0x5f8, 11), asInts(patchBlock(PatchBlock::B11)));
    } else {
      // Without B11, the vector holds 0xF3 filler and the block area is zero.
      EXPECT_EQ(bytesAt(f, 0x7d8, 4), std::vector<int>(4, 0xF3));
      EXPECT_EQ(bytesAt(f, 0x5f8, 11), std::vector<int>(11, 0));
    }
  }
}

TEST(EncodeLayoutsDtoF, FixedBytesAndDualFrequencyTuning) {
  EncodeFixture d(146);
  ASSERT_EQ(d.encode(), 0);
  // 0x7c7 is compared with itself, so any value there passes. 0x7cc onward holds 52 bytes of 0xF3.
  EXPECT_EQ(bytesAt(d, 0x7c5, 4), (std::vector<int>{0x68, 0x85, d.at(0x7c7), 0}));
  EXPECT_EQ(bytesAt(d, 0x7ca, 2), (std::vector<int>{150, 10}));
  EXPECT_EQ(bytesAt(d, 0x7b6, 2), (std::vector<int>{32, 2}));
  EXPECT_EQ(bytesAt(d, 0x7cc, 52), std::vector<int>(52, 0xF3));

  struct Case {
    int format, first, second;
  } cases[] = {{0, 43, 11}, {1, 56, 24}, {2, 80, 48}};
  for (const Case& c : cases) {
    EncodeFixture f(151);
    f.store().set(Setting::codingFormat, c.format);
    f.store().set(Setting::dualFreqMenu, 1);
    ASSERT_EQ(f.encode(), 0);
    EXPECT_EQ(bytesAt(f, 0x04b, 2), (std::vector<int>{c.first, c.second}));
    EXPECT_EQ(f.at(0x7c5), 120);
    EXPECT_EQ(bytesAt(f, 0x7b6, 2), (std::vector<int>{255, 1}));
    EXPECT_EQ(f.at(0x0eb) >> 5, 0b110);
  }
}

TEST(EncodeLayoutsDtoF, StoredFrequenciesOfSynthesiserType3) {
  EncodeFixture f(152);
  f.store().set(Setting::PLL_Type, 3);
  ASSERT_EQ(f.encode(), 0);
  // Synthesiser type 3 stores two frequencies as little-endian 32-bit hertz values at 0x0c1 and
  // 0x0c5, and its type in bits 4 and 5 of 0x720.
  EXPECT_EQ(readLittleEndian(f.codeplug.image.span(0x0c1, 4)), 148'012'500U);
  EXPECT_EQ(readLittleEndian(f.codeplug.image.span(0x0c5, 4)), 149'000'000U);
  EXPECT_EQ(bitsOf(f.at(0x720), 4, 2), 3U);
}

TEST(FinishLayoutC, NewerSlotsVectorsAndTheR0708Block) {
  EncodeFixture f(117);
  f.codeplug.pager.firmwareFlags.set(Firmware::R0708);
  f.codeplug.pagerUnprogrammed = true;
  f.store().setText(Setting::code01, "0000250");
  f.store().set(Setting::codingFormat, 2);
  f.codeplug.image.at(0x400) = 0x77;
  ASSERT_EQ(f.encode(), 0);
  // Code "0000250" gives 250 x 4 = 1000 = 0x3E8, written as 00 03 and then E8 in the top six bits
  // of 0x786.
  EXPECT_EQ(f.at(0x784), 0x00);
  EXPECT_EQ(f.at(0x785), 0x03);
  EXPECT_EQ(f.at(0x786) & 0xFC, 0xE8);
  EXPECT_EQ(f.at(0x796), 0x80);  // slot 7 blank
  // Slot 7 starts with 0x80 as blank. Its low two bits at 0x795 hold coding format 2.
  EXPECT_EQ(f.at(0x795) & 0x03, 2);
  // Byte 0x400 is cleared, the 52 bytes at 0x7cc are filled with 0xF3, and the R0708 type block is
  // written at 0x722 after 0x7C at 0x721.
  EXPECT_EQ(f.at(0x400), 0);
  EXPECT_EQ(bytesAt(f, 0x7cc, 52), std::vector<int>(52, 0xF3));
  EXPECT_EQ(f.at(0x721), 0x7C);
  EXPECT_EQ(bytesAt(f, 0x722, 50), asInts(typeBlock(117)));
}

}  // namespace
}  // namespace kpps

// Encoder of layouts A, B and C (pager types 32-35, 48-58, 112-120, and
// the types no other encoder takes) and the finishing step of layout C.
#include "codeplug/band_split.h"
#include "codeplug/code_slots.h"
#include "codec/conversion_defaults.h"
#include "codec/encode_context.h"
#include "codec/encoders.h"
#include "codeplug/old_code_block.h"
#include "codec/patch_blocks.h"
#include "codec/synth_search.h"
#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoding_options.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

// Decoder constants (a, b, c) by coding format, below and from 929 MHz.
struct DecoderConstants {
  // Each constant goes into a bit range of a different byte in synthesiserAndConstants. a takes
  // bits 4-7 of Field::code1Disable, b takes bits 6-7 of Field::decoderConstB and c takes bits 2-7
  // of Field::decoderConstC. The largest values in the table (8 and 31) fit those widths.
  int a, b, c;
};
// The table is indexed as [clamped coding format][from 929 MHz]. For example, format 1 on a band
// whose low edge is 929 MHz gives {2, 1, 18}.
constexpr DecoderConstants kConstants[3][2] = {
    {{3, 0, 6}, {2, 1, 8}},     // POCSAG 512
    {{8, 1, 12}, {2, 1, 18}},   // POCSAG 1200
    {{2, 1, 24}, {2, 1, 31}},   // POCSAG 2400
};
// Bits 5-7 of the coding-format byte.
constexpr unsigned kCodingFormatBits[3] = {0b001, 0b010, 0b111};

// Layouts A and B: the places of the firmware patches.
constexpr std::size_t kVectorRun = 0x2ea;
// The area runs from 0x322 for 222 bytes, so it ends just below 0x400.
constexpr std::size_t kPatchArea = 0x322;
constexpr std::size_t kPatchAreaSize = 222;
// This offset, like the two after it, lies inside the patch area. Blocks written here must come
// after the kEmptyPatchByte fill of that area, or the fill would erase them.
constexpr std::size_t kB23At = 0x334;
constexpr std::size_t kB63At = 0x34b;
constexpr std::size_t kB18bAt = 0x354;

// dataInversionAndCodingFormat stores the decoder constants in this struct and
// synthesiserAndConstants writes them out, so the first call must come before the second.
struct OlderEncoder {
  EncodeContext ctx;
  // This is fixed at construction from membership of kSixCodes. It gives 6 codes when set and 4
  // otherwise.
  bool sixCodes;
  // These stay all zero until dataInversionAndCodingFormat picks a row of kConstants.
  DecoderConstants constants{};

  explicit OlderEncoder(Codeplug& codeplug)
      : ctx(codeplug, EncodeTarget::File), sixCodes(ctx.inSet(kSixCodes)) {}

  int codeCount() const { return sixCodes ? 6 : 4; }
  // code is zero-based here: 0 reads Setting::code01.
  const std::string& codeText(int code) const { return ctx.text(nthSetting(Setting::code01, code)); }

  // Layout B gives '2' and layout C gives '3'; every other layout gives '0'. The character is
  // passed to writeHeader.
  char modelClass() const { return ctx.isLayout(Layout::B) ? '2' : ctx.isLayout(Layout::C) ? '3' : '0'; }

  void dataInversionAndCodingFormat() {
    // Bit 4 is set either by data inversion 1 or by main side 2.
    ctx.out.setBit(Field::decoderConstB, 4, ctx.get(Setting::dataInversion) == 1 || ctx.mainSide() == 2);
    ctx.out.setBit(Field::decoderControl, 2, ctx.codeplug.synthValid);
    // The clamp keeps table indexing within the three rows. The two decoder-control bits below
    // still take the setting as stored.
    const int format = std::clamp(ctx.get(Setting::codingFormat), 0, 2);
    ctx.out.setBits(Field::codeDisable, 5, 3, kCodingFormatBits[format]);
    ctx.out.setBits(Field::decoderControl, 0, 2, unsigned(ctx.get(Setting::codingFormat)));
    const int band = ctx.get(Setting::freqBand);
    // A band outside kBandRanges counts as below 929 MHz.
    const bool from929 = band >= 0 && band < int(kBandRanges.size()) && kBandRanges[std::size_t(band)].lowMHz >= 929;
    constants = kConstants[format][from929 ? 1 : 0];
  }

  void codes() {
    for (int code = 0; code < codeCount(); ++code) {
      const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
      const bool blank = encodesAsBlank(codeText(code));
      // The code number times 8 is kept to 24 bits, which leaves the low three bits for
      // slot.writtenLowBits. For example, 1234567 gives 0x96B438, stored big-endian at byte
      // 3*code.
      const std::uint32_t address = blank ? 0 : (std::uint32_t(numberOfText(codeText(code))) * 8) & 0xFFFFFF;
      ctx.out.bigEndian(Field::oldCodeBlock, 3 * std::size_t(code), 3, address | slot.writtenLowBits);
      ctx.out.setBit(slot.disable.field, slot.disable.bit, blank);
    }
    // Six-code types stop here; the lines below apply only to four-code types.
    if (sixCodes) return;
    // Codes 5 and 6 are off on the four-code types.
    ctx.out.fill(Field::oldCodeBlock, 12, 6, 0);
    // This sets bit 2 of byte 14, the last byte of the fifth code's entry. It must come after the
    // zero fill, which would otherwise clear it.
    ctx.out.setBit(Field::oldCodeBlock, 2, true, 14);
    ctx.out.setBit(Field::codeDisable, 0, true);
    ctx.out.setBit(Field::codeDisable, 1, true);
  }

  void frameMask() {
    Byte mask = 0;
    // All six codes are scanned even on four-code types. Each non-blank code sets bit (number mod
    // 8); for example, 1234567 sets bit 7.
    for (int code = 0; code < 6; ++code)
      if (!encodesAsBlank(codeText(code))) mask = withBit(mask, numberOfText(codeText(code)) % 8, true);
    ctx.out.set(Field::frameMask, mask);
  }

  // Whole bytes of two codes' nibbles, or of their Y/N letters.
  void functionNibbles() {
    // codeCount()/2 gives 2 or 3 pairs, so Field::functionNibbles56 is written only on six-code
    // types.
    const Field fields[] = {Field::functionNibbles12, Field::functionNibbles34, Field::functionNibbles56};
    for (int pair = 0; pair < codeCount() / 2; ++pair) {
      // The indexes are zero-based, so pair 0 covers codes 1 and 2.
      const int odd = 2 * pair, even = 2 * pair + 1;
      for (int i = 0; i < 4; ++i) {
        const int low = encodesAsBlank(codeText(odd)) ? 0 : functionCodeAt(ctx.text(nthSetting(Setting::function01, odd)), i);
        const int high = encodesAsBlank(codeText(even)) ? 0 : functionCodeAt(ctx.text(nthSetting(Setting::function01, even)), i);
        // Position i of the first code's function text goes in the low nibble and the second
        // code's goes in the high nibble. For example, 3 and 0xA make 0xA3.
        ctx.out.set(fields[pair], Byte(((high & 0xF) << 4) | (low & 0xF)), std::size_t(i));
      }
    }
  }

  void priorities() {
    const Field fields[] = {Field::priority12, Field::priority34, Field::priority56};
    for (int pair = 0; pair < codeCount() / 2; ++pair)
      ctx.out.set(fields[pair], Byte(yesNoBits(ctx.text(nthSetting(Setting::priority01, 2 * pair))) |
                                     (yesNoBits(ctx.text(nthSetting(Setting::priority01, 2 * pair + 1))) << 4)));
  }

  void codeTypes() {
    for (int code = 0; code < codeCount(); ++code) {
      const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
      // Type 1 sets only the X bit and type 2 sets only the Y bit. Any other value clears both.
      const int type = ctx.get(nthSetting(Setting::codeType01, code));
      ctx.out.setBit(slot.typeX.field, slot.typeX.bit, type == 1);
      ctx.out.setBit(slot.typeY.field, slot.typeY.bit, type == 2);
    }
    // This runs after the type bits.
    writeRetainAndMemoryFlags(ctx);
  }

  void histories() {
    // The listed types get no history bytes. Only codes 1 to 4 are written on the others.
    if (ctx.isType({32, 35})) return;
    auto bits = [&](int code) { return yesNoBits(ctx.text(nthSetting(Setting::history01, code))); };
    ctx.out.set(Field::histories12, Byte(bits(0) | (bits(1) << 4)));
    ctx.out.set(Field::histories34, Byte(bits(2) | (bits(3) << 4)));
  }

  void fillBytes() {
    // Type 32 clears four fixed ranges, type 35 resets only the byte at 0x2ea, and all other types
    // clear the kept vectors and two small areas.
    if (ctx.type == 32) {
      ctx.out.fillAt(0x14a, 21, kEmptyVectorByte);
      ctx.out.fillAt(0x0af, 26, 0);
      ctx.out.fillAt(0x03c, 8, 0);
      ctx.out.fillAt(0x2c6, 36, 0);
    } else if (ctx.type == 35) {
      ctx.out.setAt(0x2ea, kEmptyVectorByte);
    } else {
      ctx.out.set(Field::keptVectors, kEmptyVectorByte);
      ctx.out.fill(Field::clearArea0bb, 0, 14, 0);
      ctx.out.fillAt(0x0e7, 5, 0);
    }
    // Every type gets bits 1-2 of byte 0x305 cleared.
    ctx.out.setBitsAt(0x305, 1, 2, 0);
  }

  void firmwarePatches() {
    // The flag is used twice: once for the fill and later for the blocks laid over that fill.
    const bool r0104 = ctx.isType({48, 49}) && ctx.codeplug.hasFirmware(Firmware::R0104);
    if (r0104) ctx.out.fillAt(kPatchArea, kPatchAreaSize, kEmptyPatchByte);
    if (ctx.isType({50, 54, 58, 112, 116, 120}) && ctx.anyFirmware({Firmware::R0105, Firmware::R0602, Firmware::R0601})) {
      ctx.out.fillAt(kVectorRun, 22, kEmptyVectorByte);
      ctx.out.fillAt(kPatchArea, kPatchAreaSize, kEmptyPatchByte);
    }
    // For type 33 with R0103, the kept-vector text is read as hex pairs, up to 21 bytes; for
    // example, "F437" gives 0xF4 0x37. A trailing odd digit is ignored.
    if (ctx.type == 33 && ctx.codeplug.hasFirmware(Firmware::R0103)) {
      const std::string& kept = ctx.text(Setting::keptVectors);
      for (std::size_t i = 0; i + 1 < kept.size() && i / 2 < 21; i += 2)
        ctx.out.setAt(kVectorRun + i / 2, Byte(nibbleOfHexDigit(kept[i]) * 16 + nibbleOfHexDigit(kept[i + 1])));
      // kJump is written after the copy, so the first three bytes of the run always end as F4 37
      // 00.
      constexpr Byte kJump[] = {0xF4, 0x37, 0x00};
      ctx.out.putAt(kVectorRun, kJump);
      ctx.out.putAt(kPatchArea, patchBlock(PatchBlock::B18a));
    }
    if (r0104) {
      ctx.out.putAt(kVectorRun, patchBlock(PatchBlock::V22a));
      ctx.out.putAt(kB23At, patchBlock(PatchBlock::B23));
      const int t = ctx.mainType();
      // Main synthesiser types 1 and 3 take B73; every other type takes B63.
      ctx.out.putAt(kB63At, patchBlock(t == 1 || t == 3 ? PatchBlock::B73 : PatchBlock::B63));
    }
    const bool typeBlockPatch = (ctx.isType({50, 58}) && ctx.codeplug.hasFirmware(Firmware::R0105)) ||
                                (ctx.isType({112, 120}) && ctx.codeplug.hasFirmware(Firmware::R0602));
    if (typeBlockPatch) {
      // Types 50 and 112 get kUnprogrammedContrast, while 58 and 120 get 0xB4.
      if (ctx.codeplug.pagerUnprogrammed)
        ctx.out.set(Field::synthContrast, ctx.isType({50, 112}) ? kUnprogrammedContrast : Byte(0xB4));
      ctx.out.putAt(kPatchArea, typeBlock(ctx.type));
      // Only the R0602 types also get the V22b vector and B18b block, laid over the type block.
      if (ctx.isType({112, 120})) {
        ctx.out.putAt(kVectorRun, patchBlock(PatchBlock::V22b));
        ctx.out.putAt(kB18bAt, patchBlock(PatchBlock::B18b));
      }
    }
  }

  void synthesiserAndConstants() {
    ctx.out.set(Field::keptByteTail, Byte(ctx.get(Setting::keptByteTail)));
    writeKeptLetters(ctx);
    writeInjectionSide(ctx.codeplug);
    // Layout G keeps the synthesiser type of its pages, as D to F do.
    if (ctx.layout == Layout::G)
      bandTableOfType(ctx.codeplug, ctx.mainType());
    else
      bandTableType0And2(ctx.codeplug);
    writeReferenceByte(ctx.codeplug);
    // These writes depend on the constants chosen earlier in dataInversionAndCodingFormat.
    ctx.out.setBits(Field::decoderConstB, 6, 2, unsigned(constants.b));
    ctx.out.setBits(Field::code1Disable, 4, 4, unsigned(constants.a));
    ctx.out.setBits(Field::decoderConstC, 2, 6, unsigned(constants.c));
    writeControlByte(ctx.codeplug);
    // Band goes in bits 3-6 and the NW flag in bit 7. Bits 0-2 are written from keptBits073 in
    // encodeLayoutsAtoC.
    ctx.out.setBits(Field::bandFlags, 3, 4, unsigned(ctx.get(Setting::freqBand)));
    ctx.out.setBit(Field::bandFlags, 7, ctx.flag(Setting::nwBand));
  }
};

}  // namespace

void encodeLayoutsAtoC(Codeplug& codeplug) {
  // A codeplug loaded as type 32 whose image is now another type gets that type's conversion
  // defaults before the encoder is built.
  if (codeplug.loadedPagerType == 32 && codeplug.image.pagerType() != 32)
    loadConversionDefaults(codeplug, codeplug.image.pagerType());
  OlderEncoder e(codeplug);
  EncodeContext& ctx = e.ctx;

  // The type byte is written for unprogrammed pagers and for types in kTypeByteWritten.
  const bool writeType = codeplug.pagerUnprogrammed || inTypeSet(ctx.type, kTypeByteWritten);
  writeHeader(ctx, writeType, e.modelClass());
  writePassword(ctx, Field::otaPassword, Setting::otaPassword);
  e.dataInversionAndCodingFormat();
  e.codes();
  e.frameMask();
  e.functionNibbles();
  writeVersionEndCharAndBattery(ctx);
  // Synthesiser words are written only when synthValid is set, the same flag copied to
  // decoder-control bit 2.
  if (codeplug.synthValid) writeSynthWords(codeplug, Receiver::Main);
  e.priorities();
  writeIdentity(ctx);
  writeLanguageAndSecurity(ctx);
  ctx.out.setBits(Field::bandFlags, 0, 3, unsigned(ctx.get(Setting::keptBits073)));
  applyMemoryRules(ctx);
  writeNotebookAndMessageFlags(ctx);
  writeMenuFlags(ctx);
  writeTimeFlags(ctx);
  e.codeTypes();
  writeAlertFlags(ctx, ctx.layoutBOrC());
  writeTimesCountAndTune(ctx);
  writeCharacterSet(ctx, !inTypeSet(codeplug.image.pagerType(), kNewestModel));
  writeContrast(ctx);
  writeLowCellAndSecondAdjust(ctx);
  clearUnusedBytes(ctx, 10);
  writeAlertTones(ctx, ctx.layoutBOrC());
  writeMemoryCodeAndGroupPassword(ctx);
  e.histories();
  writePrompts(ctx);
  // fillBytes must precede firmwarePatches. Fills such as type 35's byte at 0x2ea (kVectorRun)
  // would otherwise overwrite patch vectors.
  e.fillBytes();
  e.firmwarePatches();
  e.synthesiserAndConstants();
  writeDecodingOptionBits(codeplug, ctx.versionMajor9());
}

// finishLayoutC writes 16 newer-style code slots, clears the old vector and patch places, and on
// R0708 puts the type block.
void finishLayoutC(Codeplug& codeplug) {
  EncodeContext ctx(codeplug, EncodeTarget::File);
  // The block and the two constant decoder tables (0x754-0x783, 0x600-0x6ff).
  encodeDecoderParameters(codeplug);
  for (int slot = 1; slot <= 16; ++slot) {
    const std::string blank(7, ' ');
    // Slots 1 to 6 take codes 1 to 6. Slots 7 to 16 get seven spaces, which writeNewerCodeSlot
    // writes as blank.
    writeNewerCodeSlot(ctx, slot, slot <= 6 ? ctx.text(nthSetting(Setting::code01, slot - 1)) : blank);
  }
  ctx.out.setBits(Field::codeSlots, 0, 2, unsigned(ctx.get(Setting::codingFormat)), codeSlotByte(kCodingFormatSlot, 2));
  // This covers 0x2f6 up to 0x5ff, 778 bytes. The next fill ends exactly at 0x2f6.
  ctx.out.fillAt(0x2f6, 0x600 - 0x2f6, 0);
  ctx.out.fillAt(0x2ea, 12, 0);
  ctx.out.fill(Field::patchVectors, 0, 52, kEmptyVectorByte);
  if (codeplug.hasFirmware(Firmware::R0708)) {
    ctx.out.fill(Field::patchBlock, 0, 50, kEmptyPatchByte);
    if (codeplug.pagerUnprogrammed) ctx.out.set(Field::synthContrast, kUnprogrammedContrast);
    // The type block goes over the 50-byte fill, so it must follow that fill.
    ctx.out.put(Field::patchBlock, 0, typeBlock(ctx.type));
  }
}

}  // namespace kpps

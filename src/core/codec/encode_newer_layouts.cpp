// Encoders of layouts D to F and H (pager types 145-153 and 177-180).
#include "codeplug/code_slots.h"
#include "codec/codec_tables.h"
#include "codec/encode_context.h"
#include "codec/encoders.h"
#include "codeplug/frequency_text.h"
#include "codec/patch_blocks.h"
#include "codec/synth_search.h"
#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoding_options.h"

namespace kpps {
namespace {

// Bytes relative to Field::decoderParameters (D-F 0x7b4, H 0xfb4).
constexpr std::size_t kDualTuning = 0x02;   // two bytes
// kOption0 lands at 0x7c5 on D-F and at 0xfc5 on H. It first gets 0x68, and dualFrequencySettings
// later overwrites it with 120.
constexpr std::size_t kOption0 = 0x11;
constexpr std::size_t kOption1 = 0x12;
constexpr std::size_t kToneOnly = 0x13;
constexpr std::size_t kLastParameter = 0x14;
// Bytes after Field::keptByteTail.
constexpr std::size_t kPatchLimits = 1;  // two bytes

// Absolute places of the firmware patches of layouts D to H.
constexpr std::size_t kVectorSlot = 0x7d8;
// The gaps between these offsets match the numbers in the names. 0x5f8 plus 11 is 0x603, 0x603
// plus 31 is 0x622, and 0x622 plus 46 is 0x650.
constexpr std::size_t kFamily8B11 = 0x5f8;
constexpr std::size_t kB31At = 0x603;
constexpr std::size_t kB46At = 0x622;
constexpr std::size_t kB70At = 0x650;
// This is used by layout H and by the R0803 dual-frequency path. Within one encode, only one of
// the two B11 places is filled. Both share the vector at kVectorSlot.
constexpr std::size_t kDualB11 = 0x68b;
// These entries run in the same order as the blocks in family8Patch.
constexpr std::size_t kFamily8VectorAt[] = {0x7cc, 0x7e4, 0x7e8};  // of B31, B46, B70
constexpr std::size_t kB11Size = 11;

// Layout H: fields past the general block.
constexpr std::size_t kLayoutHFlagB95 = 0xb95;
// The area spans 0xc16 to 0xe15 and is cleared only when the target is a file.
constexpr std::size_t kPagerOnlyArea = 0xc16;
constexpr std::size_t kPagerOnlyAreaSize = 512;
// The area spans 0x6c4 to 0xb84, which stops below the kLayoutHFlagB95 flag byte.
constexpr std::size_t kClearedArea = 0x6c4;
constexpr std::size_t kClearedAreaSize = 1217;
constexpr std::size_t kKeySelectorCount = 64;

// A flag h selects layout H, and fromPager makes several layout H fields copy from pagerReadImage
// instead of from settings. Both stay fixed for the object's life.
struct Newer {
  EncodeContext ctx;
  bool h;
  // Only encodeLayoutHFromPager sets this flag, always together with h.
  bool fromPager;

  Codeplug& cp() { return ctx.codeplug; }
  const CodeplugImage& pagerImage() const { return ctx.codeplug.pagerReadImage; }
  // code is one-based here, unlike in the older encoder.
  const std::string& codeText(int code) const { return ctx.text(nthSetting(Setting::code01, code - 1)); }
  std::size_t slotThird(int slot) const { return codeSlotByte(slot, 2); }
  // These are bits 0-1 of a slot's third byte. writeNewerCodeSlot keeps those two bits, so flags
  // written here survive a later rewrite of the slot's code.
  void slotBits(int slot, unsigned value) { ctx.out.setBits(Field::codeSlots, 0, 2, value, slotThird(slot)); }
  bool dualFrequency() const { return inTypeSet(ctx.type, kDualFrequency); }
  // Copies bytes of a field from the pager's own image.
  void copyFromPager(Field f, std::size_t k, std::size_t count) {
    // The same offset is used for reading and writing, so each byte lands where it was read.
    const std::size_t at = cp().offsets.offset(f, k);
    for (std::size_t i = 0; i < count; ++i) ctx.out.setAt(at + i, pagerImage().at(at + i));
  }

  char modelClass() {
    // The model code, not the list index beside it: the programming
    // comparisons and the converter set the model code of the codeplug.
    const int model = ctx.get(Setting::modelCode);
    // Layouts F and H map models 3/2/other to '9'/'8'/'7', and D and E map them to '6'/'4'/'5'.
    // For example, model 2 on E gives '4'.
    if (h || ctx.isLayout(Layout::F)) return model == 3 ? '9' : model == 2 ? '8' : '7';
    return model == 3 ? '6' : model == 2 ? '4' : '5';
  }

  void keySelectors() {
    if (fromPager) {
      copyFromPager(Field::keySelectors, 0, kKeySelectorCount);
      return;
    }
    for (std::size_t i = 0; i < kKeySelectorCount; ++i) {
      const std::string& text = ctx.text(nthSetting(Setting::Decryptkey01A, int(i)));
      // The text "NO" becomes 0. Any other text becomes its number, truncated to a byte.
      ctx.out.set(Field::keySelectors, text == "NO" ? 0 : Byte(numberOfText(text)), i);
    }
  }

  void slotSettings() {
    ctx.out.setBit(Field::codeSlots, 1, ctx.get(Setting::dataInversion) == 1 || ctx.mainSide() == 2,
                   slotThird(kDataInversionSlot));
    ctx.out.setBit(Field::decoderControl, 2, cp().synthValid);
    const unsigned format = unsigned(ctx.get(Setting::codingFormat));
    ctx.out.setBits(Field::decoderControl, 0, 2, format);
    slotBits(kCodingFormatSlot, format);
  }

  void frameMask() {
    Byte mask = 0;
    for (int code = 1; code <= 16; ++code)
      if (!encodesAsBlank(codeText(code))) mask = withBit(mask, numberOfText(codeText(code)) % 8, true);
    ctx.out.set(Field::frameMask, mask);
  }

  void functionNibbles() {
    // Eight pairs of four bytes make 32 bytes. For example, k=2, i=1 is byte 9, which holds
    // position 1 of code 5 (low nibble) and code 6 (high nibble).
    for (int k = 0; k < 8; ++k)
      for (int i = 0; i < 4; ++i) {
        const int odd = 2 * k + 1, even = 2 * k + 2;
        const int low = encodesAsBlank(codeText(odd)) ? 0 : functionCodeAt(ctx.text(nthSetting(Setting::function01, odd - 1)), i);
        const int high = encodesAsBlank(codeText(even)) ? 0 : functionCodeAt(ctx.text(nthSetting(Setting::function01, even - 1)), i);
        ctx.out.set(Field::functionNibbles, Byte(((high & 0xF) << 4) | (low & 0xF)), std::size_t(4 * k + i));
      }
  }

  void synthWords() {
    if (!cp().synthValid) return;
    writeSynthWords(cp(), Receiver::Main);
    // Only dual-frequency types get second-receiver words.
    if (dualFrequency()) writeSynthWords(cp(), Receiver::Second);
  }

  void codeTypes() {
    for (int code = 1; code <= 16; ++code) {
      const int type = ctx.get(nthSetting(Setting::codeType01, code - 1));
      const bool low = code <= 8;
      // Code 1 maps to bit 7 and code 8 to bit 0; code 9 starts again at bit 7 of the second byte.
      const int bit = 7 - (code - 1) % 8;
      ctx.out.setBit(low ? Field::codeTypeX1to8 : Field::codeTypeX9to16, bit, type == 1);
      ctx.out.setBit(low ? Field::codeTypeY1to8 : Field::codeTypeY9to16, bit, type == 2);
    }
    writeRetainAndMemoryFlags(ctx);
  }

  void displayAndMenuFlags() {
    // Bits 6-7 carry the model code that codeSlots writes, so they are kept. Bit 3 ends up
    // cleared.
    const Byte display = ctx.out.byte(Field::displayFlags) & 0xC0;
    ctx.out.set(Field::displayFlags, Byte(display | (ctx.flag(Setting::zoom) ? 0x01 : 0) |
                                          (ctx.flag(Setting::defaultZoom) ? 0x02 : 0) |
                                          (ctx.flag(Setting::onOffDuty) ? 0x04 : 0) |
                                          (ctx.flag(Setting::timeFormat) ? 0x10 : 0) |
                                          (ctx.flag(Setting::turnOnPager) ? 0x20 : 0)));
    ctx.out.setBit(Field::menuFlags0eb, 0, ctx.flag(Setting::newAlertMenu));
    ctx.out.setBit(Field::menuFlags0eb, 2, ctx.flag(Setting::selDutySource));
    // Bits 5-7 of this byte are set later by dualFrequencySettings on H, E and F.
    ctx.out.setBits(Field::menuFlags0eb, 3, 2, 0);
    if (ctx.inSet(kSingleFrequencyMenu)) ctx.out.setBits(Field::menuFlags0eb, 6, 2, 0);
  }

  void defaultReminder() {
    // Byte 1 packs fixAlert into bits 5-7, crescendo into bit 4, vibration into bit 3 and the
    // alert mode into bits 0-2. For example, fixAlert 2, crescendo on and mode 5 give 0x55.
    ctx.out.set(Field::defaultReminder,
                Byte(((ctx.get(Setting::fixAlert) & 7) << 5) | (ctx.flag(Setting::defaultReminderCrescendoMode) ? 0x10 : 0) |
                     (ctx.flag(Setting::defaultReminderVibMode) ? 0x08 : 0) | (ctx.get(Setting::defaultReminderAlertMode) & 7)),
                1);
    // The pattern goes in bits 0-6 of byte 0, and bit 7 keeps its value.
    ctx.out.setBits(Field::defaultReminder, 0, 7, unsigned(ctx.get(Setting::defaultReminderAlertPattern)));
  }

  void histories() {
    // Four bytes cover codes 1 to 8, with the odd code in the low nibble.
    for (int k = 0; k < 4; ++k)
      ctx.out.set(Field::histories,
                  Byte(yesNoBits(ctx.text(nthSetting(Setting::history01, 2 * k))) |
                       (yesNoBits(ctx.text(nthSetting(Setting::history01, 2 * k + 1))) << 4)),
                  std::size_t(k));
  }

  void synthesiserBytes() {
    ctx.out.set(Field::keptByteTail, Byte(ctx.get(Setting::keptByteTail)));
    writeKeptLetters(ctx);
    writeInjectionSide(cp());
    bandTableOfType(cp(), ctx.mainType());
    writeReferenceByte(cp());
    writeControlByte(cp());
  }

  void codeSlots() {
    // Slots past 16 are written blank, keeping their bits 0-1.
    for (int slot = 1; slot <= kCodeSlotCount; ++slot)
      writeNewerCodeSlot(ctx, slot, slot <= 16 ? std::string_view(codeText(slot)) : std::string_view("       "));
    ctx.out.setBits(Field::displayFlags, 6, 2, unsigned(ctx.get(Setting::modelCode)));
  }

  void longAlertCapcodes() {
    for (int b = 0; b < 8; ++b) {
      // Byte 0 holds codes 1-8 and byte 1 holds codes 9-16, with bit b standing for code b+1.
      ctx.out.setBit(Field::longAlertCapcodes, b, ctx.flag(nthSetting(Setting::Long_Alert_Capcode01, b)), 0);
      ctx.out.setBit(Field::longAlertCapcodes, b, ctx.flag(nthSetting(Setting::Long_Alert_Capcode01, b + 8)), 1);
    }
  }

  void sourceTable() {
    for (int code = 1; code <= 16; ++code) {
      auto letter = [&](Setting first, int slot) {
        const std::string& letters = ctx.text(nthSetting(first, code - 1));
        // A letter position missing from the text counts as no.
        return std::size_t(slot - 1) < letters.size() && letters[std::size_t(slot - 1)] == 'Y';
      };
      for (int slot = 1; slot <= 4; ++slot) {
        const std::size_t e = sourceEntry(code, slot);
        // k is the flat setting index; for example, code 3 slot 2 gives k = 9.
        const int k = 4 * (code - 1) + (slot - 1);
        ctx.out.setBit(Field::sourceTable, kSourceOnOffDutyBit, letter(Setting::onOffDuty01, slot), e + 1);
        ctx.out.setBit(Field::sourceTable, kSourceFixAlertBit, letter(Setting::fixAlert01, slot), e + 1);
        ctx.out.setBit(Field::sourceTable, kSourceInterruptVibBit, letter(Setting::interruptVib01, slot), e + 1);
        // Byte e+1 holds the alert mode in bits 0-2 plus the flag bits, and byte e holds the
        // pattern.
        ctx.out.setBits(Field::sourceTable, 0, 3, unsigned(ctx.get(nthSetting(Setting::alertMode01_1, k))), e + 1);
        ctx.out.set(Field::sourceTable, Byte(ctx.get(nthSetting(Setting::alertPattern01_1, k))), e);
        ctx.out.setBit(Field::sourceTable, kSourceCrescendoBit, letter(Setting::crescendo01, slot), e + 1);
        ctx.out.setBit(Field::sourceTable, kSourcePriorityBit, letter(Setting::priority01, slot), e + 1);
      }
      // This is written once, inside the first code's pass, only in major version 9.
      if (code == 1 && ctx.versionMajor9()) longAlertCapcodes();
    }
  }

  void typeBlockPatch() {
    // This local hides the function of the same name, which is why the call below is qualified.
    bool typeBlock = false;
    if (h) {
      // Without the layout's firmware, the method returns before the fill, so the patch block
      // stays as it was.
      if (!ctx.anyFirmware(firmware_set::kLayoutH)) return;
      typeBlock = (ctx.inSet(kFirmwareLineR0805) && ctx.anyFirmware(firmware_set::kLayoutH177And178)) ||
                  (ctx.inSet(kFirmwareLineR0812) && ctx.anyFirmware(firmware_set::kLayoutH179And180));
    } else {
      if (!ctx.anyFirmware(firmware_set::kLayoutsDToF)) return;
      typeBlock = (ctx.isLayout(Layout::D) && ctx.codeplug.hasFirmware(Firmware::R0801)) ||
                  (ctx.isLayout(Layout::E) && ctx.codeplug.hasFirmware(Firmware::R0802)) ||
                  (ctx.isLayout(Layout::F) && ctx.codeplug.hasFirmware(Firmware::R0803));
    }
    // The block is reset even when no type block follows.
    ctx.out.fill(Field::patchBlock, 0, 50, kEmptyPatchByte);
    if (!typeBlock) return;
    if (cp().pagerUnprogrammed) ctx.out.set(Field::synthContrast, kUnprogrammedContrast);
    ctx.out.put(Field::patchBlock, 0, kpps::typeBlock(ctx.type));
  }

  void lcdAdjust() {
    ctx.out.set(Field::lcdAdjust, Byte(ctx.get(Setting::lcdAdjust1)), 0);
    ctx.out.set(Field::lcdAdjust, Byte(ctx.get(Setting::lcdAdjust2)), 1);
  }

  // Several methods call this, and the last call wins. decoderBlockAndFixedBytes writes 150/10 (or
  // 0xC3/0x10 on H), the R0801 and R0803 patches write 3/10, and layoutHTail writes 0xC3/0x10.
  void patchLimits(Byte first, Byte second) {
    ctx.out.set(Field::keptByteTail, first, kPatchLimits);
    ctx.out.set(Field::keptByteTail, second, kPatchLimits + 1);
  }

  void decoderBlockAndFixedBytes() {
    // The fixed bytes below overwrite parts of the decoder block, so they must follow it.
    encodeDecoderParameters(cp());
    ctx.out.set(Field::decoderParameters, 0x68, kOption0);
    ctx.out.set(Field::decoderParameters, 0x85, kOption1);
    ctx.out.setBit(Field::decoderParameters, 7, ctx.flag(Setting::toneOnlySupport), kToneOnly);
    ctx.out.set(Field::decoderParameters, 0, kLastParameter);
    ctx.out.fill(Field::clearArea0b5, 0, 4, 0);
    ctx.out.fill(Field::clearArea0bb, 0, 4, 0);
    ctx.out.fill(Field::patchVectors, 0, 52, kEmptyVectorByte);
    if (h) {
      patchLimits(0xC3, 0x10);
      return;
    }
    patchLimits(150, 10);
    // Layouts E and F get 255/1 later, from dualFrequencySettings.
    if (ctx.isLayout(Layout::D)) dualTuning(32, 2);
  }

  void dualTuning(Byte first, Byte second) {
    ctx.out.set(Field::decoderParameters, first, kDualTuning);
    ctx.out.set(Field::decoderParameters, second, kDualTuning + 1);
  }

  void maxErrorsAndLostSync() {
    ctx.out.setBits(Field::maxErrors, 6, 2, unsigned(ctx.get(Setting::maxErrorsUHB7B6)));
    ctx.out.setBits(Field::maxErrors, 4, 2, unsigned(ctx.get(Setting::maxErrorsUHB5B4)));
    // Only four bits are used, split into two slots. For example, 6 puts 2 in the low slot and 1
    // in the high slot.
    const unsigned lost = unsigned(ctx.get(Setting::scLostNumNormalMod));
    slotBits(kLostSyncLowSlot, lost & 3);
    slotBits(kLostSyncHighSlot, (lost >> 2) & 3);
  }

  // A vector at 0x7d8 to an 11-byte block, used for synthesiser types 1 and 3.
  void b11Patch(std::size_t blockAt) {
    // The vector and block are cleared first, so synthesiser types other than 1 and 3 keep an
    // empty vector and a zeroed block.
    ctx.out.fillAt(kVectorSlot, 4, kEmptyVectorByte);
    ctx.out.fillAt(blockAt, kB11Size, 0);
    const int t = ctx.mainType();
    if (t == 1 || t == 3) {
      ctx.out.putAt(kVectorSlot, patchVector(blockAt));
      ctx.out.putAt(blockAt, patchBlock(PatchBlock::B11));
    }
  }

  void family8Patch() {
    // This applies only to layout D with R0801, and it overrides the 150/10 patch limits.
    if (!ctx.isLayout(Layout::D) || !ctx.codeplug.hasFirmware(Firmware::R0801)) return;
    b11Patch(kFamily8B11);
    patchLimits(3, 10);
    const std::size_t blocksAt[] = {kB31At, kB46At, kB70At};
    const PatchBlock blocks[] = {PatchBlock::B31, PatchBlock::B46, PatchBlock::B70};
    for (int i = 0; i < 3; ++i) {
      ctx.out.putAt(kFamily8VectorAt[i], patchVector(blocksAt[i]));
      ctx.out.putAt(blocksAt[i], patchBlock(blocks[i]));
    }
  }

  void dualFrequencySettings() {
    // H keeps the flag in toneOnlyFlags bit 6. E and F, the only other callers, keep it in slot
    // bits.
    if (h)
      ctx.out.setBit(Field::toneOnlyFlags, 6, ctx.flag(Setting::supportDualFreq));
    else
      slotBits(kDualFrequencySlot, unsigned(ctx.get(Setting::supportDualFreq)));
    ctx.out.setBit(Field::menuFlags0eb, 5, false);
    ctx.out.setBit(Field::menuFlags0eb, 6, true);
    ctx.out.setBit(Field::menuFlags0eb, 7, ctx.flag(Setting::dualFreqMenu));
    // Rows are indexed by the clamped coding format; for example, format 1 gives 56 and 24.
    constexpr Byte kCodingConstants[3][2] = {{43, 11}, {56, 24}, {80, 48}};
    const int format = std::clamp(ctx.get(Setting::codingFormat), 0, 2);
    ctx.out.set(Field::dualCodingConstants, kCodingConstants[format][0], 0);
    ctx.out.set(Field::dualCodingConstants, kCodingConstants[format][1], 1);
    // This overrides the 0x68 that decoderBlockAndFixedBytes wrote, so it must run after that
    // method.
    ctx.out.set(Field::decoderParameters, 120, kOption0);
    slotBits(8, 0);
    slotBits(9, 1);
    slotBits(13, 3);
    dualTuning(255, 1);
    if (!h && ctx.codeplug.hasFirmware(Firmware::R0803)) {
      b11Patch(kDualB11);
      patchLimits(3, 10);
    }
  }

  void bandFlags() {
    // Bits 0-1 of this byte come from keptBits073 in run. The main synthesiser type goes in bits
    // 4-5 of the reference byte.
    ctx.out.setBits(Field::bandFlags, 3, 4, unsigned(ctx.get(Setting::freqBand)));
    ctx.out.setBit(Field::bandFlags, 7, ctx.flag(Setting::nwBand));
    ctx.out.setBit(Field::bandFlags, 2, ctx.flag(Setting::nwBandCombo));
    ctx.out.setBits(Field::synthReference, 4, 2, unsigned(ctx.mainType()));
  }

  void userPassword() {
    const std::string& keys = ctx.text(Setting::cpwFc_Password);
    // The length is clamped to 2-9. Each key keeps the low two bits of its digit, and the first
    // key sits highest. For example, "1230" gives length 4 and value 0x6C. With length 9, the
    // first key (shift 16) is dropped.
    const int length = std::clamp(int(keys.size()), 2, 9);
    unsigned value = 0;
    for (int i = 1; i <= int(keys.size()) && i <= length; ++i) {
      const int shift = 2 * (length - i);
      if (shift < 16) value |= (unsigned(keys[std::size_t(i - 1)] - '0') & 3U) << shift;
    }
    // Bits 0-4 hold the flags and bits 5-7 hold length minus 2.
    ctx.out.set(Field::userFlags,
                Byte((ctx.flag(Setting::cpfUif_Paging_Auto_Backlight) ? 0x01 : 0) |
                     (ctx.flag(Setting::cpfUif_Auto_Backlight_Mode) ? 0x02 : 0) |
                     (ctx.flag(Setting::cpfUif_New_Msg_Auto_Display) ? 0x04 : 0) |
                     (ctx.flag(Setting::fUif_User_Password_Enable) ? 0x08 : 0) |
                     (ctx.flag(Setting::fUif_User_Password_Level) ? 0x10 : 0) | (((length - 2) & 7) << 5)));
    ctx.out.littleEndian(Field::userPasswordTimeout, 0, 2, std::uint32_t(ctx.get(Setting::cpwFc_Pswd_Timeout)) & 0xFFFF);
    ctx.out.littleEndian(Field::userPassword, 0, 2, value & 0xFFFF);
  }

  void userFlagBytes049() {
    ctx.out.set(Field::userFlags049, 0x44, 0);
    ctx.out.set(Field::userFlags049, 0xA8, 1);
  }

  void storedFrequencies() {
    if (ctx.mainType() != 3) return;
    // The text is converted with rounding up, and negative results become 0. The two frequencies
    // go in bytes 2-5 and 6-9.
    auto hertz = [&](Setting s) { return std::uint32_t(std::max<std::int64_t>(frequencyHertzOfText(ctx.text(s), HertzRounding::Up), 0)); };
    ctx.out.littleEndian(Field::storedFrequencies, 2, 4, hertz(Setting::frequency));
    ctx.out.littleEndian(Field::storedFrequencies, 6, 4, hertz(Setting::frequency2));
  }

  // Layout H after the password fields.
  void layoutHTail() {
    patchLimits(0xC3, 0x10);
    writeRateSlotBits(cp().image, ctx.get(Setting::codingFormat), inTypeSet(cp().image.pagerType(), kNewestModel));
    ctx.out.setAt(kLayoutHFlagB95, 1);
    // The pager-only area is cleared only when writing a file.
    if (ctx.target == EncodeTarget::File) ctx.out.fillAt(kPagerOnlyArea, kPagerOnlyAreaSize, 0);
    ctx.out.fillAt(kClearedArea, kClearedAreaSize, 0);
    const int slots = ctx.get(Setting::PersonalMessageSlotQty);
    if (fromPager) {
      copyFromPager(Field::frameMask, 0, 1);
      // The single-message bit is set for one slot, or when the pager's own image already had it.
      const bool pagerBit = pagerImage().bit(cp().offsets.offset(Field::timeFlags079), 2);
      ctx.out.setBit(Field::timeFlags079, 2, slots == 1 || pagerBit);
      copyFromPager(Field::autoDeleteTime, 0, 2);
    } else {
      // This replaces the code mask that frameMask wrote. Only bit 7 is kept, and bit 6 is set for
      // two slots.
      ctx.out.set(Field::frameMask, Byte((ctx.out.byte(Field::frameMask) & 0x80) | (slots == 2 ? 0x40 : 0)));
      ctx.out.setBit(Field::timeFlags079, 2, slots == 1);
      const int index = ctx.get(Setting::AutoDeleteMessageTime);
      // An index outside kAutoDeleteSeconds stores 0 seconds.
      const int seconds = index >= 0 && index < int(kAutoDeleteSeconds.size()) ? kAutoDeleteSeconds[std::size_t(index)] : 0;
      ctx.out.littleEndian(Field::autoDeleteTime, 0, 2, std::uint32_t(seconds));
    }

    if (fromPager) {
      copyFromPager(Field::timeUpdateTimes, 0, 4);
      copyFromPager(Field::xtalTolerance, 0, 2);
      copyFromPager(Field::timeUpdateSlot, 0, 3);
      copyFromPager(Field::count084, 0, 1);
    } else {
      const Setting times[] = {Setting::TimeUpdatefunctionEnableTimeH, Setting::TimeUpdatefunctionEnableTimeM,
                               Setting::TimeUpdatefunctionDisableTimeH, Setting::TimeUpdatefunctionDisableTimeM};
      for (std::size_t i = 0; i < 4; ++i) ctx.out.set(Field::timeUpdateTimes, Byte(numberOfText(ctx.text(times[i]))), i);
      ctx.out.set(Field::xtalTolerance, Byte(numberOfText(ctx.text(Setting::MinuteOffsetforXtalTolerance))));
      // Bits 4-6 are kept, the cross time zone goes in bits 0-3 and the RTC check goes in bit 7.
      ctx.out.set(Field::timeZone, Byte((ctx.out.byte(Field::timeZone) & 0x70) | (ctx.get(Setting::CrossTimeZone) & 0x0F) |
                                        (ctx.flag(Setting::RtcUpdatewithPagerTimeCheck) ? 0x80 : 0)));
      writeTimeUpdateSlot();
      // The capability flags own bits 0 to 3 (bits 1 and 2 only in major
      // version 9); the rest of the byte stays as read (count084).
      const bool major9 = ctx.versionMajor9();
      // For example, before major version 9 with count084 at 0x30 and all flags on, the byte
      // becomes 0x39.
      const unsigned owned = major9 ? 0x0F : 0x09;
      const unsigned flags = (ctx.flag(Setting::supporthomeid) ? 0x01 : 0) |
                             (ctx.flag(Setting::supportrtcupdate) ? 0x02 : 0) |
                             (ctx.flag(Setting::supportlongalert) ? 0x04 : 0) |
                             ((unsigned(ctx.get(Setting::SupportSecure)) & 1) << 3);
      ctx.out.set(Field::count084, Byte((unsigned(ctx.get(Setting::count084)) & ~owned & 0xFF) | (flags & owned)));
    }
    // When copying from the pager before major version 9, the capcode bits are not written.
    if (!fromPager || ctx.versionMajor9()) longAlertCapcodes();
    // The period is stored times 16; for example, 5 becomes 80.
    ctx.out.littleEndian(Field::longAlertPeriod, 0, 2, std::uint32_t(ctx.get(Setting::Long_Alert_Period) * 16) & 0xFFFF);
    if (fromPager) {
      userFlagBytes049();
      // From the pager, slots 18 onward are switched off, including their bits 0-1, unlike the
      // blank form used by writeNewerCodeSlot.
      for (int slot = 18; slot <= kCodeSlotCount; ++slot) {
        constexpr Byte kOff[] = {0x80, 0x00, 0x00};
        ctx.out.put(Field::codeSlots, codeSlotByte(slot, 0), kOff);
      }
    } else {
      storedFrequencies();
    }
  }

  void writeTimeUpdateSlot() {
    const std::string_view text = ctx.text(Setting::TimeUpdateCapcode);
    const std::size_t at = cp().offsets.offset(Field::timeUpdateSlot);
    const std::size_t slots = cp().offsets.offset(Field::codeSlots);
    // The slot number is the 3-byte distance from the start of the code slots plus one; for
    // example, 51 bytes in gives slot 18.
    writeNewerCodeSlot(ctx, int((at - slots) / 3) + 1, text);
    // Bit 7 of the first byte is set whenever the enable setting is not 1.
    ctx.out.setBit(Field::timeUpdateSlot, 7, ctx.get(Setting::TimeUpdateCapcodeEnable) != 1);
  }

  // Layout G after encodeLayoutsAtoC: the places that layout shares with D
  // to F (code slots, function nibbles, code types, source table, histories,
  // menu and display flags) and the synthesiser type bits of the pages.
  void finishLayoutG() {
    // The object is built for a file with h and fromPager both false.
    slotSettings();
    frameMask();
    functionNibbles();
    ctx.out.setBit(Field::timeFlags079, 2, ctx.flag(Setting::EnableSingleMessage));
    codeTypes();
    displayAndMenuFlags();
    defaultReminder();
    histories();
    codeSlots();
    sourceTable();
    ctx.out.setBit(Field::toneOnlyFlags, 7, ctx.flag(Setting::toneOnlySupport));
    maxErrorsAndLostSync();
    bandFlags();
    storedFrequencies();
  }

  void run() {
    // The type byte is always written for these layouts.
    writeHeader(ctx, true, modelClass());
    if (h) keySelectors();
    writePassword(ctx, Field::otaPassword, Setting::otaPassword);
    slotSettings();
    frameMask();
    functionNibbles();
    writeVersionEndCharAndBattery(ctx);
    synthWords();

    writeIdentity(ctx);
    writeLanguageAndSecurity(ctx);
    ctx.out.setBits(Field::bandFlags, 0, 2, unsigned(ctx.get(Setting::keptBits073)));
    applyMemoryRules(ctx);
    writeNotebookAndMessageFlags(ctx);
    writeMenuFlags(ctx);
    writeTimeFlags(ctx);
    // Layout H sets this bit in layoutHTail instead.
    if (!h) ctx.out.setBit(Field::timeFlags079, 2, ctx.flag(Setting::EnableSingleMessage));
    codeTypes();
    const bool olderFamilies = ctx.isLayout(Layout::D) || ctx.isLayout(Layout::E) || ctx.isLayout(Layout::F);
    writeAlertFlags(ctx, olderFamilies || cp().converterMode);
    displayAndMenuFlags();
    defaultReminder();

    writeTimesCountAndTune(ctx);
    // frameMask bit 7 holds the out-of-range flag, and layoutHTail keeps that bit.
    if (h && !fromPager) ctx.out.setBit(Field::frameMask, 7, ctx.flag(Setting::OutOfRangeSource));
    writeCharacterSet(ctx, !h);
    writeContrast(ctx);
    writeLowCellAndSecondAdjust(ctx);
    clearUnusedBytes(ctx, 11);
    writeAlertTones(ctx, olderFamilies || cp().converterMode);
    writeMemoryCodeAndGroupPassword(ctx);
    histories();
    writePrompts(ctx);
    synthesiserBytes();
    codeSlots();
    sourceTable();
    // typeBlockPatch, lcdAdjust, decoderBlockAndFixedBytes and maxErrorsAndLostSync run in this
    // order. The later patch and dual-frequency steps overwrite bytes that
    // decoderBlockAndFixedBytes set.
    typeBlockPatch();
    lcdAdjust();
    decoderBlockAndFixedBytes();
    maxErrorsAndLostSync();
    if (h) {
      if (ctx.anyFirmware(firmware_set::kLayoutH)) b11Patch(kDualB11);
    } else {
      family8Patch();
    }
    // This must follow decoderBlockAndFixedBytes, whose kOption0, dual tuning and patch limits it
    // replaces.
    if (h || ctx.isLayout(Layout::E) || ctx.isLayout(Layout::F)) dualFrequencySettings();
    bandFlags();
    if (h) {
      userPassword();
      layoutHTail();
    } else {
      if (ctx.isLayout(Layout::F)) {
        userPassword();
        userFlagBytes049();
        // Layout F writes the rate slot bits here; layout H writes them in layoutHTail.
        writeRateSlotBits(cp().image, ctx.get(Setting::codingFormat), inTypeSet(cp().image.pagerType(), kNewestModel));
      }
      storedFrequencies();
    }
    writeDecodingOptionBits(cp(), ctx.versionMajor9());
  }
};

}  // namespace

// writeNewerCodeSlot packs 21 bits of the code into three bytes and keeps bits 0-1 of the third
// byte. A blank code becomes 0x80 00 plus those kept bits.
void writeNewerCodeSlot(EncodeContext& ctx, int slot, std::string_view codeText) {
  const std::size_t at = codeSlotByte(slot, 0);
  const Byte kept = ctx.out.byte(Field::codeSlots, at + 2) & 0x03;
  if (encodesAsBlank(codeText)) {
    ctx.out.set(Field::codeSlots, 0x80, at);
    ctx.out.set(Field::codeSlots, 0x00, at + 1);
    ctx.out.set(Field::codeSlots, kept, at + 2);
    return;
  }
  const std::uint32_t v = std::uint32_t(numberOfText(codeText));
  // For example, 1234567 gives 0x4B 0x5A and then 0x1C OR the kept bits. Code bits above 21 are
  // dropped, and bit 7 of the first byte stays 0.
  ctx.out.set(Field::codeSlots, Byte((v >> 14) & 0x7F), at);
  ctx.out.set(Field::codeSlots, Byte((v >> 6) & 0xFF), at + 1);
  ctx.out.set(Field::codeSlots, Byte(((v * 4) & 0xFC) | kept), at + 2);
}

void encodeLayoutsDtoF(Codeplug& codeplug, EncodeTarget target) {
  // Layouts D to F encode with neither the H nor the pager-copy path.
  Newer{EncodeContext(codeplug, target), false, false}.run();
}

void finishLayoutG(Codeplug& codeplug) { Newer{EncodeContext(codeplug, EncodeTarget::File), false, false}.finishLayoutG(); }

void encodeLayoutH(Codeplug& codeplug, EncodeTarget target) {
  Newer{EncodeContext(codeplug, target), true, false}.run();
}

// This writes layout H for the pager, copying several fields from the pager's read image.
void encodeLayoutHFromPager(Codeplug& codeplug) {
  Newer{EncodeContext(codeplug, EncodeTarget::Pager), true, true}.run();
}

}  // namespace kpps

// Decoder of layouts D to H (pager types 145-153, 158, 159 and 177-180).
#include <string>

#include "codeplug/code_slots.h"
#include "codec/codec_tables.h"
#include "codec/decode_context.h"
#include "codeplug/old_code_block.h"
#include "codec/prompts/prompt_codec.h"
#include "codec/value_maps.h"

namespace kpps {
namespace {

// Bundles one decode context with the layout H flag so every step shares the same store and
// reader; h switches on the layout-H-only reads and overrides.
struct Newer {
  DecodeContext ctx;
  bool h;

  SettingsStore& s() { return ctx.store; }
  const FieldReader& in() const { return ctx.in; }

  // Byte k of a 1-based code slot, located by codeSlotByte; slotValue reads the slot's first three
  // bytes as one big-endian number.
  Byte slotByte(int slot, int k) const { return in().byte(Field::codeSlots, codeSlotByte(slot, k)); }
  std::uint32_t slotValue(int slot) const { return in().bigEndian(Field::codeSlots, codeSlotByte(slot, 0), 3); }
  // Takes a 1-based code number and reads the decoded text, so it is valid only after codeTexts.
  bool codeIsBlank(int code) { return isBlankCode(s().text(nthSetting(Setting::code01, code - 1))); }

  // Stores the 64 key selector bytes as decimal text; the dual-frequency bit read here is the one
  // layout H later uses to choose the band pair, since serviceAndSlotBits leaves it alone for h.
  void keySelectorsAndDualFrequency() {
    s().set(Setting::supportDualFreq, in().bit(Field::toneOnlyFlags, 6));
    for (int i = 0; i < 64; ++i)
      s().setText(nthSetting(Setting::Decryptkey01A, i), std::to_string(in().byte(Field::keySelectors, std::size_t(i))));
  }

  void slotSettings() {
    s().set(Setting::dataInversion, bitOf(slotByte(kDataInversionSlot, 2), 1));
    const Byte format = slotByte(kCodingFormatSlot, 2);
    // Bit 1 set gives format 2, otherwise bit 0 gives 0 or 1: 0b10 and 0b11 give 2, 0b01 gives 1.
    s().set(Setting::codingFormat, bitOf(format, 1) ? 2 : bitOf(format, 0));
  }

  void codeTexts() {
    // Slots 1 to 16 fill code01 onwards and slot 17 and later fill extraCode17 onwards, so slot 18
    // lands at extra index 1; blank slots become seven blanks, others decimal capcodes.
    for (int slot = 1; slot <= kCodeSlotCount; ++slot) {
      const std::uint32_t v = slotValue(slot);
      const std::string text = slotIsBlank(v) ? std::string(kSevenBlanks) : std::to_string(slotCapcode(v));
      const Setting setting = slot <= 16 ? nthSetting(Setting::code01, slot - 1)
                                         : nthSetting(Setting::extraCode17, slot - 17);
      s().setText(setting, text);
    }
  }

  void functionLetters() {
    for (int code = 1; code <= 16; ++code) {
      if (codeIsBlank(code)) {
        s().setText(nthSetting(Setting::function01, code - 1), kBlankCodeFunctions);
        continue;
      }
      // Two codes share each four-byte group, odd codes in the low nibbles and even codes in the
      // high: code 5 reads bytes 8 to 11, low nibbles.
      const std::size_t first = 4 * std::size_t((code - 1) / 2);
      const bool high = code % 2 == 0;
      std::string letters;
      for (std::size_t i = 0; i < 4; ++i) {
        const Byte b = in().byte(Field::functionNibbles, first + i);
        letters += functionLetterOfCode(high ? highNibble(b) : lowNibble(b));
      }
      s().setText(nthSetting(Setting::function01, code - 1), letters);
    }
  }

  // One letter per function slot from a bit of the source entries' second byte.
  void sourceLetters(Setting first, int bit) {
    for (int code = 1; code <= 16; ++code) {
      if (codeIsBlank(code)) continue;
      unsigned bits = 0;
      for (int slot = 1; slot <= 4; ++slot)
        if (in().bit(Field::sourceTable, bit, sourceEntry(code, slot) + 1)) bits |= 1U << (slot - 1);
      s().setText(nthSetting(first, code - 1), yesNoLetters(bits));
    }
  }

  void sourceCombos() {
    for (int code = 1; code <= 16; ++code) {
      if (codeIsBlank(code)) continue;
      for (int slot = 1; slot <= 4; ++slot) {
        const std::size_t e = sourceEntry(code, slot);
        // The pattern is the low 7 bits of the entry's first byte and the mode the low 3 bits of
        // its second; values above the highest known ones are stored as 0.
        const int pattern = in().bits(Field::sourceTable, 0, 7, e);
        const int mode = in().bits(Field::sourceTable, 0, 3, e + 1);
        // Flattened index over four slots per code, so code 3 slot 2 gives 4 × 2 + 1 = 9.
        const int k = 4 * (code - 1) + (slot - 1);
        s().set(nthSetting(Setting::alertPattern01_1, k), pattern > kHighestAlertPattern ? 0 : pattern);
        s().set(nthSetting(Setting::alertMode01_1, k), mode > kHighestAlertMode ? 0 : mode);
      }
    }
  }

  // Static so decodeFlagBytes can call it with just the context; codes 1 to 8 use the first X and
  // Y bytes and 9 to 16 the second, code 1 and code 9 at bit 7, code 8 and code 16 at bit 0.
  static void codeTypesOf(DecodeContext& ctx) {
    for (int code = 1; code <= 16; ++code) {
      const Setting setting = nthSetting(Setting::codeType01, code - 1);
      if (isBlankCode(ctx.store.text(nthSetting(Setting::code01, code - 1)))) {
        ctx.store.set(setting, 0);
        continue;
      }
      const bool low = code <= 8;
      const int bit = 7 - (code - 1) % 8;
      const bool x = ctx.in.bit(low ? Field::codeTypeX1to8 : Field::codeTypeX9to16, bit);
      const bool y = ctx.in.bit(low ? Field::codeTypeY1to8 : Field::codeTypeY9to16, bit);
      ctx.store.set(setting, codeTypeOfBits(x, y));
    }
  }

  void histories() {
    // Each history byte serves two codes: byte 2 gives code 5 its low nibble and code 6 its high
    // nibble; blank codes keep their stored text.
    for (int k = 0; k < 4; ++k) {
      const Byte b = in().byte(Field::histories, std::size_t(k));
      if (!codeIsBlank(2 * k + 1)) s().setText(nthSetting(Setting::history01, 2 * k), yesNoLetters(lowNibble(b)));
      if (!codeIsBlank(2 * k + 2)) s().setText(nthSetting(Setting::history01, 2 * k + 1), yesNoLetters(highNibble(b)));
    }
  }

  void displayAndMenuFlags() {
    const Byte b = in().byte(Field::displayFlags);
    s().set(Setting::zoom, bitOf(b, 0));
    s().set(Setting::defaultZoom, bitOf(b, 1));
    s().set(Setting::onOffDuty, bitOf(b, 2));
    s().set(Setting::timeFormat, bitOf(b, 4));
    s().set(Setting::turnOnPager, bitOf(b, 5));
    // Bits 6 and 7 give the model code, and the code mode is derived from that model code.
    const int model = modelCodeOfBits(int(bitsOf(b, 6, 2)));
    s().set(Setting::modelCode, model);
    s().set(Setting::codeMode, codeModeOfModelCode(model));

    const Byte menu = in().byte(Field::menuFlags0eb);
    s().set(Setting::newAlertMenu, bitOf(menu, 0));
    s().set(Setting::selDutySource, bitOf(menu, 2));
    // Types outside kDualFrequency keep the store's dualFreqMenu value.
    if (ctx.inSet(kDualFrequency)) s().set(Setting::dualFreqMenu, bitOf(menu, 7));
  }

  void defaultReminder() {
    s().set(Setting::defaultReminderAlertPattern, in().bits(Field::defaultReminder, 0, 7));
    const Byte b = in().byte(Field::defaultReminder, 1);
    s().set(Setting::fixAlert, bitOf(b, 5));
    s().set(Setting::defaultReminderCrescendoMode, bitOf(b, 4));
    s().set(Setting::defaultReminderVibMode, bitOf(b, 3));
    s().set(Setting::defaultReminderAlertMode, int(bitsOf(b, 0, 3)));
  }

  void userPassword() {
    // Layouts other than F and H leave all user password settings as stored.
    if (!h && !ctx.isLayout(Layout::F)) return;  // the user password fields of layouts F and H
    const Byte flags = in().byte(Field::userFlags);
    s().set(Setting::cpfUif_Paging_Auto_Backlight, bitOf(flags, 0));
    s().set(Setting::cpfUif_Auto_Backlight_Mode, bitOf(flags, 1));
    s().set(Setting::cpfUif_New_Msg_Auto_Display, bitOf(flags, 2));
    s().set(Setting::fUif_User_Password_Enable, bitOf(flags, 3));
    s().set(Setting::fUif_User_Password_Level, bitOf(flags, 4));
    const int lengthCode = int(bitsOf(flags, 5, 3));
    // The three-bit length code gives 2 to 9 keys.
    const int length = lengthCode + 2;
    const std::uint32_t keys = in().littleEndian(Field::userPassword, 0, 2);
    std::string digits;
    // Key i of n sits in bits 2(n - i) and 2(n - i) + 1: the first key highest.
    for (int i = 1; i <= length; ++i) {
      // With length 3 and keys 0b011011, key 1 uses shift 4 giving '1', key 2 shift 2 giving '2',
      // key 3 shift 0 giving '3', so the text is "123"; each digit is 0 to 3.
      const int shift = 2 * (length - i);
      digits += char('0' + (shift < 32 ? (keys >> shift) & 3U : 0U));
    }
    s().setText(Setting::cpwFc_Password, digits);
    s().set(Setting::cpwFc_Password_Len, length);
    s().set(Setting::cpwFc_Password_LenCode, lengthCode);
    // The raw 16-bit key word is kept alongside the digits, and the timeout is a 16-bit
    // little-endian count.
    s().set(Setting::cpwFc_Password_Bits, int(keys));
    s().set(Setting::cpwFc_Pswd_Timeout, int(in().littleEndian(Field::userPasswordTimeout, 0, 2)));
  }

  void serviceAndSlotBits() {
    // The LCD adjust bytes are read only when the offset map has that field.
    if (ctx.codeplug.offsets.has(Field::lcdAdjust)) {
      s().set(Setting::lcdAdjust1, in().byte(Field::lcdAdjust, 0));
      s().set(Setting::lcdAdjust2, in().byte(Field::lcdAdjust, 1));
    }
    // The high slot's two low bits count fours and the low slot's two bits count ones: 2 and 3
    // give 11.
    s().set(Setting::scLostNumNormalMod,
            int(bitsOf(slotByte(kLostSyncHighSlot, 2), 0, 2) * 4 + bitsOf(slotByte(kLostSyncLowSlot, 2), 0, 2)));
    // Outside layout H, dual-frequency types take their support flag from the slot bit, replacing
    // the value read earlier.
    if (!h && ctx.inSet(kDualFrequency))
      s().set(Setting::supportDualFreq, bitOf(slotByte(kDualFrequencySlot, 2), 0));
    s().set(Setting::maxErrorsUHB7B6, in().bits(Field::maxErrors, 6, 2));
    s().set(Setting::maxErrorsUHB5B4, in().bits(Field::maxErrors, 4, 2));
    // These layouts always store 0 here, whatever the store held.
    s().set(Setting::stopDecodeMissSync, 0);
    s().set(Setting::toneOnlySupport, in().bit(Field::toneOnlyFlags, 7));
  }

  void layoutHFields() {
    const std::uint32_t slot = in().bigEndian(Field::timeUpdateSlot, 0, 3);
    s().setText(Setting::TimeUpdateCapcode, std::to_string(slotCapcode(slot)));
    // The capcode text is stored even for a blank slot; only the enable flag records blankness.
    s().set(Setting::TimeUpdateCapcodeEnable, slotIsBlank(slot) ? 0 : 1);
    s().setText(Setting::MinuteOffsetforXtalTolerance, std::to_string(in().byte(Field::xtalTolerance)));
    s().set(Setting::CrossTimeZone, in().bits(Field::timeZone, 0, 4));
    s().set(Setting::RtcUpdatewithPagerTimeCheck, in().bit(Field::timeZone, 7));
    const Setting times[] = {Setting::TimeUpdatefunctionEnableTimeH, Setting::TimeUpdatefunctionEnableTimeM,
                             Setting::TimeUpdatefunctionDisableTimeH, Setting::TimeUpdatefunctionDisableTimeM};
    for (std::size_t i = 0; i < 4; ++i) s().setText(times[i], std::to_string(in().byte(Field::timeUpdateTimes, i)));

    const Byte support = in().byte(Field::count084);
    s().set(Setting::supporthomeid, bitOf(support, 0));
    s().set(Setting::supportrtcupdate, bitOf(support, 1));
    s().set(Setting::supportlongalert, bitOf(support, 2));
    s().set(Setting::SupportSecure, supportSecureOfType(ctx.type, bitsOf(support, 3, 2)));

    // Relies on functionLetters having run: any of the 16 function texts containing 'H', or frame
    // mask bit 7, sets OutOfRangeSource.
    bool homeIdFunction = false;
    for (int code = 0; code < 16; ++code)
      homeIdFunction = homeIdFunction || s().text(nthSetting(Setting::function01, code)).find('H') != std::string::npos;
    s().set(Setting::OutOfRangeSource, homeIdFunction || in().bit(Field::frameMask, 7));
    const bool slots = in().bit(Field::frameMask, 6);
    const bool single = in().bit(Field::timeFlags079, 2);
    // Slots set with single clear gives 2, slots clear with single set gives 1, and both set or
    // both clear gives 0.
    s().set(Setting::PersonalMessageSlotQty, slots ? (single ? 0 : 2) : (single ? 1 : 0));
  }

  // Layouts D to G get zeros for the layout H features.
  void olderTypeDefaults() {
    s().set(Setting::OutOfRangeSource, 0);
    s().set(Setting::PersonalMessageSlotQty, 0);
    s().set(Setting::supporthomeid, 0);
    s().set(Setting::supportrtcupdate, 0);
    s().set(Setting::supportlongalert, 0);
  }

  void longAlert() {
    // The 16-bit period is divided by 16, so 0x0140 (320) stores 20; capcodes 1 to 8 come from
    // bits 0 to 7 of the first byte and 9 to 16 from the second.
    s().set(Setting::Long_Alert_Period, int(in().littleEndian(Field::longAlertPeriod, 0, 2) / 16));
    for (int b = 0; b < 8; ++b) {
      s().set(nthSetting(Setting::Long_Alert_Capcode01, b), in().bit(Field::longAlertCapcodes, b, 0));
      s().set(nthSetting(Setting::Long_Alert_Capcode01, b + 8), in().bit(Field::longAlertCapcodes, b, 1));
    }
  }

  void versionMajor9Fields() {
    // Layout H always reads the long alert, and its auto-delete index comes from seconds only at
    // major version 9, else 0; other layouts read the long alert only at major version 9 and then
    // turn supportlongalert on.
    if (h) {
      longAlert();
      const int seconds = int(in().littleEndian(Field::autoDeleteTime, 0, 2));
      s().set(Setting::AutoDeleteMessageTime, ctx.versionMajor9() ? autoDeleteIndexOfSeconds(seconds) : 0);
    } else if (ctx.versionMajor9()) {
      longAlert();
      s().set(Setting::supportlongalert, 1);
    }
  }
};

}  // namespace

int decodeNewerLayouts(Codeplug& codeplug, bool layoutH) {
  Newer d{DecodeContext(codeplug), layoutH};
  DecodeContext& ctx = d.ctx;
  // A failed version gate returns NewerCodeplug before any setting is written.
  if (passVersionGate(ctx) != Result::Ok) return Result::NewerCodeplug;

  if (layoutH) d.keySelectorsAndDualFrequency();

  decodeHeader(ctx);
  d.slotSettings();

  // Code texts precede every step that tests blank codes, and function letters precede
  // layoutHFields, which searches them for 'H'.
  d.codeTexts();
  d.functionLetters();

  decodeEndCharAndBattery(ctx);
  decodeFrequencyTexts(ctx);
  d.sourceLetters(Setting::priority01, kSourcePriorityBit);

  decodeIdentity(ctx);
  decodeLanguageSecurityBand(ctx);
  decodeFlagBytes(ctx, Newer::codeTypesOf);

  decodeTimesAndAlerts(ctx);

  readPackedPrompts(codeplug);
  decodeCharacterSet(ctx);
  decodeDisplayValues(ctx);
  d.histories();
  decodeGroupPasswordAndMemory(ctx);

  decodeKeptValues(ctx);
  d.sourceLetters(Setting::onOffDuty01, kSourceOnOffDutyBit);
  d.sourceLetters(Setting::fixAlert01, kSourceFixAlertBit);
  d.sourceLetters(Setting::crescendo01, kSourceCrescendoBit);
  d.sourceLetters(Setting::interruptVib01, kSourceInterruptVibBit);
  d.sourceCombos();
  d.displayAndMenuFlags();
  d.defaultReminder();
  d.userPassword();
  d.serviceAndSlotBits();
  // These run before versionMajor9Fields, whose supportlongalert 1 must override the 0 set by
  // olderTypeDefaults.
  if (layoutH)
    d.layoutHFields();
  else
    d.olderTypeDefaults();

  // Layout H uses the decoded supportDualFreq value; other layouts go by membership in
  // kDualFrequency.
  const bool pair = layoutH ? ctx.store.get(Setting::supportDualFreq) == 1 : ctx.inSet(kDualFrequency);
  decodeBandSplit(ctx, pair);
  d.versionMajor9Fields();
  return Result::Ok;
}

}  // namespace kpps

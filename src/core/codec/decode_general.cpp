// The general block (0x000-0x0eb) and the values every decoder reads alike.
#include <cstdio>
#include <cstdlib>

#include "codeplug/band_split.h"
#include "codec/codec_tables.h"
#include "codec/value_maps.h"
#include "common/prompt_languages.h"
#include "codec/decode_context.h"
#include "settings/setting_defaults.h"
#include "common/password_scrambler.h"
#include "codec/synth_frequency.h"
#include "codeplug/version_checks.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

// Booleans are stored as 0 or 1.
void setFlag(SettingsStore& store, Setting s, bool on) { store.set(s, on ? 1 : 0); }

// The password fields are 10 bytes long and are stored unscrambled.
std::string password(const DecodeContext& ctx, Field f) {
  return unscramblePassword(ctx.in.text(f, 10));
}

// "MMM.dddd" (layouts A-C) or "MMM.ddddd" (D-H) of a frequency in hertz.
std::string frequencyText(std::int64_t hertz, bool fiveDecimals) {
  // The value is truncated, not rounded. For example, 152812500 Hz gives mhz 152 and rest 812500,
  // which prints as "152.81250" with five decimals or "152.8125" with four.
  const long long mhz = hertz / 1'000'000;
  const long long rest = hertz % 1'000'000;
  char buf[48];
  if (fiveDecimals)
    std::snprintf(buf, sizeof buf, "%03lld.%05lld", mhz, rest / 10);
  else
    std::snprintf(buf, sizeof buf, "%03lld.%04lld", mhz, rest / 100);
  return buf;
}

// Synthesiser type 3 keeps the programmed frequency beside the words; it is
// shown when the synthesiser's own frequency is within the channel's
// tolerance of it.
std::string newerLayoutFrequencyText(const DecodeContext& ctx, std::int64_t exact, std::int64_t rounded,
                                     std::size_t storedAt) {
  // The stored frequency is 4 little-endian bytes at storedAt, which is 2 for the first receiver
  // and 6 for the second. The tolerance is 250 Hz for narrow band and 500 Hz otherwise. For
  // example, an exact 152812500 against a stored 152812600 differs by 100, so the stored value is
  // shown.
  if (ctx.store.get(Setting::synthType) == 3) {
    const std::int64_t stored = ctx.in.littleEndian(Field::storedFrequencies, storedAt, 4);
    // The narrow-band bit of the image, not the store: it is decoded later.
    const std::int64_t tolerance = ctx.in.bit(Field::bandFlags, 7) ? 250 : 500;
    if (std::llabs(exact - stored) <= tolerance) return frequencyText(stored, true);
  }
  // Any other synthesiser type, or a stored value outside the tolerance, shows the rounded
  // synthesiser frequency.
  return frequencyText(rounded, true);
}

}  // namespace

// Each set bit turns its slot to 'Y'; for example, 0b0101 gives "YNYN".
std::string yesNoLetters(unsigned fourBits) {
  std::string out(4, 'N');
  for (int slot = 0; slot < 4; ++slot)
    if (bitOf(Byte(fourBits), slot)) out[std::size_t(slot)] = 'Y';
  return out;
}

// The version is compared before any write, so a newer codeplug returns -107 with the store
// unchanged. After that the two version bytes are stored as one big-endian number, together with
// the two flags derived from the version.
int passVersionGate(DecodeContext& ctx) {
  const CodeplugVersion version = CodeplugVersion::fromBytes(ctx.in.byte(Field::codeplugVersion),
                                                             ctx.in.byte(Field::codeplugVersion, 1));
  if (version.number() > kOwnCodeplugVersion.number()) return Result::NewerCodeplug;
  ctx.store.set(Setting::codeplugVersion,
                int(ctx.in.bigEndian(Field::codeplugVersion, 0, 2)));
  setFlag(ctx.store, Setting::bandSplitStored, bandSplitStoredIn(version));
  setFlag(ctx.store, Setting::versionMajor9, isVersionMajor9(version));
  return Result::Ok;
}

void decodeHeader(DecodeContext& ctx) {
  // The bit is inverted: a clear bit 7 of the OTA flags means RF programming is on.
  setFlag(ctx.store, Setting::rfProgramming, !ctx.in.bit(Field::otaFlags, 7));
  ctx.store.setText(Setting::otaPassword, password(ctx, Field::otaPassword));
  ctx.store.set(Setting::imageType, ctx.in.byte(Field::pagerTypeByte));
  ctx.store.set(Setting::pagerType, ctx.type);
}

void decodeEndCharAndBattery(DecodeContext& ctx) {
  const Byte endChar = ctx.in.byte(Field::endMsgChar);
  // The high nibble comes first, so 0x04 becomes "04".
  ctx.store.setText(Setting::endMsgChar, std::string{hexDigit(highNibble(endChar)), hexDigit(lowNibble(endChar))});
  // The high and medium levels are the two nibbles of one byte; the low level is the high nibble
  // of the next field.
  ctx.store.set(Setting::batteryGaugeHiLevel, ctx.in.bits(Field::batteryLevels, 4, 4));
  ctx.store.set(Setting::batteryGaugeMedLevel, ctx.in.bits(Field::batteryLevels, 0, 4));
  ctx.store.set(Setting::batteryGaugeLoLevel, ctx.in.bits(Field::batteryLoLevel, 4, 4));
}

void decodeFrequencyTexts(DecodeContext& ctx) {
  // Layouts A to C store four decimals of the rounded synthesiser frequency. Layouts D to H store
  // five, and for synthesiser type 3 they may show the stored frequency instead.
  const std::int64_t rounded = synthFrequency(ctx.codeplug, FrequencyMode::Rounded);
  if (!ctx.newerLayout()) {
    ctx.store.setText(Setting::frequency, frequencyText(rounded, false));
    return;
  }
  // The exact frequency is read from the store, so rxFrequencyHz must be set before this step
  // runs.
  ctx.store.setText(Setting::frequency,
                    newerLayoutFrequencyText(ctx, ctx.store.get(Setting::rxFrequencyHz), rounded, 2));
  // Only maps that carry the second synthesiser get a second frequency text, which uses stored
  // offset 6.
  if (!ctx.codeplug.offsets.has(Field::synthN2)) return;
  const std::int64_t rounded2 = synthFrequency2(ctx.codeplug, FrequencyMode::Rounded);
  ctx.store.setText(Setting::frequency2,
                    newerLayoutFrequencyText(ctx, ctx.store.get(Setting::rxFrequency2Hz), rounded2, 6));
}

void decodeIdentity(DecodeContext& ctx) {
  ctx.store.setText(Setting::downloadPassword, password(ctx, Field::downloadPassword));
  // The serial number keeps its padding; only the ICN loses its trailing spaces.
  ctx.store.setText(Setting::serialNumber, ctx.in.text(Field::serialNumber, 10));
  ctx.store.setText(Setting::ICN, trimTrailingSpaces(ctx.in.text(Field::icn, 10)));
}

void decodeLanguageSecurityBand(DecodeContext& ctx) {
  SettingsStore& s = ctx.store;
  // The 6 bits starting at bit 2 hold the language code, and the store keeps both the code and the
  // language it maps to.
  const int code = ctx.in.bits(Field::promptLanguage, 2, 6);
  s.set(Setting::promptLanguageCode, code);
  s.set(Setting::internationalPrompt, languageOfCode(code));
  s.set(Setting::silentRFProgramming, ctx.in.bit(Field::promptLanguage, 0));
  // Any nonzero value in the two security bits is stored as 1.
  setFlag(s, Setting::securityLevel, ctx.in.bits(Field::securityLevel, 0, 2) != 0);
  s.set(Setting::nwBand, ctx.in.bit(Field::bandFlags, 7));
  // In layouts D to H, bit 2 is the band-combo flag, so only bits 0 and 1 are kept; older layouts
  // keep bits 0 to 2.
  if (ctx.newerLayout()) {
    s.set(Setting::nwBandCombo, ctx.in.bit(Field::bandFlags, 2));
    s.set(Setting::keptBits073, ctx.in.bits(Field::bandFlags, 0, 2));
  } else {
    s.set(Setting::keptBits073, ctx.in.bits(Field::bandFlags, 0, 3));
  }
  s.set(Setting::keptBits074, ctx.in.bits(Field::keptBits074, 0, 2));
}

void decodeFlagBytes(DecodeContext& ctx, void (*afterTimeFlags)(DecodeContext&)) {
  SettingsStore& s = ctx.store;
  const FieldReader& in = ctx.in;
  s.set(Setting::B14bitDecoding, in.bit(Field::decodingFlags075, 7));

  const Byte b076 = in.byte(Field::notebookFlags);
  s.set(Setting::maildropMessageNotebook, bitOf(b076, 7));
  s.set(Setting::personalMessageNotebook, bitOf(b076, 6));
  s.set(Setting::printerEnabled, bitOf(b076, 5));
  s.set(Setting::individualMessageAlarm, bitOf(b076, 4));
  s.set(Setting::memoryCleanup, bitOf(b076, 3));
  // These two flags and messagePreview below are inverted: a clear bit turns them on.
  setFlag(s, Setting::disableAllAlerts, !bitOf(b076, 2));
  setFlag(s, Setting::deafPager, !bitOf(b076, 1));
  s.set(Setting::allowOff, bitOf(b076, 0));

  const Byte b077 = in.byte(Field::messageFlags);
  s.set(Setting::manualDelete, bitOf(b077, 7));
  s.set(Setting::messageLocking, bitOf(b077, 6));
  s.set(Setting::realTimeClock, bitOf(b077, 5));
  // The encoder writes both clock bits from realTimeClock; the copy the
  // Alert check reads follows it, so that a codeplug whose bit 3 was never
  // set does not lose its clock options on the first check.
  s.set(Setting::realTimeClock2, bitOf(b077, 5));
  s.set(Setting::autoOnOff, bitOf(b077, 4));
  s.set(Setting::userChangableAlertMode, bitOf(b077, 2));
  s.set(Setting::userSelectableAlerts, bitOf(b077, 1));
  s.set(Setting::enableMaildropAlert, bitOf(b077, 0));

  const Byte b078 = in.byte(Field::menuFlags078);
  const unsigned menu = bitsOf(b078, 6, 2);
  // Menu bits 6 and 7: 2 gives 1, 3 gives 2, and 0 or 1 give 0.
  s.set(Setting::functionMenuDisplay, menu == 2 ? 1 : menu == 3 ? 2 : 0);
  setFlag(s, Setting::messagePreview, !bitOf(b078, 5));
  s.set(Setting::badDataIndication, bitOf(b078, 4));
  s.set(Setting::deleteSlotNumber, bitOf(b078, 3));
  s.set(Setting::truncatedMessageIndicator, bitOf(b078, 2));
  s.set(Setting::messageContinueIndicator, bitOf(b078, 1));
  s.set(Setting::asciiDefault, bitOf(b078, 0));

  const Byte b079 = in.byte(Field::timeFlags079);
  s.set(Setting::internationalDate, bitOf(b079, 7));
  s.set(Setting::showTimeStamp, bitOf(b079, 6));
  s.set(Setting::autoAlarmTurnOn, bitOf(b079, 5));
  // The canned value 3 folds into 2. A 1 also becomes 2 when ideoLanguage is 2, which is read from
  // the store, so it must be set before this step.
  int canned = int(bitsOf(b079, 3, 2));
  if (canned == 3) canned = 2;
  if (canned == 1 && s.get(Setting::ideoLanguage) == 2) canned = 2;
  s.set(Setting::ideoNumericCanned, canned);
  // Layouts D to G only; layout H and the older layouts leave EnableSingleMessage as it is.
  if (ctx.newerLayout() && ctx.layout != Layout::H) s.set(Setting::EnableSingleMessage, bitOf(b079, 2));
  // Layouts D to H always pack their prompts.
  const bool byteForByte = !ctx.newerLayout() && bitOf(b079, 1);
  setPackedPrompts(s, !byteForByte);
  s.set(Setting::showSource, bitOf(b079, 0));
  // The hook runs after 0x079 is decoded and before 0x07a; a null hook is skipped.
  if (afterTimeFlags) afterTimeFlags(ctx);

  const Byte b07a = in.byte(Field::retainFlags07a);
  s.set(Setting::retainBetterMaildrop, bitOf(b07a, 6));
  s.set(Setting::retainErroredNonNumeric, bitOf(b07a, 5));
  s.set(Setting::retainErroredNumeric, bitOf(b07a, 4));

  const Byte b07b = in.byte(Field::memoryFlags07b);
  // An unprogrammed pager's own report of its memory stands.
  if (!ctx.codeplug.pagerUnprogrammed) {
    s.set(Setting::maildropMemory, bitOf(b07b, 7));
    // Bit 7 set means 32 KB of memory, clear means 8 KB.
    s.set(Setting::memorySizeKB, bitOf(b07b, 7) ? 32 : 8);
  }
  s.set(Setting::sourceIndependentDuplication, bitOf(b07b, 6));
  s.set(Setting::duplication, bitOf(b07b, 5));
  s.set(Setting::nonVolatileMemory, bitOf(b07b, 4));

  const Byte b07c = in.byte(Field::alertFlags07c);
  const Byte b07d = in.byte(Field::alertFlags07d);
  s.set(Setting::std4RepeatPeriod, bitOf(b07c, 7));
  s.set(Setting::vibrator, bitOf(b07c, 6));
  s.set(Setting::std4PulseDuration, bitOf(b07c, 5));
  s.set(Setting::autoOnOffAlert, bitOf(b07c, 4));
  s.set(Setting::oorAlert, bitOf(b07c, 3));
  s.set(Setting::lowCellAlert, bitOf(b07c, 2));
  // Bit 7 of 0x07d counts only for layouts B to H, and when set it gives duration 2 in place of
  // bit 1 of 0x07c.
  const bool longAlert = bitOf(b07d, 7) && (ctx.newerLayout() || ctx.layoutBOrC());
  s.set(Setting::alertDuration, longAlert ? 2 : bitOf(b07c, 1));
  s.set(Setting::manualAlertReset, bitOf(b07c, 0));

  // Type 32 leaves these settings as they were. The conversion defaults supply keyChirp,
  // alarmAlwaysAudible, batteryGauge and showMemFull, and decodeDisplayValues supplies
  // autoBacklight for older layouts.
  if (ctx.type != 32) {
    setFlag(s, Setting::autoBacklight, !bitOf(b07d, 1));
    s.set(Setting::keyChirp, bitOf(b07d, 2));
    s.set(Setting::alarmAlwaysAudible, bitOf(b07d, 3));
    s.set(Setting::batteryGauge, bitOf(b07d, 4));
    s.set(Setting::showMemFull, bitOf(b07d, 5));
    s.set(Setting::zoomWhileOff, bitOf(b07d, 6));
  }
}

void decodeTimesAndAlerts(DecodeContext& ctx) {
  SettingsStore& s = ctx.store;
  const FieldReader& in = ctx.in;
  // Each time byte becomes a list index through its own map.
  s.set(Setting::reminderAlertInterval, reminderTimeMap().indexOf(in.byte(Field::reminderInterval)));
  s.set(Setting::reminderAlertTimeout, reminderTimeMap().indexOf(in.byte(Field::reminderTimeout)));
  s.set(Setting::oorTime, outOfRangeTimeMap().indexOf(in.byte(Field::oorTime)));
  s.set(Setting::sequentialLockoutPeriod, lockoutTimeMap().indexOf(in.byte(Field::lockoutPeriod)));
  s.set(Setting::readTimeout, readTimeoutMap().indexOf(in.byte(Field::readTimeout)));
  s.set(Setting::fastScrollTime, fastScrollTimeMap().indexOf(in.byte(Field::fastScrollTime)));
  s.set(Setting::count084, in.byte(Field::count084));
  s.set(Setting::alertFrequency, in.bits(Field::alertFrequency, 0, 4));

  // Only layouts B to H carry the tone bytes. The tone number minus 1 is stored, so nibble 5 gives
  // setting 4 and nibble 0 gives setting 0.
  if (ctx.newerLayout() || ctx.layoutBOrC()) {
    const Byte reminder = in.byte(Field::reminderTone);
    // Bits 2 and 3 are looked up unshifted, as the value masked with 0x0C.
    s.set(Setting::reminderAlertDuration, reminderDurationMap().indexOf(reminder & 0x0C));
    s.set(Setting::defaultReminderAlert, alertToneOfNibble(highNibble(reminder)) - 1);
    s.set(Setting::defaultAlert, alertToneOfNibble(in.bits(Field::defaultTone, 4, 4)) - 1);
  }
  // Bit 1 of the reminder tone byte is kept for every layout.
  s.set(Setting::keptBit0b9, in.bit(Field::reminderTone, 1));

  // The 16 bytes are stored as hex text. The tune counts as custom as soon as any byte differs
  // from the built-in byte, so a tune made entirely of 0xE9 reads as not programmable.
  const std::vector<Byte> tune = in.bytes(Field::pleasingTune, 0, 16);
  s.setText(Setting::pleasingAlertTune, bytesToHex(tune));
  bool custom = false;
  for (Byte b : tune) custom = custom || b != kBuiltInTuneByte;
  setFlag(s, Setting::programmablePleasingAlert, custom);
}

void decodeCharacterSet(DecodeContext& ctx) {
  // Fourteen bytes of the row are compared; a row matching no set gives set 0.
  int set = charSetOfRow(ctx.in.bytes(Field::charSetRow, 0, 14));
  const int language = ctx.store.get(Setting::internationalPrompt);
  // Norwegian and Danish share a row; the Danish prompts tell them apart.
  if (language == 5 && set == 8) set = 9;
  // Language 11 takes set 4 whatever the row holds. Both tests read the language decoded by
  // decodeLanguageSecurityBand, which must run first.
  if (language == 11) set = 4;
  ctx.store.set(Setting::internationalCharSet, set);
}

void decodeDisplayValues(DecodeContext& ctx) {
  SettingsStore& s = ctx.store;
  const FieldReader& in = ctx.in;
  // This is only for ideographic language 3: the flag is set when the byte is exactly 16.
  if (s.get(Setting::ideoLanguage) == 3) setFlag(s, Setting::regularCannedMsg, in.byte(Field::cannedMsg) == 16);
  const int contrast = in.bits(Field::textContrast, 0, 4);
  // Type 32 keeps the contrast as a number; every other type keeps it as decimal text, for example
  // "9".
  if (ctx.type == 32)
    s.set(Setting::displayContrast, contrast);
  else
    s.setText(Setting::contrastAdjustValue, std::to_string(contrast));
  // In older layouts, type 32 takes autoBacklight from an inverted bit 4 of the contrast byte.
  if (ctx.type == 32 && !ctx.newerLayout()) setFlag(s, Setting::autoBacklight, !in.bit(Field::textContrast, 4));
  s.set(Setting::lowCellPeriod, in.bits(Field::lowCellPeriod, 0, 4));
  s.set(Setting::secondAdjustValue, secondAdjustIndexOfByte(in.byte(Field::secondAdjust)));
}

void decodeGroupPasswordAndMemory(DecodeContext& ctx) {
  // Type 32 has neither field, so the store keeps whatever it held before.
  if (ctx.type == 32) return;
  ctx.store.set(Setting::personalMemorySizeCode, ctx.in.byte(Field::personalMemory));
  ctx.store.setText(Setting::otaGroupPassword, password(ctx, Field::otaGroupPassword));
}

void decodeKeptValues(DecodeContext& ctx) {
  SettingsStore& s = ctx.store;
  const FieldReader& in = ctx.in;
  s.set(Setting::kept03d, in.byte(Field::keptBytes03d, 0));
  s.set(Setting::kept03e, in.byte(Field::keptBytes03d, 1));
  s.set(Setting::kept03f, in.byte(Field::keptBytes03d, 2));
  s.set(Setting::keptByteTail, in.byte(Field::keptByteTail));
  s.set(Setting::keptRefFlag1, in.bit(Field::synthReference, 2));
  s.set(Setting::keptRefFlag2, in.bit(Field::synthReference, 3));
  // The low two bits are inverted; for example, 0xFE gives ~0xFE & 3 = 1, stored as "1".
  s.setText(Setting::IconContrastAdjustValue, std::to_string(~in.byte(Field::synthContrast) & 3));
}

void decodeBandSplit(DecodeContext& ctx, bool pair) {
  SettingsStore& s = ctx.store;
  // A version that stores the band split takes bits 3 to 6 of the band flags. Otherwise the band
  // is derived from the receive frequency, or from both frequencies when `pair` is set, which
  // means rxFrequency2Hz must already be decoded.
  if (s.get(Setting::bandSplitStored)) {
    s.set(Setting::freqBand, ctx.in.bits(Field::bandFlags, 3, 4));
    return;
  }
  const int band = pair ? bandOfFrequencyPair(s.get(Setting::rxFrequencyHz), s.get(Setting::rxFrequency2Hz)).band
                        : bandOfFrequency(s.get(Setting::rxFrequencyHz));
  // A frequency in no band keeps the band of the defaults; the range check
  // before saving or programming reports the frequency.
  if (band != kNoBand) s.set(Setting::freqBand, band);
}

}  // namespace kpps

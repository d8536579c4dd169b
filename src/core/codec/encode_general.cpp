// The general block (0x000-0x0eb) and the values every encoder writes alike.
#include <algorithm>
#include <climits>

#include "codec/codec_tables.h"
#include "codec/value_maps.h"
#include "common/prompt_languages.h"
#include "codec/prompts/prompt_code_set.h"
#include "codec/encode_context.h"
#include "codec/fixed_prompts.h"
#include "common/password_scrambler.h"
#include "codec/synth_search.h"
#include "codec/prompts/prompt_codec.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

constexpr Byte kSignature[] = {0x29, 0x26, 0x29, 0x59, 0x43};  // ")&)" "YC"
constexpr Byte kKeptLetters[] = {0x5A, 0x4E, 0x62};            // "ZNb"
// This is the upper bound of count084: writeTimesCountAndTune replaces 0, or anything above this,
// with it.
constexpr int kCountLimit = 50;                                // count084

// Builds a single-bit mask: bitIf(true, 5) is 0x20 and bitIf(false, 5) is 0. The flag bytes below
// are ORs of these masks.
Byte bitIf(bool on, int bit) { return on ? Byte(1U << bit) : Byte(0); }

// Up to two hexadecimal digits as one byte.
Byte hexByte(std::string_view text) {
  unsigned value = 0;
  // Reads at most two digits, the most significant first: "3F" gives 0x3F, "A" gives 0x0A and an
  // empty text gives 0.
  for (char c : text.substr(0, 2)) value = value * 16 + unsigned(nibbleOfHexDigit(c));
  return Byte(value);
}

std::vector<Byte> bytesOfHex(std::string_view text) {
  std::vector<Byte> out;
  // Takes the characters in pairs and drops a trailing odd character, so "ABC" yields the single
  // byte 0xAB.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(hexByte(text.substr(i, 2)));
  return out;
}

}  // namespace

// Both look up the main receiver's synthesiser record in the store at each call, so they follow
// the store's current synthesiser settings.
int EncodeContext::mainType() const { return synthRecord(store, Receiver::Main).type; }
int EncodeContext::mainSide() const { return synthRecord(store, Receiver::Main).side; }

bool encodesAsBlank(std::string_view codeText) {
  // True for a run of four spaces anywhere, and for an empty or all-space text: "12 3" is a code,
  // "12    3" is not.
  return codeText.find("    ") != std::string_view::npos ||
         codeText.find_first_not_of(' ') == std::string_view::npos;
}

// Trims spaces at both ends and accepts one leading minus. Any other non-digit, including an inner
// space, makes the result 0: " -42 " gives -42, while "4 2" and "-" both give 0.
int numberOfText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const std::size_t last = text.find_last_not_of(' ');
  std::string_view digits = text.substr(first, last - first + 1);
  const bool negative = digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty()) return 0;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    // Clamping at INT_MAX on every digit keeps a long digit string from overflowing.
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  return int(negative ? -value : value);
}

unsigned yesNoBits(std::string_view letters) {
  unsigned bits = 0;
  // Letters after the fourth are ignored and only an uppercase "Y" counts: "YNYY" gives 0b1101,
  // with slot 0 lowest.
  for (std::size_t slot = 0; slot < 4 && slot < letters.size(); ++slot)
    if (letters[slot] == 'Y') bits |= 1U << slot;
  return bits;
}

int functionCodeAt(std::string_view letters, int slot) {
  // A slot past the end of the text gives function code 0.
  return std::size_t(slot) < letters.size() ? functionLetterValue(letters[std::size_t(slot)]) : 0;
}

void writeHeader(EncodeContext& ctx, bool writeType, char modelClass) {
  // The whole OTA byte is replaced, so no other bit of it survives: 0x80 when RF programming is 0,
  // otherwise 0.
  ctx.out.set(Field::otaFlags, ctx.get(Setting::rfProgramming) == 0 ? 0x80 : 0x00);
  if (writeType) ctx.out.set(Field::pagerTypeByte, Byte(ctx.type));
  ctx.out.put(Field::signature, 0, kSignature);
  ctx.out.set(Field::modelClass, Byte(modelClass));
}

void writePassword(EncodeContext& ctx, Field field, Setting setting) {
  // The password is padded or cut to exactly ten characters before scrambling, and then written
  // into a 10-byte field.
  ctx.out.text(field, scramblePassword(padWithSpaces(ctx.text(setting), 10).substr(0, 10)), 10);
}

void writeVersionEndCharAndBattery(EncodeContext& ctx) {
  // Stamps this program's own version bytes, whatever version the image came with. Type 32 gets
  // end character 0, and the others get the first two hex digits of the setting.
  ctx.out.put(Field::codeplugVersion, 0, kOwnVersionBytes);
  ctx.out.set(Field::endMsgChar, ctx.type == 32 ? 0 : hexByte(ctx.text(Setting::endMsgChar)));
  // Both battery bytes are zeroed first, so type 32, which returns below, ends with them clear.
  ctx.out.set(Field::batteryLevels, 0);
  ctx.out.set(Field::batteryLoLevel, 0);
  if (ctx.type == 32) return;
  // The high level goes in the upper nibble and the medium level in the lower, each masked to four
  // bits: levels 9 and 5 give 0x95. The low level goes in the upper nibble of the next byte.
  ctx.out.set(Field::batteryLevels,
              Byte(((ctx.get(Setting::batteryGaugeHiLevel) & 0xF) << 4) | (ctx.get(Setting::batteryGaugeMedLevel) & 0xF)));
  ctx.out.set(Field::batteryLoLevel, Byte((ctx.get(Setting::batteryGaugeLoLevel) & 0xF) << 4));
}

void writeIdentity(EncodeContext& ctx) {
  writePassword(ctx, Field::downloadPassword, Setting::downloadPassword);
  // Only an unprogrammed pager gets the serial number; otherwise the image keeps the serial it
  // holds.
  if (ctx.codeplug.pagerUnprogrammed) ctx.out.text(Field::serialNumber, ctx.text(Setting::serialNumber), 10);
  ctx.out.text(Field::icn, ctx.text(Setting::ICN), 10);
}

void writeLanguageAndSecurity(EncodeContext& ctx) {
  const int code = languageCodeOf(ctx.get(Setting::internationalPrompt));
  // The language code goes in bits 2 and up, and silent RF programming in bit 0: code 3 with
  // silent programming gives 0x0D.
  ctx.out.set(Field::promptLanguage, Byte((code << 2) | (ctx.get(Setting::silentRFProgramming) & 1)));
  // Security level 1 becomes 3 in the image, and any other setting writes 0.
  ctx.out.set(Field::securityLevel, ctx.get(Setting::securityLevel) == 1 ? 3 : 0);
}

void applyMemoryRules(EncodeContext& ctx) {
  // Changes the store, not the image: 32 KB or more turns maildrop memory on. It must run before
  // the flag writers that read maildropMemory and maildropMessageNotebook.
  ctx.store.set(Setting::maildropMemory, ctx.get(Setting::memorySizeKB) >= 32 ? 1 : 0);
  if (ctx.type == 32) ctx.store.set(Setting::maildropMessageNotebook, 0);
}

void writeNotebookAndMessageFlags(EncodeContext& ctx) {
  ctx.out.set(Field::notebookFlags,
              bitIf(ctx.flag(Setting::maildropMessageNotebook), 7) | bitIf(ctx.flag(Setting::personalMessageNotebook), 6) |
                  bitIf(ctx.flag(Setting::printerEnabled), 5) | bitIf(ctx.flag(Setting::individualMessageAlarm), 4) |
                  bitIf(ctx.flag(Setting::memoryCleanup), 3) | bitIf(!ctx.flag(Setting::disableAllAlerts), 2) |
                  bitIf(!ctx.flag(Setting::deafPager), 1) | bitIf(ctx.flag(Setting::allowOff), 0));
  // Notebook messages can only be deleted by hand.
  if (ctx.flag(Setting::maildropMessageNotebook) || ctx.flag(Setting::personalMessageNotebook))
    ctx.store.set(Setting::manualDelete, 1);
  const bool clock = ctx.flag(Setting::realTimeClock);
  // manualDelete is read after it may have been forced on above, so bit 7 follows notebook use.
  // realTimeClock sets both bit 5 and bit 3.
  ctx.out.set(Field::messageFlags,
              bitIf(ctx.flag(Setting::manualDelete), 7) | bitIf(ctx.flag(Setting::messageLocking), 6) | bitIf(clock, 5) |
                  bitIf(ctx.flag(Setting::autoOnOff), 4) | bitIf(clock, 3) |
                  bitIf(ctx.flag(Setting::userChangableAlertMode), 2) | bitIf(ctx.flag(Setting::userSelectableAlerts), 1) |
                  bitIf(ctx.flag(Setting::enableMaildropAlert), 0));
}

void writeMenuFlags(EncodeContext& ctx) {
  const int ideo = ctx.get(Setting::ideoLanguage);
  unsigned menu = 0;
  // Menu choices 0 to 2 become codes 1 to 3 in bits 6-7. Any other choice takes its code from the
  // ideographic language: language 3 with byte-for-byte prompts gives 2, another non-zero language
  // with them gives 1, and anything else gives 3.
  switch (ctx.get(Setting::functionMenuDisplay)) {
    case 0: menu = 1; break;
    case 1: menu = 2; break;
    case 2: menu = 3; break;
    default: menu = ideo == 3 && ctx.byteForBytePrompts() ? 2 : ideo != 0 && ctx.byteForBytePrompts() ? 1 : 3;
  }
  // Ideographic languages 1 and 2 force asciiDefault off in the store before bit 0 is built from
  // it.
  if (ideo == 1 || ideo == 2) ctx.store.set(Setting::asciiDefault, 0);
  ctx.out.set(Field::menuFlags078,
              Byte(menu << 6) | bitIf(!ctx.flag(Setting::messagePreview), 5) | bitIf(ctx.flag(Setting::badDataIndication), 4) |
                  bitIf(ctx.flag(Setting::deleteSlotNumber), 3) | bitIf(ctx.flag(Setting::truncatedMessageIndicator), 2) |
                  bitIf(ctx.flag(Setting::messageContinueIndicator), 1) | bitIf(ctx.flag(Setting::asciiDefault), 0));
}

void writeTimeFlags(EncodeContext& ctx) {
  const int ideo = ctx.get(Setting::ideoLanguage);
  int canned = ctx.get(Setting::ideoNumericCanned);
  // Normalises the canned choice and stores it back. Language 0 gives 0, language 3 turns 2 into
  // 1, and type 35 with any other non-zero language forces 1. Choice 1 then writes 0x08, choice 2
  // writes 0x18, and anything else writes 0.
  if (ideo == 0)
    canned = 0;
  else if (ideo == 3 && canned == 2)
    canned = 1;
  else if (ideo != 3 && ctx.type == 35)
    canned = 1;
  ctx.store.set(Setting::ideoNumericCanned, canned);
  const unsigned cannedBits = canned == 1 ? 1 : canned == 2 ? 3 : 0;
  ctx.out.set(Field::timeFlags079,
              bitIf(ctx.flag(Setting::internationalDate), 7) | bitIf(ctx.flag(Setting::showTimeStamp), 6) |
                  bitIf(ctx.flag(Setting::autoAlarmTurnOn), 5) | Byte(cannedBits << 3) |
                  bitIf(ctx.byteForBytePrompts(), 1) | bitIf(ctx.flag(Setting::showSource), 0));
}

void writeRetainAndMemoryFlags(EncodeContext& ctx) {
  // setBit changes only the named bit, so the other bits of both bytes stay as the image holds
  // them.
  ctx.out.setBit(Field::retainFlags07a, 6, ctx.flag(Setting::retainBetterMaildrop));
  ctx.out.setBit(Field::retainFlags07a, 5, ctx.flag(Setting::retainErroredNonNumeric));
  ctx.out.setBit(Field::retainFlags07a, 4, ctx.flag(Setting::retainErroredNumeric));
  ctx.out.setBit(Field::memoryFlags07b, 7, ctx.flag(Setting::maildropMemory));
  ctx.out.setBit(Field::memoryFlags07b, 6, ctx.flag(Setting::sourceIndependentDuplication));
  ctx.out.setBit(Field::memoryFlags07b, 5, ctx.flag(Setting::duplication));
  ctx.out.setBit(Field::memoryFlags07b, 4, ctx.flag(Setting::nonVolatileMemory));
}

void writeAlertFlags(EncodeContext& ctx, bool longAlertBit) {
  ctx.out.set(Field::alertFlags07c,
              bitIf(ctx.flag(Setting::std4RepeatPeriod), 7) | bitIf(ctx.flag(Setting::vibrator), 6) |
                  bitIf(ctx.flag(Setting::std4PulseDuration), 5) | bitIf(ctx.flag(Setting::autoOnOffAlert), 4) |
                  bitIf(ctx.flag(Setting::oorAlert), 3) | bitIf(ctx.flag(Setting::lowCellAlert), 2) |
                  bitIf(ctx.flag(Setting::alertDuration), 1) | bitIf(ctx.flag(Setting::manualAlertReset), 0));
  if (ctx.type != 32) {
    // Type 35 shows "Receive Messages While Off" on its zoom control.
    const bool whileOff = ctx.flag(ctx.type == 35 ? Setting::zoom : Setting::zoomWhileOff);
    // Type 32 leaves 0x07d untouched. Otherwise bit 0 is carried over and bits 1-7 are rebuilt:
    // bit 1 is set when auto backlight is off, and bit 7 needs both longAlertBit and alertDuration
    // 2.
    const Byte kept = ctx.out.byte(Field::alertFlags07d) & 0x01;
    ctx.out.set(Field::alertFlags07d,
                kept | bitIf(!ctx.flag(Setting::autoBacklight), 1) | bitIf(ctx.flag(Setting::keyChirp), 2) |
                    bitIf(ctx.flag(Setting::alarmAlwaysAudible), 3) | bitIf(ctx.flag(Setting::batteryGauge), 4) |
                    bitIf(ctx.flag(Setting::showMemFull), 5) | bitIf(whileOff, 6) |
                    bitIf(longAlertBit && ctx.get(Setting::alertDuration) == 2, 7));
  }
  // Layouts A to C keep zoom in bit 7 of a code-area byte: the code-types byte for six-code types,
  // otherwise the function-nibble byte.
  if (ctx.layout <= Layout::C)
    ctx.out.setBit(ctx.inSet(kSixCodes) ? Field::codeTypes56 : Field::functionNibbles56, 7, ctx.flag(Setting::zoom));
}

void writeTimesCountAndTune(EncodeContext& ctx) {
  // Each time setting is passed through its own value map before it is cut to one byte.
  ctx.out.set(Field::reminderInterval, Byte(reminderTimeMap().valueOf(ctx.get(Setting::reminderAlertInterval))));
  ctx.out.set(Field::reminderTimeout, Byte(reminderTimeMap().valueOf(ctx.get(Setting::reminderAlertTimeout))));
  ctx.out.set(Field::oorTime, Byte(outOfRangeTimeMap().valueOf(ctx.get(Setting::oorTime))));
  ctx.out.set(Field::lockoutPeriod, Byte(lockoutTimeMap().valueOf(ctx.get(Setting::sequentialLockoutPeriod))));
  ctx.out.set(Field::readTimeout, Byte(readTimeoutMap().valueOf(ctx.get(Setting::readTimeout))));
  ctx.out.set(Field::fastScrollTime, Byte(fastScrollTimeMap().valueOf(ctx.get(Setting::fastScrollTime))));
  // In layout H the byte is the capability byte (written by that encoder).
  if (ctx.type != 32 && ctx.layout != Layout::H) {
    const int count = ctx.get(Setting::count084);
    // A count of 0, or one above 50, is replaced by 50 in the store before the byte is written
    // from the store.
    if (count == 0 || count > kCountLimit) ctx.store.set(Setting::count084, kCountLimit);
    ctx.out.set(Field::count084, Byte(ctx.get(Setting::count084)));
  }
  ctx.out.set(Field::alertFrequency, Byte(ctx.get(Setting::alertFrequency)));
  // Starts with sixteen built-in tune bytes. A custom tune overwrites only as many leading bytes
  // as its hex text supplies, up to sixteen, so a 10-digit text replaces the first five.
  std::vector<Byte> tune(16, kBuiltInTuneByte);
  if (ctx.get(Setting::programmablePleasingAlert) == 1) {
    const std::vector<Byte> custom = bytesOfHex(ctx.text(Setting::pleasingAlertTune));
    std::copy_n(custom.begin(), std::min<std::size_t>(custom.size(), 16), tune.begin());
  }
  ctx.out.put(Field::pleasingTune, 0, tune);
}

void writeCharacterSet(EncodeContext& ctx, bool ideographicBytes) {
  ctx.out.put(Field::charSetRow, 0, nationalRow(ctx.get(Setting::internationalCharSet)));
  if (!ideographicBytes) return;
  const int ideo = ctx.get(Setting::ideoLanguage);
  Byte bytes[3] = {0, 0, 0};
  // Language 3 writes 15, 0x0f, then 16 or 255 according to the regular canned choice. Other
  // non-zero languages write 15, 0x0e, 0, and language 0 writes three zeros.
  if (ideo == 3) {
    bytes[0] = 15;
    bytes[1] = 0x0f;
    bytes[2] = ctx.get(Setting::regularCannedMsg) == 1 ? 16 : 255;
  } else if (ideo != 0) {
    bytes[0] = 15;
    bytes[1] = 0x0e;
  }
  ctx.out.put(Field::ideographicBytes, 0, bytes);
}

void writeContrast(EncodeContext& ctx) {
  Codeplug& cp = ctx.codeplug;
  // Type 32 keeps bits 5-7 of its contrast byte, puts the contrast level in bits 0-3, and sets bit
  // 4 when auto backlight is off.
  if (ctx.type == 32) {
    const Byte kept = ctx.out.byte(Field::textContrast) & 0xE0;
    ctx.out.set(Field::textContrast, Byte(kept | (ctx.get(Setting::displayContrast) & 0x0F) |
                                          bitIf(ctx.get(Setting::autoBacklight) == 0, 4)));
    return;
  }
  const int text = numberOfText(ctx.text(Setting::contrastAdjustValue));
  const int icon = numberOfText(ctx.text(Setting::IconContrastAdjustValue));
  auto iconByte = [&](bool edited) -> Byte {
    if (edited && icon >= 4) return 0;
    // The icon value is stored inverted in two bits, so 0 gives 3 and 3 gives 0. An edited value
    // of 4 or more writes 0 instead.
    return Byte(~icon & 3);
  };
  // A type other than the one loaded writes the text contrast unclamped. A service edit clamps the
  // text contrast to 15 and clears the edit flag, so later saves skip this branch. Otherwise only
  // the icon byte may change.
  if (ctx.type != cp.loadedPagerType) {
    ctx.out.set(Field::textContrast, Byte(text));
    ctx.out.set(Field::synthContrast, iconByte(false));
  } else if (cp.serviceContrastEdited) {
    ctx.out.set(Field::textContrast, Byte(std::min(text, 15)));
    ctx.out.set(Field::synthContrast, iconByte(true));
    cp.serviceContrastEdited = false;
  } else if (ctx.layout >= Layout::D && cp.pagerReadImage.at(head::kPagerType) == ctx.type) {
    // The pager's own contrast stays; without a read of this pager type
    // (a file save) the image's byte is kept instead.
    ctx.out.set(Field::synthContrast, cp.pagerReadImage.at(cp.offsets.offset(Field::synthContrast)));
  }
}

void writeLowCellAndSecondAdjust(EncodeContext& ctx) {
  ctx.out.setBits(Field::lowCellPeriod, 0, 4, unsigned(ctx.get(Setting::lowCellPeriod)));
  const int index = ctx.get(Setting::secondAdjustValue);
  // Indices 0 to 8 are written as they are, and 9 and above become negative steps in two's
  // complement: 9 gives 0xFF and 10 gives 0xFE.
  ctx.out.set(Field::secondAdjust, index < 9 ? Byte(index) : Byte((8 - index) & 0xFF));
}

void clearUnusedBytes(EncodeContext& ctx, std::size_t countFrom0af) {
  // Types 32 and 35, and images whose kept bit is set, keep these bytes. Otherwise countFrom0af
  // bytes from 0x0af, sixteen from 0x0ca and one at 0x0dc are zeroed.
  if (ctx.flag(Setting::keptBit0b9) || ctx.isType({32, 35})) return;
  ctx.out.fill(Field::clearArea0af, 0, countFrom0af, 0);
  ctx.out.fill(Field::clearArea0ca, 0, 16, 0);
  ctx.out.set(Field::clearByte0dc, 0);
}

void writeAlertTones(EncodeContext& ctx, bool toneBytes) {
  if (toneBytes) {
    // Tone settings are stored 0-based and written 1-based in four-bit nibbles: a default reminder
    // of 2 puts 3 in bits 4-7.
    const int reminderTone = (ctx.get(Setting::defaultReminderAlert) + 1) & 0xF;
    // Bit 1 stays as the decoder kept it: it decides whether the next save
    // clears the bytes from 0x0af (clearUnusedBytes).
    ctx.out.set(Field::reminderTone, Byte((reminderTone << 4) | ((ctx.get(Setting::reminderAlertDuration) & 3) << 2) |
                                          (ctx.flag(Setting::keptBit0b9) ? 0x02 : 0)));
    ctx.out.setBits(Field::defaultTone, 4, 4, unsigned(ctx.get(Setting::defaultAlert) + 1));
  }
  if (ctx.type == 32) return;
  // The language nibble is 1 for any language not listed below, and type 35 writes 4 whatever its
  // language.
  unsigned language = 1;
  switch (ctx.get(Setting::ideoLanguage)) {
    case 0: language = 0; break;
    case 3: language = 2; break;
    case 4: language = 4; break;
    case 5: language = 8; break;
  }
  if (ctx.type == 35) language = 4;
  ctx.out.setBits(Field::defaultTone, 0, 4, language);
}

void writeMemoryCodeAndGroupPassword(EncodeContext& ctx) {
  if (ctx.type == 32) return;
  if (ctx.codeplug.pagerUnprogrammed) ctx.out.set(Field::personalMemory, Byte(ctx.get(Setting::personalMemorySizeCode)));
  writePassword(ctx, Field::otaGroupPassword, Setting::otaGroupPassword);
}

void writePrompts(EncodeContext& ctx) {
  if (ctx.type == 35) {
    // Type 35 writes its prompts at fixed places and its hex-text tables cut to each table's
    // length. It then returns without reaching the packed or byte-for-byte prompts.
    for (const FixedPrompt& p : type35PromptPlaces()) ctx.out.textAt(p.offset, ctx.text(p.setting), p.length);
    for (const KeptBlock& t : type35Tables()) {
      const std::vector<Byte> bytes = bytesOfHex(ctx.text(t.setting));
      ctx.out.putAt(t.offset, std::span<const Byte>(bytes).first(std::min(bytes.size(), t.length)));
    }
    return;
  }
  if (!ctx.byteForBytePrompts()) {
    // Packed prompts are written by packPrompts instead of at the fixed places below.
    packPrompts(ctx.codeplug);
    return;
  }
  // Type 34 also keeps a 16-character start-up text four bytes earlier;
  // written first, so that the 14-character place read back stays whole.
  if (ctx.type == 34) ctx.out.textAt(0x1aa, ctx.text(Setting::powerUpPrompt), 16);
  for (const FixedPrompt& p : fixedPromptPlaces(ctx.type)) ctx.out.textAt(p.offset, ctx.text(p.setting), p.length);
}

void writeKeptLetters(EncodeContext& ctx) {
  ctx.out.put(Field::keptBytes03d, 0, kKeptLetters);
  // The store is set to the letters just written, so it matches the image after encoding.
  ctx.store.set(Setting::kept03d, kKeptLetters[0]);
  ctx.store.set(Setting::kept03e, kKeptLetters[1]);
  ctx.store.set(Setting::kept03f, kKeptLetters[2]);
}

}  // namespace kpps

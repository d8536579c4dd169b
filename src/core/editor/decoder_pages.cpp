/*
 * Builds the table of every decoder-page control and runs the three passes the pages make over it:
 * filling the controls when the window becomes active, Restore Defaults, and OK. Each pass walks
 * kControls in table order, and values always travel as text keyed by control name. On activation,
 * image-sourced controls are read from the image's decoder block when the pager type has one;
 * otherwise they fall back to the store's `shows` setting. Restore Defaults fills a copy of the
 * store with the defaults. OK parses every editable control before it writes anything, so a
 * refusal leaves the store as it was.
 */
#include "editor/decoder_pages.h"

#include <algorithm>
#include <vector>

#include "codeplug/pager_types.h"
#include "codec/decoder/decoder_block_places.h"
#include "codec/decoder/decoder_params.h"
#include "settings/value_check.h"

namespace kpps {
namespace {

using K = DecoderControlKind;
using S = Setting;
// Shorthands for where a control's value comes from on activation: the image's decoder block, or
// the store's `shows` setting.
constexpr DecoderShows kImage = DecoderShows::Image;
constexpr DecoderShows kSetting = DecoderShows::Setting;

// A list's value is its item index, so "Low" is stored as 0 and "High" as 1.
constexpr const char* kLevels[] = {"Low", "High"};
// Each item's text equals its own index, so the number shown is also the value stored.
constexpr const char* kAllow8[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kAllow16[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                    "8", "9", "10", "11", "12", "13", "14", "15"};
constexpr const char* kDisableEnable[] = {"Disable", "Enable"};
// Three items, so the stored value lies in 0..2.
constexpr const char* kTables[] = {"4.032M", "8.064M", "8.064M/2"};
constexpr const char* kOffOn[] = {"OFF(0)", "ON(1)"};
constexpr const char* kWindow[] = {"16-bit(0)", "32-bit(1)"};
// Item n reads n + 1 bits, so choosing "4  bit" stores 3.
constexpr const char* kBits[] = {"1  bit", "2  bit", "3  bit", "4  bit", "5  bit", "6  bit", "7  bit", "8  bit",
                                 "9  bit", "10 bit", "11 bit", "12 bit", "13 bit", "14 bit", "15 bit", "16 bit"};
constexpr const char* kZeroOne[] = {"0", "1"};
// Item n is (n + 1) x 12.5 kHz.
constexpr const char* kSpurSteps[] = {"12.5  KHz", "25    KHz", "37.5  KHz", "50    KHz",
                                      "62.5  KHz", "75    KHz", "87.5  KHz", "100   KHz"};

// Short names used in the table: number fields take up to 3 digits, durations up to 5.
constexpr int W = kDecoderNumberWidth;
constexpr int WD = kDecoderDurationWidth;

// A list shown from the image and restored from the default set.
constexpr DecoderControl imageList(const char* name, int page, const char* group, const char* label, S s,
                                   std::span<const char* const> items, bool restored = true) {
  // Width is 0 because lists are checked against their item count, not a digit count; alsoStores
  // stays nullopt.
  return {name, page, group, label, K::List, s, kImage, s, restored, 0, items};
}
// A list shown from a setting and restored from the default set.
constexpr DecoderControl settingList(const char* name, const char* group, const char* label, S s, S shows,
                                     std::span<const char* const> items, std::optional<S> alsoStores) {
  // Always on page 1. The source is Setting, so activation shows the store's `shows` value rather
  // than anything read from the image.
  return {name, 1, group, label, K::List, s, kSetting, shows, true, 0, items, alsoStores};
}
constexpr DecoderControl duration(const char* name, const char* label, S s) {
  // Always page 0 in the "Bit Periods" group, read from the image, restored, and allowed five
  // digits.
  return {name, 0, "Bit Periods", label, K::Number, s, kImage, s, true, WD, {}};
}
// A number field showing the timing proposal, restored with the timing.
constexpr DecoderControl proposed(const char* name, const char* group, const char* label, S s, S proposal) {
  // On activation it shows the `proposal` setting, OK stores into `s`, and Restore Defaults puts
  // in the default of `s`.
  return {name, 0, group, label, K::Number, s, kSetting, proposal, true, W, {}};
}
constexpr DecoderControl readBack(const char* name, const char* group, S s) {
  // Never restored and skipped by OK. It only shows the store's value of `s` and has no caption.
  return {name, 0, group, "", K::ReadBack, s, kSetting, s, false, W, {}};
}
// An option bit: the list shows and edits the read-back; OK also makes it
// the value to write.
constexpr DecoderControl option(const char* name, const char* group, const char* label, S readBackSetting,
                                S toWrite, std::span<const char* const> items) {
  // The control shows and edits the read-back setting. OK stores its value both there and into
  // `toWrite`.
  return settingList(name, group, label, readBackSetting, readBackSetting, items, toWrite);
}

// Page 0 controls come first, then page 1. The order matters because OK reports the first refused
// control in this order and stores values in this order.
const DecoderControl kControls[] = {
    imageList("cb_rfOffQc", 0, "RF Off State", "QC", S::rfOffQc, kLevels),
    imageList("cb_rfOffBs", 0, "RF Off State", "BS", S::rfOffBs, kLevels),
    imageList("cb_rfWake1Qc", 0, "RF Wakeup State 1", "QC", S::rfWake1Qc, kLevels),
    imageList("cb_rfWake1Bs", 0, "RF Wakeup State 1", "BS", S::rfWake1Bs, kLevels),
    proposed("ed_cpbRF_Warmup1_Bitnum", "RF Wakeup State 1", "Length", S::cpbRF_Warmup1_Bitnum, S::proposedWarmup1),
    readBack("ed_cpbRF_Warmup1_Bitnum_Temp", "RF Wakeup State 1", S::cpbRF_Warmup1_Bitnum_Temp),
    imageList("cb_rfWake2Qc", 0, "RF Wakeup State 2", "QC", S::rfWake2Qc, kLevels),
    imageList("cb_rfWake2Bs", 0, "RF Wakeup State 2", "BS", S::rfWake2Bs, kLevels),
    proposed("ed_cpbRF_Warmup2_Bitnum", "RF Wakeup State 2", "Length", S::cpbRF_Warmup2_Bitnum, S::proposedWarmup2),
    readBack("ed_cpbRF_Warmup2_Bitnum_Temp", "RF Wakeup State 2", S::cpbRF_Warmup2_Bitnum_Temp),
    imageList("cb_rfWake3Qc", 0, "RF Wakeup State 3", "QC", S::rfWake3Qc, kLevels),
    imageList("cb_rfWake3Bs", 0, "RF Wakeup State 3", "BS", S::rfWake3Bs, kLevels),
    proposed("ed_cpbRF_Warmup3_Bitnum", "RF Wakeup State 3", "Length", S::cpbRF_Warmup3_Bitnum, S::proposedWarmup3),
    readBack("ed_cpbRF_Warmup3_Bitnum_Temp", "RF Wakeup State 3", S::cpbRF_Warmup3_Bitnum_Temp),
    imageList("cb_rfOffDutyQc", 0, "RF ON Duty ", "QC", S::rfOffDutyQc, kLevels),
    imageList("cb_rfOffDutyBs", 0, "RF ON Duty ", "BS", S::rfOffDutyBs, kLevels),
    imageList("cb_preAllowErr", 0, "Getting 32-bit Preamble ", "Allow Error Bits", S::preAllowErr, kAllow8),
    imageList("cb_scAllowErr", 0, "Getting sync codeword (32-bit) ", "Allow Error Bits", S::scAllowErr, kAllow8),
    imageList("cb_s3AllowLost", 0, "Before Entry 1st non-sync", "Allow SC lost", S::s3AllowLost, kAllow16),
    imageList("cb_s5AllowLost", 0, "Before Entry 2nd non-sync", "Allow SC lost", S::s5AllowLost, kAllow16),
    imageList("cb_msgAllowErr", 0, "Receive Message", "Allow Error CW", S::msgAllowErr, kAllow16),
    imageList("cb_cpfPsd_Data_Inverse", 0, "FSK Data Inverse", "", S::cpfPsd_Data_Inverse, kDisableEnable),
    imageList("cb_frameFix", 0, "Frame 7 Fix", "", S::frameFix, kDisableEnable),
    // The default set leaves the table choice as it is.
    imageList("cb_cpwSmpl_Ta2_Val_Tbl", 0, "cpwSmpl_Ta2_Val_Tbl", "", S::cpwSmpl_Ta2_Val_Tbl, kTables, false),
    duration("ed_cpwPreamble_Scan_Bitnum", "State 2, Search Preamble & SC", S::cpwPreamble_Scan_Bitnum),
    duration("ed_cpwNonSync_Sleep_Bitnum", "State 1, RF OFF & RF Pre-Acitve", S::cpwNonSync_Sleep_Bitnum),
    duration("ed_cpwNonSync_Scan_Bitnum", "State 1, Search Preamble & SC", S::cpwNonSync_Scan_Bitnum),
    duration("ed_cpwSC_1st_Lost_Sleep_Bitnum", "State 3 into State 5", S::cpwSC_1st_Lost_Sleep_Bitnum),
    duration("ed_cpwSrch_SC_Sleep_Bitnum", "State 5", S::cpwSrch_SC_Sleep_Bitnum),
    duration("ed_cpwSrch_SC_Bitnum", "State 5, Search Preamble & SC", S::cpwSrch_SC_Bitnum),
    proposed("ed_cpbPsd_Exit_TOUT", "Bit Periods", "Exit Timeout", S::cpbPsd_Exit_TOUT, S::proposedExitTout),
    readBack("ed_cpbPsd_Exit_TOUT_Temp", "Bit Periods", S::cpbPsd_Exit_TOUT_Temp),
    proposed("ed_cpbRF_Warmup0_Bitnum", "Bit Periods", "Clock Warm-up", S::cpbRF_Warmup0_Bitnum, S::proposedWarmup0),
    readBack("ed_cpbRF_Warmup0_Bitnum_Temp", "Bit Periods", S::cpbRF_Warmup0_Bitnum_Temp),

    settingList("cb_spurSwitch", "SPUR On/Off", "", S::spurSwitch, S::spurSwitch, kOffOn, std::nullopt),
    option("cb_cpbPsd_Reserved0_bit7", "RAM Addr. 0BC5", "Bit 7 : MCU System Clock Output",
           S::cpbPsd_Reserved0_bit7_Temp, S::cpbPsd_Reserved0_bit7, kOffOn),
    option("cb_cpbPsd_Reserved0_bit6", "RAM Addr. 0BC5", "Bit6 : Enable RF Cut Rule 2", S::cpbPsd_Reserved0_bit6_Temp,
           S::cpbPsd_Reserved0_bit6, kOffOn),
    option("cb_cpbPsd_Reserved0_bit5", "RAM Addr. 0BC5", "Bit5 : Enable RF Cut Rule 3", S::cpbPsd_Reserved0_bit5_Temp,
           S::cpbPsd_Reserved0_bit5, kOffOn),
    option("cb_cpbPsd_Reserved0_bit4", "RAM Addr. 0BC5", "Bit4 : Check Preamble Window",
           S::cpbPsd_Reserved0_bit4_Temp, S::cpbPsd_Reserved0_bit4, kWindow),
    option("cb_cpbPsd_Reserved0_bit3210", "RAM Addr. 0BC5", "Bit3 ~ Bit0  :  SC error bit number - Rule 2 ",
           S::cpbPsd_Reserved0_bit3210_Temp, S::cpbPsd_Reserved0_bit3210, kBits),
    option("cb_cpbPsd_Reserved1_bit7", "RAM Addr. 0BC6", "Bit 7 : cpbFsk_1Bit_Val", S::cpbPsd_Reserved1_bit7_Temp,
           S::cpbPsd_Reserved1_bit7, kZeroOne),
    option("cb_cpbPsd_Reserved1_bit654", "RAM Addr. 0BC6", "Bit6 ~ Bit4 : Spur Jump Frequency step",
           S::cpbPsd_Reserved1_bit654_Temp, S::cpbPsd_Reserved1_bit654, kSpurSteps),
    option("cb_cpbPsd_Reserved1_bit3210", "RAM Addr. 0BC6", "Bit3 ~ Bit0 : SC error bit number - Rule 3",
           S::cpbPsd_Reserved1_bit3210_Temp, S::cpbPsd_Reserved1_bit3210, kBits),
};

// Empty text is false, and signs, spaces and points are not digits, so a negative value never gets
// through.
bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Trailing spaces are trimmed from the group, and the label is joined with ", " when it is not
// empty. For example, "RF ON Duty " with "QC" gives "RF ON Duty, QC", while "Frame 7 Fix" with ""
// stays "Frame 7 Fix".
std::string controlCaption(const DecoderControl& c) {
  std::string group = c.group;
  while (!group.empty() && group.back() == ' ') group.pop_back();
  return *c.label ? group + ", " + c.label : group;
}

// The value a control takes, or why not.
std::optional<int> parse(const DecoderControl& c, const std::string& text, std::string& why) {
  // A list's text must be an item index.
  if (c.kind == K::List) {
    // The checks short-circuit left to right. The three-digit limit is tested before std::stoi, so
    // a long run of digits is never converted and cannot overflow. For example, "2" against
    // kLevels, which has two items, is refused.
    if (!allDigits(text) || text.size() > 3 || std::stoi(text) >= int(c.items.size())) {
      why = "choose an item of the list.";
      return std::nullopt;
    }
    return std::stoi(text);
  }
  // The width limit also keeps std::stoi within int: at most five digits, so at most 99999.
  if (!allDigits(text) || int(text.size()) > c.width) {
    why = "enter a number of at most " + std::to_string(c.width) + " digits.";
    return std::nullopt;
  }
  const int value = std::stoi(text);
  // A message from checkNumberValue means the value is outside what that setting allows. The
  // message becomes the reason for the refusal.
  if (const auto message = checkNumberValue(c.setting, value)) {
    why = *message;
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::span<const DecoderControl> decoderControls() { return kControls; }

// Only layouts C and D show the pages.
bool showsDecoderPages(int pagerType) {
  const auto layout = layoutOf(pagerType);
  return layout == Layout::C || layout == Layout::D;
}

DecoderPageValues decoderPagesOnActivation(const Codeplug& codeplug) {
  // `places` is empty when the pager type has no decoder block. Then every control takes its value
  // from the store.
  const auto places = decoderBlockPlaces(codeplug.image.pagerType());
  DecoderPageValues values;
  for (const DecoderControl& c : kControls) {
    std::optional<int> value;
    // Only image-sourced controls are read from the block. A field the block cannot give leaves
    // `value` empty, and the control falls back to the store.
    if (c.source == kImage && places) value = readDecoderField(codeplug.image, *places, c.setting);
    // For image lists `shows` equals `setting`, so the fallback is the control's own setting.
    // ReadBack and proposed fields always show their `shows` setting.
    values[c.name] = std::to_string(value.value_or(codeplug.store.get(c.shows)));
  }
  return values;
}

DecoderPageValues decoderPagesRestored(const SettingsStore& store, const DecoderPageValues& shown) {
  // Works on a copy so the caller's store is not changed.
  SettingsStore defaults = store;
  loadDefaultDecoderParameters(defaults);
  DecoderPageValues values = shown;
  // Read-backs and the table choice are not restored and keep the text they showed.
  for (const DecoderControl& c : kControls)
    if (c.restored) values[c.name] = std::to_string(defaults.get(c.setting));
  return values;
}

std::optional<DecoderRefusal> storeDecoderPages(SettingsStore& store, const DecoderPageValues& values) {
  // The first pass only parses. Writing waits until every control is accepted.
  std::vector<std::pair<const DecoderControl*, int>> accepted;
  for (const DecoderControl& c : kControls) {
    // Read-backs are display-only and never stored.
    if (c.kind == K::ReadBack) continue;
    const auto it = values.find(c.name);
    std::string why;
    // A control missing from `values` is parsed as empty text and is refused.
    const std::optional<int> value = parse(c, it == values.end() ? std::string() : it->second, why);
    // Stops at the first refusal. The message is the control's caption followed by the reason.
    if (!value) return DecoderRefusal{c.name, controlCaption(c) + ": " + why};
    accepted.emplace_back(&c, *value);
  }
  for (const auto& [c, value] : accepted) {
    store.set(c->setting, value);
    // Option bits store the same value into their write setting as well.
    if (c->alsoStores) store.set(*c->alsoStores, value);
  }
  return std::nullopt;
}

}  // namespace kpps

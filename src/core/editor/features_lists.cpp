/*
 * Builds the item lists of the Features, canned-message and More Features combo boxes, and
 * converts between list positions and stored values where the edition changes what a position
 * means. fillFeaturesLists pushes a fixed table of control names and items into the view.
 * functionMenuItems and ideoNumericCannedItems pick item lists by edition and prompt format. The
 * two canned converters match items by their text through kCannedItems, so a stored value keeps
 * its meaning when an edition's list drops an item.
 */
#include "editor/features_lists.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "common/prompt_languages.h"

namespace kpps {
namespace {

using Items = std::vector<std::string>;

// Item 0 is "No" and item 1 is "Yes", so a list's selected index can be stored directly as 0 or 1.
const Items kNoYes = {"No", "Yes"};

// Decimal strings from first to last inclusive: numbers(0, 15) gives the 16 items "0" to "15".
// When first is greater than last, the list is empty.
Items numbers(int first, int last) {
  Items items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
  return items;
}

// "None", "1 hr", then "2 hrs" to "15 hrs": 16 items, so the selected index equals the number of
// hours.
Items lowCellPeriods() {
  Items items = {"None", "1 hr"};
  for (int hours = 2; hours <= 15; ++hours) items.push_back(std::to_string(hours) + " hrs");
  return items;
}

// Shared by the three gauge-level lists; what each stores is its position here, 0 to 15.
const Items kBatteryLevels = {"0.90v", "0.95v", "1.00v", "1.05v", "1.09v", "1.14v", "1.19v", "1.24v",
                              "1.29v", "1.34v", "1.39v", "1.43v", "1.48v", "1.53v", "1.58v", "1.63v"};

// A function-local static, built on the first call, so numbers() and lowCellPeriods() run only
// once. cb_functionMenuDisplay and cb_ideoNumericCanned are not in this table, because their items
// depend on the edition.
const std::vector<std::pair<const char*, Items>>& fixedLists() {
  static const std::vector<std::pair<const char*, Items>> lists = {
      // Features
      {"cb_retainErroredNumeric", kNoYes},
      {"cb_retainErroredNonNumeric", kNoYes},
      {"cb_retainBetterMaildrop", kNoYes},
      {"cb_personalMessageNotebook", kNoYes},
      {"cb_maildropMessageNotebook", kNoYes},
      {"cb_duplication", kNoYes},
      {"cb_sourceIndependentDuplication", kNoYes},
      {"cb_sequentialLockoutPeriod",
       {"None", "8 sec", "16 sec", "32 sec", "64 sec", "96 sec", "2 min", "3 min", "4 min", "5 min"}},
      {"cb_truncatedMessageIndicator", kNoYes},
      {"cb_badDataIndication", kNoYes},
      {"cb_messageContinueIndicator", kNoYes},
      {"cb_deleteSlotNumber", kNoYes},
      {"cb_stopDecodeMissSync", kNoYes},
      {"cb_readTimeout", {"16 sec", "32 sec", "64 sec", "5.07 min"}},
      {"cb_fastScrollTime", {"1/2 sec", "1 sec", "2 sec", "3 sec", "4 sec", "6 sec", "8 sec", "10 sec", "30 sec"}},
      {"cb_allowOff", kNoYes},
      {"cb_manualDelete", kNoYes},
      {"cb_messageLocking", kNoYes},
      {"cb_nonVolatileMemory", kNoYes},
      {"cb_memoryCleanup", kNoYes},
      {"cb_messagePreview", kNoYes},
      {"cb_autoBacklight", kNoYes},
      {"cb_maxErrorsUHB7B6", {"0 bit", "1 bit", "2 bit"}},
      {"cb_maxErrorsUHB5B4", {"0 bit", "1 bit", "2 bit"}},
      {"cb_scLostNumNormalMod", {"Disable", "Once", "Twice"}},
      {"cb_cpfUif_Paging_Auto_Backlight", kNoYes},
      {"cb_cpfUif_Auto_Backlight_Mode", {"Always ON", "Flash"}},
      {"cb_cpfUif_New_Msg_Auto_Display", kNoYes},
      // Canned-message panel
      {"cb_B14bitDecoding", kNoYes},
      {"cb_regularCannedMsg", kNoYes},
      {"cb_displayContrast", numbers(0, 15)},
      // More Features
      {"cb_batteryGauge", kNoYes},
      {"cb_batteryGaugeHiLevel", kBatteryLevels},
      {"cb_batteryGaugeMedLevel", kBatteryLevels},
      {"cb_batteryGaugeLoLevel", kBatteryLevels},
      {"cb_lowCellPeriod", lowCellPeriods()},
      {"cb_printerEnabled", kNoYes},
      {"cb_showMemFull", kNoYes},
      {"cb_zoom", kNoYes},
      {"cb_toneOnlySupport", kNoYes},
      {"cb_defaultZoom", {"4 Line", "2 Line"}},
      {"cb_timeFormat", {"24", "12"}},
      {"cb_turnOnPager", {"Click", "2 Sec"}},
      {"cb_selDutySource", kNoYes},
      {"cb_PersonalMessageSlotQty", {"19 Personal Msg", "Single Personal Msg"}},
      {"cb_AutoDeleteMessageTime",
       {"Disable", "1 minute", "2 minute", "3 minute", "5 minute", "10 minute", "15 minute", "30 minute", "1 hour",
        "1 hour 30 minute", "2 hours", "3 hours"}},
      {"cb_EnableSingleMessage", kNoYes},
      {"cb_CrossTimeZone", numbers(0, 15)},
      {"cb_RtcUpdatewithPagerTimeCheck", kNoYes},
      {"cb_TimeUpdateCapcodeEnable", kNoYes},
  };
  return lists;
}

// The items of the ideographic numeric canned list and the value each stands for.
constexpr std::array<std::pair<std::string_view, int>, 3> kCannedItems = {
    std::pair{"None", 0}, std::pair{"2 digits", 1}, std::pair{"Extended", 2}};

}  // namespace

void fillFeaturesLists(EditorView& view) {
  for (const auto& [control, items] : fixedLists()) view.setItems(control, items);
}

// Not byte for byte gives three items, whatever the other arguments are. Byte for byte with Thai
// international prompts and the Thai edition gives only "Prompts". Any other byte-for-byte case
// gives two items.
std::vector<std::string> functionMenuItems(bool byteForBytePrompts, int internationalPrompt, int ideoLanguage) {
  if (!byteForBytePrompts) return {"Prompts", "Icons", "Both"};
  if (internationalPrompt == kLanguageThai && ideoLanguage == kIdeoThai) return {"Prompts"};
  return {"Prompts", "Icons"};
}

// The same index means different things by edition: item 1 is "Extended" for Simplified Chinese
// and "2 digits" for Thai.
std::vector<std::string> ideoNumericCannedItems(int ideoLanguage) {
  if (ideoLanguage == kIdeoSimplifiedChinese) return {"None", "Extended"};
  if (ideoLanguage == kIdeoThai) return {"None", "2 digits"};
  return {"None", "2 digits", "Extended"};
}

// Item 1 under Simplified Chinese is "Extended", which kCannedItems maps to 2. Item 1 under Thai
// is "2 digits", which maps to 1. A negative index, such as -1 for no selection, or one past the
// list's end gives nullopt.
std::optional<int> ideoNumericCannedValue(int ideoLanguage, int item) {
  const std::vector<std::string> items = ideoNumericCannedItems(ideoLanguage);
  if (item < 0 || item >= int(items.size())) return std::nullopt;
  for (const auto& [text, value] : kCannedItems)
    if (items[std::size_t(item)] == text) return value;
  return std::nullopt;
}

// Finds the text for the value first, then looks for that text in the edition's list. Value 1
// under Simplified Chinese is "2 digits", which that list lacks, so the result is -1.
int ideoNumericCannedItem(int ideoLanguage, int value) {
  const std::vector<std::string> items = ideoNumericCannedItems(ideoLanguage);
  for (const auto& [text, v] : kCannedItems) {
    if (v != value) continue;
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : int(it - items.begin());
  }
  // Reached only for a value that is not 0, 1 or 2.
  return -1;
}

}  // namespace kpps

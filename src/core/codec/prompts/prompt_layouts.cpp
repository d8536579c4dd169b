/*
 * Holds the numbering tables that give each prompt number its setting, and maps a pager type to
 * its layout, numbering, index size, area size and built-in tables. The tables are built at
 * compile time by number() and checked by static_asserts. numberingOf hands them to promptAt,
 * promptNumberOf and promptCount. promptLayoutOf is the choice most other functions start from, so
 * changing its order of checks moves a type to another layout, area size and table at once.
 */
#include "codec/prompts/prompt_layouts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "codeplug/pager_types.h"
#include "common/prompt_languages.h"

namespace kpps {
namespace {

using S = Setting;

// A numbering: the prompts before the sources, the sources 1..n, the
// prompts after them.
struct Numbering {
  // The 128 slots leave room above the largest numbering, E11 with 123 entries. Slots past count
  // keep their default and are never returned by promptAt.
  std::array<Setting, 128> at{};
  int count = 0;
};

// Fills the slots in order: the head, then `sources` settings counted on from source1Prompt by
// nthSetting, then the tail. For example, the type-32 numbering gives its 20 head prompts numbers
// 0-19, sources 1-16 numbers 20-35 and the tail numbers 36-48.
constexpr Numbering number(std::initializer_list<Setting> head, int sources,
                           std::initializer_list<Setting> tail = {}) {
  Numbering n;
  for (Setting s : head) n.at[std::size_t(n.count++)] = s;
  for (int k = 0; k < sources; ++k) n.at[std::size_t(n.count++)] = nthSetting(S::source1Prompt, k);
  for (Setting s : tail) n.at[std::size_t(n.count++)] = s;
  return n;
}

// Type 32 holds its Set Time & Alarm prompt (number 13) in setTimePrompt.
constexpr Numbering kType32 = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setAudioPrompt, S::setSilentPrompt, S::setLockPrompt,
     S::setUnlockPrompt, S::deletePrompt, S::deleteAllPrompt, S::addToNotebookPrompt, S::printPrompt,
     S::printAllPrompt, S::enableMaildropPrompt, S::disableMaildropPrompt, S::setTimePrompt,
     S::setMsgAlarmPrompt, S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt, S::goStatusPrompt,
     S::duplicatePrompt},
    16,
    {S::disablePagerPrompt, S::powerUpPrompt, S::standardAlertPrompt, S::pleasantAlertPrompt,
     S::chirpAlertPrompt, S::noAlertPrompt, S::onPrompt, S::offPrompt, S::setVolumePrompt, S::escalertPrompt,
     S::setAlarmPrompt, S::noteBookPrompt, S::memoryFullPrompt});

// The sources follow the 32 head prompts at numbers 32-55, with Set Time last in the head at 31.
constexpr Numbering kStandard = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setAudioPrompt, S::setSilentPrompt, S::setLockPrompt,
     S::setUnlockPrompt, S::deletePrompt, S::deleteAllPrompt, S::addToNotebookPrompt, S::printPrompt,
     S::printAllPrompt, S::enableMaildropPrompt, S::disableMaildropPrompt, S::setTimeAlarmPrompt,
     S::setMsgAlarmPrompt, S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt, S::goStatusPrompt,
     S::duplicatePrompt, S::disablePagerPrompt, S::powerUpPrompt, S::standardAlertPrompt,
     S::pleasantAlertPrompt, S::chirpAlertPrompt, S::noAlertPrompt, S::onPrompt, S::offPrompt,
     S::setAlarmPrompt, S::noteBookPrompt, S::memoryFullPrompt, S::setTimePrompt},
    24);

// Family 2 adds Set Reminder, Battery Low and Standard & Vib to the standard head, so the prompts
// after Set Alert sit one to three numbers later than in kStandard: Set Time is at 34 and the
// sources at 35-58.
constexpr Numbering kFamily2 = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setReminderPrompt, S::setAudioPrompt, S::setSilentPrompt,
     S::setLockPrompt, S::setUnlockPrompt, S::deletePrompt, S::deleteAllPrompt, S::addToNotebookPrompt,
     S::printPrompt, S::printAllPrompt, S::enableMaildropPrompt, S::disableMaildropPrompt,
     S::setTimeAlarmPrompt, S::setMsgAlarmPrompt, S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt,
     S::goStatusPrompt, S::batteryLowPrompt, S::duplicatePrompt, S::disablePagerPrompt, S::powerUpPrompt,
     S::standardAlertPrompt, S::pleasantAlertPrompt, S::standardAndVibPrompt, S::chirpAlertPrompt,
     S::noAlertPrompt, S::onPrompt, S::offPrompt, S::setAlarmPrompt, S::noteBookPrompt,
     S::memoryFullPrompt, S::setTimePrompt},
    24);

// The E8 head ends with sourcePrompt at number 53, so its 64 sources take numbers 54-117.
constexpr Numbering kE8 = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setReminderPrompt, S::setOffDutyPrompt, S::setOnDutyPrompt,
     S::setAudioPrompt, S::setSilentPrompt, S::setLockPrompt, S::setUnlockPrompt, S::deletePrompt,
     S::deleteAllPrompt, S::addToNotebookPrompt, S::printPrompt, S::printAllPrompt,
     S::enableMaildropPrompt, S::disableMaildropPrompt, S::setTimeAlarmPrompt, S::setMsgAlarmPrompt,
     S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt, S::goStatusPrompt, S::batteryLowPrompt,
     S::duplicatePrompt, S::disablePagerPrompt, S::powerUpPrompt, S::standardAlertPrompt,
     S::pleasantAlertPrompt, S::musicAlertPrompt, S::chirpAlertPrompt, S::noAlertPrompt, S::onPrompt,
     S::offPrompt, S::setAlarmPrompt, S::noteBookPrompt, S::memoryFullPrompt, S::setTimePrompt,
     S::setMsgAlertPrompt, S::setMsgReminderPrompt, S::soundModePrompt, S::soundAndVibModePrompt,
     S::vibThenSoundModePrompt, S::vibratorModePrompt, S::spareE8Prompt, S::silentModePrompt,
     S::continuousVibPrompt, S::interruptedVibPrompt, S::crescendoPrompt, S::nonCrescendoPrompt,
     S::dutyEnablePrompt, S::dutyDisablePrompt, S::setToOffDutyPrompt, S::setToOnDutyPrompt,
     S::sourcePrompt},
    64);

// E9 inserts Switch Site and Switch Wide at 5 and 6 and drops spareE8Prompt, which puts
// sourcePrompt at 54 and the sources at 55-118.
constexpr Numbering kE9 = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setReminderPrompt, S::setOffDutyPrompt, S::setOnDutyPrompt,
     S::switchSitePrompt, S::switchWidePrompt, S::setAudioPrompt, S::setSilentPrompt, S::setLockPrompt,
     S::setUnlockPrompt, S::deletePrompt, S::deleteAllPrompt, S::addToNotebookPrompt, S::printPrompt,
     S::printAllPrompt, S::enableMaildropPrompt, S::disableMaildropPrompt, S::setTimeAlarmPrompt,
     S::setMsgAlarmPrompt, S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt, S::goStatusPrompt,
     S::batteryLowPrompt, S::duplicatePrompt, S::disablePagerPrompt, S::powerUpPrompt,
     S::standardAlertPrompt, S::pleasantAlertPrompt, S::musicAlertPrompt, S::chirpAlertPrompt,
     S::noAlertPrompt, S::onPrompt, S::offPrompt, S::setAlarmPrompt, S::noteBookPrompt,
     S::memoryFullPrompt, S::setTimePrompt, S::setMsgAlertPrompt, S::setMsgReminderPrompt,
     S::soundModePrompt, S::soundAndVibModePrompt, S::vibThenSoundModePrompt, S::vibratorModePrompt,
     S::silentModePrompt, S::continuousVibPrompt, S::interruptedVibPrompt, S::crescendoPrompt,
     S::nonCrescendoPrompt, S::dutyEnablePrompt, S::dutyDisablePrompt, S::setToOffDutyPrompt,
     S::setToOnDutyPrompt, S::sourcePrompt},
    64);

// E11 puts Dual Frequency Menu and Priority Scan at 14 and 15, where E9 has Print and Print All.
// It moves those two after Set To On Duty and adds the two password prompts, so sourcePrompt ends
// the head at 58 and the sources take 59-122.
constexpr Numbering kE11 = number(
    {S::autoOnPrompt, S::setAlertPrompt, S::setReminderPrompt, S::setOffDutyPrompt, S::setOnDutyPrompt,
     S::switchSitePrompt, S::switchWidePrompt, S::setAudioPrompt, S::setSilentPrompt, S::setLockPrompt,
     S::setUnlockPrompt, S::deletePrompt, S::deleteAllPrompt, S::addToNotebookPrompt,
     S::DualFrequencyMenuPrompt, S::PriorityScanPrompt, S::enableMaildropPrompt, S::disableMaildropPrompt,
     S::setTimeAlarmPrompt, S::setMsgAlarmPrompt, S::zoomInPrompt, S::zoomOutPrompt, S::setOffPrompt,
     S::goStatusPrompt, S::batteryLowPrompt, S::duplicatePrompt, S::disablePagerPrompt, S::powerUpPrompt,
     S::standardAlertPrompt, S::pleasantAlertPrompt, S::musicAlertPrompt, S::chirpAlertPrompt,
     S::noAlertPrompt, S::onPrompt, S::offPrompt, S::setAlarmPrompt, S::noteBookPrompt,
     S::memoryFullPrompt, S::setTimePrompt, S::setMsgAlertPrompt, S::setMsgReminderPrompt,
     S::soundModePrompt, S::soundAndVibModePrompt, S::vibThenSoundModePrompt, S::vibratorModePrompt,
     S::silentModePrompt, S::continuousVibPrompt, S::interruptedVibPrompt, S::crescendoPrompt,
     S::nonCrescendoPrompt, S::dutyEnablePrompt, S::dutyDisablePrompt, S::setToOffDutyPrompt,
     S::setToOnDutyPrompt, S::printPrompt, S::printAllPrompt, S::INPUT_PASSWORD_PROMPT,
     S::PASSWORD_KEY_PROMPT, S::sourcePrompt},
    64);

// The counts pin each numbering's size, so a table edit that shifts them fails to compile instead
// of silently moving every later number.
static_assert(kType32.count == 49 && kStandard.count == 56 && kFamily2.count == 59);
static_assert(kE8.count == 118 && kE9.count == 119 && kE11.count == 123);
static_assert(kE8.at[53] == S::sourcePrompt && kE9.at[54] == S::sourcePrompt && kE11.at[58] == S::sourcePrompt);

// Values outside the enum fall back to the standard numbering.
const Numbering& numberingOf(PromptNumbering n) {
  switch (n) {
    case PromptNumbering::Type32: return kType32;
    case PromptNumbering::Standard: return kStandard;
    case PromptNumbering::Family2: return kFamily2;
    case PromptNumbering::E8: return kE8;
    case PromptNumbering::E9: return kE9;
    case PromptNumbering::E11: return kE11;
  }
  return kStandard;
}

// Prompts written before the sources, per numbering.
int promptsBeforeSources(PromptNumbering n) {
  // For the E numberings the count includes sourcePrompt, the last head entry. For type 32 it is
  // the whole numbering, tail included, so its written count never depends on showSource.
  switch (n) {
    case PromptNumbering::Type32: return 49;  // type 32 always holds sources 1-16
    case PromptNumbering::Standard: return 32;
    case PromptNumbering::Family2: return 35;
    case PromptNumbering::E8: return 54;
    case PromptNumbering::E9: return 55;
    case PromptNumbering::E11: return 59;
  }
  return 0;
}

// A type for which layoutOf has no layout is in none of the listed layouts.
bool inLayouts(int type, std::initializer_list<Layout> layouts) {
  const std::optional<Layout> layout = layoutOf(type);
  return layout && std::find(layouts.begin(), layouts.end(), *layout) != layouts.end();
}

// Built-in numbers of the type-32 layout, as (prompt number, built-in number)
// pairs per language index 0-14.
using Pairs = std::initializer_list<std::pair<int, int>>;
// Each language lists only the prompts it has a built-in text for. Lookup takes the first pair
// whose prompt number matches, and an empty list means no reference is packed for that language.
const std::array<Pairs, kLatinLanguageCount> kType32BuiltIn = {{
    /* English */
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 23}, {9, 24}, {10, 25},
     {11, 17}, {12, 18}, {13, 8}, {14, 9}, {15, 10}, {16, 11}, {17, 12}, {36, 13}, {37, 14}, {38, 15},
     {39, 16}, {40, 19}, {41, 20}, {42, 21}, {43, 22}, {44, 26}, {45, 28}, {46, 27}},
    /* German */
    {{0, 59}, {3, 60}, {4, 61}, {5, 62}, {6, 63}, {8, 71}, {9, 72}, {10, 73}, {11, 70}, {13, 64},
     {36, 66}, {37, 67}, {38, 68}, {39, 69}, {44, 65}, {45, 74}},
    /* German/Swiss */ {{46, 0}},
    /* French */ {{0, 50}, {1, 51}, {4, 52}, {5, 53}, {6, 54}, {9, 57}, {38, 55}, {39, 56}, {45, 58}},
    /* Swedish */
    {{0, 119}, {3, 120}, {5, 121}, {6, 122}, {10, 126}, {11, 124}, {12, 125}, {15, 123}, {45, 127}},
    /* Danish */
    {{0, 29}, {3, 30}, {5, 31}, {6, 32}, {9, 37}, {10, 38}, {11, 35}, {12, 36}, {15, 33}, {38, 34},
     {46, 39}},
    /* Norwegian */ {{0, 89}, {3, 90}, {7, 91}, {8, 93}, {10, 94}, {16, 92}},
    /* European Portuguese */
    {{0, 95}, {1, 96}, {3, 97}, {4, 98}, {5, 99}, {6, 100}, {7, 101}, {8, 108}, {9, 109}, {15, 102},
     {17, 103}, {36, 104}, {37, 105}, {38, 106}, {42, 107}, {45, 110}},
    /* LA & C Portuguese */ {},
    /* European Spanish */ {{4, 111}, {5, 112}, {7, 113}, {9, 117}, {10, 118}, {12, 116}, {17, 114}, {39, 115}},
    /* LA & C Spanish */ {},
    /* Italian */
    {{0, 75}, {3, 76}, {4, 77}, {5, 78}, {6, 79}, {7, 80}, {9, 86}, {10, 87}, {11, 84}, {12, 85},
     {16, 81}, {17, 82}, {39, 83}, {45, 88}},
    /* Finnish */ {},
    /* Dutch */ {{2, 40}, {4, 41}, {5, 42}, {7, 43}, {10, 48}, {11, 45}, {12, 46}, {17, 44}, {42, 47}, {45, 49}},
    /* Malay */ {},
}};

// Language base of the standard and family-2 tables; -1: no built-in texts.
constexpr std::array<int, kLatinLanguageCount> kBuiltInBase = {
    0, 20, -1, 15, 45, 5, 30, 35, 60, 40, 65, 25, 50, 10, 55};

// Prompt numbers given base + 0 ... base + 4 (Set Time, Set Alarm, Duplicate,
// Standard Alert, Pleasing Alert).
constexpr std::array<int, 5> kStandardBuiltIn = {31, 28, 19, 22, 23};
// These are the same five prompts as kStandardBuiltIn, at their family-2 numbers.
constexpr std::array<int, 5> kFamily2BuiltIn = {34, 31, 21, 24, 25};

}  // namespace

// Order matters: type 32 is tested before layouts B and C, and the layout checks come before the
// firmware-line sets, so a type that matches several takes the first. The two firmware lines index
// beyond E11's 123 numbers, to 125 and 132.
PromptLayoutInfo promptLayoutOf(int pagerType) {
  if (pagerType == 32) return {PromptLayout::Type32, PromptNumbering::Type32, 60};
  if (hasLayoutBOrC(pagerType)) return {PromptLayout::Family2, PromptNumbering::Family2, 59};
  if (inLayouts(pagerType, {Layout::D})) return {PromptLayout::Extended, PromptNumbering::E8, 118};
  if (inLayouts(pagerType, {Layout::E})) return {PromptLayout::Extended, PromptNumbering::E9, 119};
  if (inLayouts(pagerType, {Layout::F, Layout::G})) return {PromptLayout::Extended, PromptNumbering::E11, 123};
  if (inTypeSet(pagerType, kFirmwareLineR0805)) return {PromptLayout::Extended, PromptNumbering::E11, 125};
  if (inTypeSet(pagerType, kFirmwareLineR0812)) return {PromptLayout::Extended, PromptNumbering::E11, 132};
  return {PromptLayout::Standard, PromptNumbering::Standard, 59};
}

// Type 32 gets 474 bytes only with firmware R0102; without it, type 32 gets the standard 510, as
// does a layout-B type. Limits are one less, for example 1199 for an extended type.
int promptAreaSize(int pagerType, bool firmwareR0102) {
  if (pagerType == 32 && firmwareR0102) return 474;
  if (promptLayoutOf(pagerType).layout == PromptLayout::Extended) return 1200;
  if (inLayouts(pagerType, {Layout::C})) return 600;
  return 510;
}

int promptCount(PromptNumbering numbering) { return numberingOf(numbering).count; }

std::optional<Setting> promptAt(PromptNumbering numbering, int number) {
  const Numbering& n = numberingOf(numbering);
  // Negative numbers and numbers at or past count give nullopt rather than an unused slot.
  if (number < 0 || number >= n.count) return std::nullopt;
  return n.at[std::size_t(number)];
}

// This is a linear search; the first number that holds the setting wins.
std::optional<int> promptNumberOf(PromptNumbering numbering, Setting prompt) {
  const Numbering& n = numberingOf(numbering);
  for (int i = 0; i < n.count; ++i)
    if (n.at[std::size_t(i)] == prompt) return i;
  return std::nullopt;
}

// Without showSource only the prompts before the sources are written, for example 32 for the
// standard numbering. With it, the standard numbering adds 16 source numbers (24 for a type with
// layout B or C). The other numberings write their whole numbering, for example 59 for family 2 or
// 123 for E11.
int promptNumbersWritten(int pagerType, bool showSource) {
  const PromptLayoutInfo info = promptLayoutOf(pagerType);
  const int before = promptsBeforeSources(info.numbering);
  if (!showSource || info.numbering == PromptNumbering::Type32) return before;
  if (info.numbering == PromptNumbering::Standard)
    return before + (hasLayoutBOrC(pagerType) ? 24 : 16);
  return promptCount(info.numbering);
}

BuiltInTable packingTableOf(int pagerType) {
  const PromptLayout layout = promptLayoutOf(pagerType).layout;
  if (layout == PromptLayout::Type32) return BuiltInTable::Type32;
  if (layout == PromptLayout::Family2) return BuiltInTable::Family2;
  if (layout == PromptLayout::Extended) return BuiltInTable::None;
  return BuiltInTable::Standard;
}

BuiltInTable readingTableOf(int pagerType) {
  // The extended types of layouts D to G show references through the
  // standard table; those of layout H through none.
  if (inLayouts(pagerType, {Layout::D, Layout::E, Layout::F, Layout::G})) return BuiltInTable::Standard;
  return packingTableOf(pagerType);
}

// Standard and family-2 numbers are the language base plus the prompt's place in the five-entry
// list. For example, language 1 has base 20, and standard prompt 28, second in kStandardBuiltIn,
// gives 21. The bases are distinct multiples of 5, so no two languages share a built-in number.
std::optional<int> builtInPromptNumber(BuiltInTable table, int language, int number) {
  // Languages outside the Latin range have no built-in number in any table.
  if (language < 0 || language >= kLatinLanguageCount) return std::nullopt;
  const std::size_t l = std::size_t(language);
  switch (table) {
    case BuiltInTable::None: return std::nullopt;
    case BuiltInTable::Type32:
      for (auto [prompt, builtIn] : kType32BuiltIn[l])
        if (prompt == number) return builtIn;
      return std::nullopt;
    case BuiltInTable::Standard:
    case BuiltInTable::Family2: {
      if (kBuiltInBase[l] < 0) return std::nullopt;
      const auto& numbers = table == BuiltInTable::Standard ? kStandardBuiltIn : kFamily2BuiltIn;
      for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == number) return kBuiltInBase[l] + int(i);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Every type but 32 keeps 20 characters. Type 32 keeps fewer for Delete (6), Delete All (7), Set
// Off (17), Pleasant Alert (39), On (42) and Off (43).
int promptDisplayLength(int pagerType, int number) {
  if (pagerType != 32) return 20;
  switch (number) {
    case 6: case 7: case 17: return 19;
    case 39: return 18;
    case 42: case 43: return 9;
    default: return 20;
  }
}

}  // namespace kpps

/*
 * Copies the More Features page's controls into the settings store, checks the rules that tie its
 * settings together and redraws the page from the store. Except for canned-panel fields, which go
 * to the Features page, storeField runs storeControl, then verifyMoreFeaturesPage, then
 * showMoreFeaturesPage, which ends in refreshMoreFeaturesPage, so every edit is followed by a full
 * check and redraw. On secure types the show fills and enables the time-update fields; on other
 * types it clears the time-update enable and shows those fields as 0 and disabled. applyLayout
 * sets visibility by pager type apart from the show.
 */
#include "editor/more_features_page.h"

#include <array>
#include <string>

#include "app/messages.h"
#include "codeplug/pager_types.h"
#include "common/prompt_languages.h"
#include "editor/code_rules.h"
#include "editor/code_tests.h"
#include "editor/field_table.h"
#include "editor/pager_groups.h"

namespace kpps {
namespace {

// Inclusive upper limits for storeNumberText: hours 0 to 23, minutes 0 to 59, and
// ed_MinuteOffsetforXtalTolerance 0 to kHighestXtalOffset.
constexpr int kHighestHour = 23;
constexpr int kHighestMinute = 59;
constexpr int kHighestXtalOffset = 254;
// "1.34v", "1.29v", "1.24v": the levels of a pager without the gauge.
constexpr int kDefaultHighLevel = 9;
// Strictly descending, so the defaults written while the gauge is off would also pass the order
// check that verify applies when it is on.
constexpr int kDefaultMedLevel = 8;
constexpr int kDefaultLowLevel = 7;
// The cb_PersonalMessageSlotQty item at which refresh enables cb_AutoDeleteMessageTime.
constexpr int kSinglePersonalMessage = 1;

// Each time control paired with its setting; the show writes them through shownNumber and enables
// them with the capcode field only while time update is on.
constexpr std::array kTimeFields = {
    std::pair{"ed_TimeUpdatefunctionEnableTimeH", Setting::TimeUpdatefunctionEnableTimeH},
    std::pair{"ed_TimeUpdatefunctionEnableTimeM", Setting::TimeUpdatefunctionEnableTimeM},
    std::pair{"ed_TimeUpdatefunctionDisableTimeH", Setting::TimeUpdatefunctionDisableTimeH},
    std::pair{"ed_TimeUpdatefunctionDisableTimeM", Setting::TimeUpdatefunctionDisableTimeM},
};
// Shown and stored, but hidden and disabled on every pager type.
constexpr std::array kHiddenTimeControls = {"cb_CrossTimeZone", "ed_MinuteOffsetforXtalTolerance",
                                            "cb_RtcUpdatewithPagerTimeCheck"};
// Enabled only while cb_batteryGauge shows item 1.
constexpr std::array kBatteryLevels = {"cb_batteryGaugeHiLevel", "cb_batteryGaugeMedLevel", "cb_batteryGaugeLoLevel"};
// Visible only on kDecoderLimits types whose modelCode is 0, 2 or 3, as applyLayout decides.
constexpr std::array kDisplayExtraLists = {"cb_defaultZoom", "cb_timeFormat", "cb_turnOnPager"};
constexpr char kDutySourcePanel[] = "pnl_selDutySource";

// The decimal number a text holds: digits only, at most three of them.
std::optional<int> decimalOf(const std::string& text) {
  // The three-digit cap keeps std::stoi in range, so it cannot throw: "007" gives 7, while "",
  // "-5", " 7" and "1234" give nullopt.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

// The stored text of a time field as the page shows it: without leading zeros.
std::string shownNumber(const std::string& text) {
  const auto value = decimalOf(text);
  // A stored text that is not such a number shows as "0"; "05" shows as "5".
  return value ? std::to_string(*value) : "0";
}

}  // namespace

MoreFeaturesPage::MoreFeaturesPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op,
                                   FeaturesPage& features)
    : store_(store), view_(view), context_(context), operator_(op), features_(features) {}

bool MoreFeaturesPage::isSecure() const { return inPagerGroup(pagerType(), PagerGroup::Secure); }

// ---------------------------------------------------------------- store

int MoreFeaturesPage::storeField(int fieldId) {
  // A canned-panel field is handled entirely by the Features page, including its result.
  if (FeaturesPage::isCannedPanelField(fieldId)) return features_.storeField(fieldId);
  storeControl(fieldId);
  // The verify outcome reaches callers through its shown message and context_.lastStoreResult, not
  // through this return value, which is always Ok here.
  verifyMoreFeaturesPage();
  showMoreFeaturesPage();
  return Result::Ok;
}

void MoreFeaturesPage::storeNumberText(Setting setting, const std::string& text, int highest) {
  const auto value = decimalOf(text);
  // For example "24" in an hour field fails because 24 > 23, and "1234" fails inside decimalOf; a
  // valid "07" is stored as "7".
  if (!value || *value > highest) {
    // The old value stays; the show that follows puts it back into the field.
    operator_.showMessage(Result::TimerRange);
    return;
  }
  store_.setText(setting, std::to_string(*value));
}

void MoreFeaturesPage::storeControl(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  // Fields of other pages and fields without a known setting are ignored.
  if (!f || f->page != 12) return;
  const auto setting = findSetting(f->setting);
  if (!setting) return;
  const ControlState& c = view_.at(f->control);
  const int item = c.selected;  // -1: the list shows no item, and nothing is stored
  switch (fieldId) {
    case 169:  // cb_showMemFull: hidden without a personal code
      if (item >= 0 && personalCodeExists(store_, context_)) store_.set(*setting, item);
      return;
    case 170:  // cb_zoom: "Receive Messages While Off" on type 35 needs memory retention
      if (item < 0) return;
      // On kKoreanEdition types the chosen item is not stored unless nonVolatileMemory is 1; the
      // show that follows puts the stored item back into the list.
      if (inTypeSet(pagerType(), kKoreanEdition) && store_.get(Setting::nonVolatileMemory) != 1) {
        operator_.showBox(informationBox("Enable Memory Retention Option"));
        return;
      }
      store_.set(*setting, item);
      return;
    case 597:
    case 599:
      storeNumberText(*setting, c.text, kHighestHour);
      return;
    case 598:
    case 600:
      storeNumberText(*setting, c.text, kHighestMinute);
      return;
    case 625:
      storeNumberText(*setting, c.text, kHighestXtalOffset);
      return;
    // The result of normaliseCode is not checked here; the verify that storeField runs next
    // normalises the stored text again and refuses it while time update is on.
    case 601: {  // ed_TimeUpdateCapcode: seven digits, or kept as typed for the check
      std::string code = c.text;
      normaliseCode(code);
      store_.setText(*setting, code);
      return;
    }
    default:
      // Lists store the item index as the value; other control classes store nothing.
      if (f->controlClass == ControlClass::ComboBox && item >= 0) store_.set(*setting, item);
      return;
  }
}

int MoreFeaturesPage::itemOfValue(int fieldId, int value) const {
  // The page's own lists store the item index itself, so value and item coincide.
  if (FeaturesPage::isCannedPanelField(fieldId)) return features_.itemOfValue(fieldId, value);
  return value;
}

// ---------------------------------------------------------------- verify

int MoreFeaturesPage::verifyMoreFeaturesPage() {
  // Cleared first so that a Stopped from an earlier check does not outlive this one.
  context_.lastStoreResult = Result::Ok;
  if (store_.get(Setting::batteryGauge) == 1) {
    const int high = store_.get(Setting::batteryGaugeHiLevel);
    const int med = store_.get(Setting::batteryGaugeMedLevel);
    const int low = store_.get(Setting::batteryGaugeLoLevel);
    // Requires high > med > low: 9, 8, 7 passes, while 9, 9, 7 or 9, 8, 8 stops.
    if (med >= high || low >= high || low >= med) {
      operator_.showMessage(Result::InvalidBatteryGauge);
      context_.lastStoreResult = Result::Stopped;
      return Result::Stopped;
    }
  } else {
    // With the gauge off, the levels are forced to the defaults whatever the lists held.
    store_.set(Setting::batteryGaugeHiLevel, kDefaultHighLevel);
    store_.set(Setting::batteryGaugeMedLevel, kDefaultMedLevel);
    store_.set(Setting::batteryGaugeLoLevel, kDefaultLowLevel);
  }
  // Thai with byte-for-byte prompts forces showMemFull to 0; refresh disables cb_zoom under the
  // same condition.
  if (store_.get(Setting::ideoLanguage) == kIdeoThai && store_.get(Setting::byteForBytePrompts) != 0)
    store_.set(Setting::showMemFull, 0);
  if (!personalCodeExists(store_, context_)) store_.set(Setting::showMemFull, 0);

  // While time update is on, its capcode is programmed as a code: only a
  // valid address or none. (Off, the slot is marked unused whatever it holds.)
  if (isSecure() && store_.get(Setting::TimeUpdateCapcodeEnable) == 1) {
    // The check runs on the stored text; this path returns InvalidCode while recording Stopped as
    // the last store result.
    std::string code = store_.text(Setting::TimeUpdateCapcode);
    if (normaliseCode(code) == Result::InvalidCode) {
      operator_.showMessage(Result::InvalidCode);
      context_.lastStoreResult = Result::Stopped;
      return Result::InvalidCode;
    }
  }
  return Result::Ok;
}

// ---------------------------------------------------------------- show and refresh

void MoreFeaturesPage::refreshMoreFeaturesPage() {
  // Reads the list's current selection rather than the store, so the level lists follow the gauge
  // list as it is shown.
  const bool gauge = view_.selected("cb_batteryGauge") == 1;
  for (const char* list : kBatteryLevels) view_.setEnabled(list, gauge);
  view_.setEnabled("cb_zoom", !(store_.get(Setting::ideoLanguage) == kIdeoThai &&
                                store_.get(Setting::byteForBytePrompts) != 0));
  view_.setEnabled("cb_AutoDeleteMessageTime", view_.selected("cb_PersonalMessageSlotQty") == kSinglePersonalMessage);
  view_.setEnabled("cb_timeFormat", store_.get(Setting::showTimeStamp) == 1);
  view_.setEnabled("cb_selDutySource", store_.get(Setting::onOffDuty) == 1);
}

void MoreFeaturesPage::showMoreFeaturesPage() {
  const int type = pagerType();
  showList("cb_batteryGauge", Setting::batteryGauge);
  showList("cb_batteryGaugeHiLevel", Setting::batteryGaugeHiLevel);
  showList("cb_batteryGaugeMedLevel", Setting::batteryGaugeMedLevel);
  showList("cb_batteryGaugeLoLevel", Setting::batteryGaugeLoLevel);
  showList("cb_lowCellPeriod", Setting::lowCellPeriod);
  showList("cb_printerEnabled", Setting::printerEnabled);

  if (isSecure()) {
    // Stored texts are shown without leading zeros.
    for (const auto& [control, setting] : kTimeFields) view_.setText(control, shownNumber(store_.text(setting)));
    showList("cb_CrossTimeZone", Setting::CrossTimeZone);
    view_.setText("ed_MinuteOffsetforXtalTolerance", shownNumber(store_.text(Setting::MinuteOffsetforXtalTolerance)));
    showList("cb_RtcUpdatewithPagerTimeCheck", Setting::RtcUpdatewithPagerTimeCheck);
    showList("cb_TimeUpdateCapcodeEnable", Setting::TimeUpdateCapcodeEnable);
    // Enabled state follows the stored enable, not the list's selection.
    const bool timeUpdate = store_.get(Setting::TimeUpdateCapcodeEnable) == 1;
    view_.setEnabled("ed_TimeUpdateCapcode", timeUpdate);
    for (const auto& [control, setting] : kTimeFields) view_.setEnabled(control, timeUpdate);
    view_.setText("ed_TimeUpdateCapcode", store_.text(Setting::TimeUpdateCapcode));
  } else {
    // Only the enable is cleared in the store; the other time settings keep their stored texts and
    // are merely shown as 0.
    store_.set(Setting::TimeUpdateCapcodeEnable, 0);
    for (const auto& [control, setting] : kTimeFields) view_.setText(control, "0");
    view_.setText("ed_MinuteOffsetforXtalTolerance", "0");
    for (const char* list : {"cb_CrossTimeZone", "cb_RtcUpdatewithPagerTimeCheck", "cb_TimeUpdateCapcodeEnable"})
      view_.setSelected(list, 0);
    view_.setEnabled("ed_TimeUpdateCapcode", false);
    for (const auto& [control, setting] : kTimeFields) view_.setEnabled(control, false);
    view_.setText("ed_TimeUpdateCapcode", "0");
  }

  const bool personal = personalCodeExists(store_, context_);
  // Without a personal code the list is hidden and not redrawn; verify then keeps showMemFull at
  // 0.
  view_.setVisible("cb_showMemFull", personal);
  if (personal) showList("cb_showMemFull", Setting::showMemFull);

  if (inTypeSet(type, kKoreanEdition)) {
    view_.setCaption("lb_zoom", "Receive Messages While Off");
    // Clears zoom on show when nonVolatileMemory is 0, matching the store rule for these types.
    if (store_.get(Setting::nonVolatileMemory) == 0) store_.set(Setting::zoom, 0);
  } else {
    view_.setCaption("lb_zoom", "Zoom");
  }
  showList("cb_zoom", Setting::zoom);
  showList("cb_toneOnlySupport", Setting::toneOnlySupport);

  // Outside these cases the display-extra lists keep whatever they already show.
  if (inTypeSet(type, kDisplayExtras) || context_.converterMode != kConverterOff) {
    showList("cb_defaultZoom", Setting::defaultZoom);
    showList("cb_timeFormat", Setting::timeFormat);
    showList("cb_turnOnPager", Setting::turnOnPager);
    showList("cb_selDutySource", Setting::selDutySource);
    showList("cb_EnableSingleMessage", Setting::EnableSingleMessage);
  }
  showList("cb_PersonalMessageSlotQty", Setting::PersonalMessageSlotQty);
  showList("cb_AutoDeleteMessageTime", Setting::AutoDeleteMessageTime);
  // Runs last because refresh reads the selections just written, such as cb_batteryGauge and
  // cb_PersonalMessageSlotQty.
  refreshMoreFeaturesPage();
}

void MoreFeaturesPage::applyLayout() {
  const int type = pagerType();
  // The message-slot lists are visible only on secure types.
  for (const char* list : {"cb_PersonalMessageSlotQty", "cb_AutoDeleteMessageTime"}) view_.setVisible(list, isSecure());
  for (const char* c : kHiddenTimeControls) {
    view_.setVisible(c, false);
    view_.setEnabled(c, false);
  }
  const bool converter = context_.converterMode != kConverterOff;
  view_.setVisible("cb_toneOnlySupport", inTypeSet(type, kDecoderLimits) || converter);
  const int codeCount = store_.get(Setting::modelCode);
  const bool extras = inTypeSet(type, kDecoderLimits) && (codeCount == 0 || codeCount == 2 || codeCount == 3);
  for (const char* list : kDisplayExtraLists) view_.setVisible(list, extras);
  view_.setVisible(kDutySourcePanel, extras);
  view_.setVisible("cb_EnableSingleMessage", extras && !isSecure());
}

}  // namespace kpps

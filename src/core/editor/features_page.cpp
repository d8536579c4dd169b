/*
 * Keeps the Features page's controls and their settings in step. storeControl writes one control
 * into the store, converting per field. verifyFeaturesPage enforces the dependencies between
 * settings, reports conflicts through the operator and records the outcome in
 * context_.lastStoreResult. showFeaturesPage copies store values into the view and ends with
 * refreshFeaturesPage, which enables, disables or clears controls by pager type, defined codes and
 * edition; clearing can change the store itself. loadFeaturesLists sets the edition-dependent
 * items and the visibility that depends on the pager type; the index shown for
 * cb_ideoNumericCanned is computed against the edition's list, so the list's items must match
 * ideo().
 */
#include "editor/features_page.h"

#include <array>
#include <string>

#include "checks/canned_range.h"
#include "codeplug/pager_types.h"
#include "common/prompt_languages.h"
#include "editor/code_tests.h"
#include "editor/features_lists.h"
#include "editor/field_table.h"
#include "editor/pager_groups.h"

namespace kpps {
namespace {

// Item indexes of cb_fastScrollTime: 8 is "30 sec" and 7 is "10 sec".
constexpr int kFastScroll30s = 8;
constexpr int kFastScroll10s = 7;
// Index 0 of cb_readTimeout is "16 sec".
constexpr int kReadTimeout16s = 0;
// Written to both canned addresses whenever no range applies.
constexpr char kNoCannedRange[] = "0000";

// Lists of the page that show their setting's item index as it is.
constexpr std::array kPlainLists = {
    std::pair{"cb_retainErroredNumeric", Setting::retainErroredNumeric},
    std::pair{"cb_retainErroredNonNumeric", Setting::retainErroredNonNumeric},
    std::pair{"cb_retainBetterMaildrop", Setting::retainBetterMaildrop},
    std::pair{"cb_personalMessageNotebook", Setting::personalMessageNotebook},
    std::pair{"cb_duplication", Setting::duplication},
    std::pair{"cb_sourceIndependentDuplication", Setting::sourceIndependentDuplication},
    std::pair{"cb_sequentialLockoutPeriod", Setting::sequentialLockoutPeriod},
    std::pair{"cb_truncatedMessageIndicator", Setting::truncatedMessageIndicator},
    std::pair{"cb_badDataIndication", Setting::badDataIndication},
    std::pair{"cb_messageContinueIndicator", Setting::messageContinueIndicator},
    std::pair{"cb_readTimeout", Setting::readTimeout},
    std::pair{"cb_fastScrollTime", Setting::fastScrollTime},
    std::pair{"cb_allowOff", Setting::allowOff},
    std::pair{"cb_functionMenuDisplay", Setting::functionMenuDisplay},
    std::pair{"cb_manualDelete", Setting::manualDelete},
    std::pair{"cb_nonVolatileMemory", Setting::nonVolatileMemory},
    std::pair{"cb_memoryCleanup", Setting::memoryCleanup},
};

// Lists that need a personal code: disabled and cleared without one.
constexpr std::array kPersonalLists = {"cb_personalMessageNotebook", "cb_duplication",
                                       "cb_sourceIndependentDuplication", "cb_sequentialLockoutPeriod",
                                       "cb_deleteSlotNumber", "cb_messageLocking"};
constexpr std::array kBacklightLists = {"cb_cpfUif_Paging_Auto_Backlight", "cb_cpfUif_Auto_Backlight_Mode",
                                        "cb_cpfUif_New_Msg_Auto_Display"};
constexpr std::array kDecoderLimitLists = {"cb_maxErrorsUHB7B6", "cb_maxErrorsUHB5B4", "cb_scLostNumNormalMod"};

// The canned-message controls and their labels.
constexpr std::array kCannedControls = {"cb_B14bitDecoding", "cb_ideoNumericCanned", "cb_regularCannedMsg",
                                        "ed_startCannedMsg", "ed_endCannedMsg"};
constexpr std::array kCannedLabels = {"lb_B14bitDecoding", "lb_ideoNumericCanned", "lb_regularCannedMsg",
                                      "lb_startCannedMsg", "lb_endCannedMsg"};

// ASCII hex digits in either case.
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Left-padded with "0" to `width` characters: "8" is the character 08.
std::string zeroPadded(std::string text, std::size_t width) {
  // Pads only; text longer than width comes back unchanged, so "12345" with width 4 keeps five
  // characters.
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// The end-of-message character is a hexadecimal number 00 to 7F.
bool validEndOfMessageChar(const std::string& text) {
  // "8" becomes "08" and is accepted as 8; "80" is 0x80, above 0x7F, and is rejected; three
  // characters fail the size test. std::stoi runs only after both characters have passed
  // isHexDigit, so it cannot meet a non-hex character.
  const std::string padded = zeroPadded(text, 2);
  if (padded.size() != 2 || !isHexDigit(padded[0]) || !isHexDigit(padded[1])) return false;
  return std::stoi(padded, nullptr, 16) <= 0x7F;
}

}  // namespace

// Fills the fixed lists, then gives the two edition-dependent lists their items for no edition
// until loadFeaturesLists replaces them.
FeaturesPage::FeaturesPage(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op)
    : store_(store), view_(view), context_(context), operator_(op) {
  fillFeaturesLists(view_);
  view_.setItems("cb_functionMenuDisplay", functionMenuItems(false, 0, kIdeoNone));
  view_.setItems("cb_ideoNumericCanned", ideoNumericCannedItems(kIdeoNone));
}

// Field IDs 153 to 157 and 161 belong to the canned panel; storeControl accepts them although they
// are not on page 11.
bool FeaturesPage::isCannedPanelField(int fieldId) {
  return (fieldId >= 153 && fieldId <= 157) || fieldId == 161;
}

// Any nonzero byteForBytePrompts counts.
bool FeaturesPage::byteForByteThai() const {
  return ideo() == kIdeoThai && store_.get(Setting::byteForBytePrompts) != 0;
}

bool FeaturesPage::ideographicFirmware() const { return context_.hasAnyFirmware(firmware_set::kNoIdeographicMix); }

// When defaultCannedRange gives no range for the edition, both addresses keep their values.
void FeaturesPage::setDefaultCannedRange() {
  if (const auto range = defaultCannedRange(ideo())) {
    store_.setText(Setting::startCannedMsg, range->start);
    store_.setText(Setting::endCannedMsg, range->end);
  }
}

// ---------------------------------------------------------------- store

int FeaturesPage::storeField(int fieldId) {
  // Storing, verifying and then redisplaying lets the cascaded changes that verifyFeaturesPage
  // makes show in the view. The call always returns Ok, even after verification has shown
  // messages.
  storeControl(fieldId);
  verifyFeaturesPage();  // its messages are shown; the page chain decides on leaving
  showFeaturesPage();
  return Result::Ok;
}

void FeaturesPage::storeControl(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  // Unknown fields, fields of other pages (canned panel fields excepted) and fields without a
  // setting are ignored.
  if (!f || (f->page != 11 && !isCannedPanelField(fieldId))) return;
  const auto setting = findSetting(f->setting);
  if (!setting) return;
  const ControlState& c = view_.at(f->control);
  const int item = c.selected;  // -1: the list shows no item, and nothing is stored
  switch (fieldId) {
    case 143:  // cb_deleteSlotNumber
    case 150:  // cb_messageLocking: hidden without a personal code
      // Stored only while a personal code exists; otherwise the setting keeps its value.
      if (item >= 0 && personalCodeExists(store_, context_)) store_.set(*setting, item);
      return;
    case 144:  // cb_stopDecodeMissSync: shown from the codeplug, never written back
      return;
    case 153:
      // The one list stands for asciiDefault under Thai and for B14bitDecoding otherwise, as
      // showCannedPanel shows it.
      if (item >= 0) store_.set(ideo() == kIdeoThai ? Setting::asciiDefault : Setting::B14bitDecoding, item);
      return;
    case 154:
      // Converted by item text, so under Simplified Chinese item 1 stores 2. No selection, or an
      // index past the list, stores nothing.
      if (const auto value = ideoNumericCannedValue(ideo(), item)) store_.set(Setting::ideoNumericCanned, *value);
      return;
    case 156:  // ed_startCannedMsg
    case 157:  // ed_endCannedMsg: a short address gets its leading zeros
      // "12" is stored as "0012"; the range itself is checked in verifyFeaturesPage, not here.
      store_.setText(*setting, zeroPadded(c.text, 4));
      return;
    case 160:  // ed_endMsgChar
      // "8" is stored as "08"; whether it is a valid character is left to verifyFeaturesPage.
      store_.setText(*setting, zeroPadded(c.text, 2));
      return;
    case 487:  // cb_scLostNumNormalMod stores 1 to 3
      // Item 0, "Disable", stores 1; showFeaturesPage subtracts 1 to show it.
      if (item >= 0) store_.set(*setting, item + 1);
      return;
    default:
      // Other combo boxes store their index; any other class of control reaching here stores
      // nothing.
      if (f->controlClass == ControlClass::ComboBox && item >= 0) store_.set(*setting, item);
      return;
  }
}

// Undoes the conversions storeControl makes for fields 154 and 487; for 154 the answer is -1 when
// the edition's list lacks the value.
int FeaturesPage::itemOfValue(int fieldId, int value) const {
  switch (fieldId) {
    case 154: return ideoNumericCannedItem(ideo(), value);
    case 487: return value - 1;
    default: return value;
  }
}

// ---------------------------------------------------------------- verify chain

int FeaturesPage::verifyInChain() {
  // Unlike storeField, the chain first adjusts settings through prepareFeatures and then verifies
  // them.
  prepareFeatures();
  return verifyFeaturesPage();
}

void FeaturesPage::prepareFeatures() {
  // A 16 sec read timeout with 30 sec fast scroll becomes 10 sec fast scroll, in the store and in
  // the list together.
  if (store_.get(Setting::readTimeout) == kReadTimeout16s && store_.get(Setting::fastScrollTime) == kFastScroll30s) {
    store_.set(Setting::fastScrollTime, kFastScroll10s);
    view_.setSelected("cb_fastScrollTime", kFastScroll10s);
  }
  // Forced to 1 while the edition is Thai with byte-for-byte prompts, as refreshFeaturesPage also
  // does.
  if (byteForByteThai()) store_.set(Setting::functionMenuDisplay, 1);
  if (store_.get(Setting::retainErroredNonNumeric) == 0 && mailDropCodeExists(store_, context_))
    store_.set(Setting::retainBetterMaildrop, 1);
  // With allowOff at 0, autoAlarmTurnOn is cleared. autoOnOff and autoOnOffAlert are also cleared,
  // unless the type is in kAutoOnOffWithConverter and the converter is not off.
  if (store_.get(Setting::allowOff) == 0) {
    store_.set(Setting::autoAlarmTurnOn, 0);
    // Private time survives only on the types that keep it, and only with the converter on.
    if (!inTypeSet(pagerType(), kAutoOnOffWithConverter) || context_.converterMode == kConverterOff) {
      store_.set(Setting::autoOnOff, 0);
      store_.set(Setting::autoOnOffAlert, 0);
    }
  }
  // Matches refreshFeaturesPage, which enables cb_memoryCleanup only while manualDelete is 1.
  if (store_.get(Setting::manualDelete) == 0) store_.set(Setting::memoryCleanup, 0);
}

int FeaturesPage::verifyFeaturesPage() {
  // Stays Stopped unless every check passes. A failed check does not end the method, so one pass
  // can show several messages.
  context_.lastStoreResult = Result::Stopped;
  bool valid = true;
  const bool mailDrop = mailDropCodeExists(store_, context_);
  const bool personal = personalCodeExists(store_, context_);

  // Runs before the mail-drop test below, so without a mail-drop code retainBetterMaildrop still
  // ends at 0.
  if (store_.get(Setting::retainErroredNonNumeric) == 0) store_.set(Setting::retainBetterMaildrop, 1);
  if (store_.get(Setting::duplication) == 0) {
    store_.set(Setting::sourceIndependentDuplication, 0);
    store_.set(Setting::sequentialLockoutPeriod, 0);
  }
  if (!mailDrop) {
    store_.set(Setting::maildropMessageNotebook, 0);
    store_.set(Setting::retainBetterMaildrop, 0);
  }
  // This conflict is reported but not corrected; the user must change one of the settings.
  if ((store_.get(Setting::personalMessageNotebook) == 1 || store_.get(Setting::maildropMessageNotebook) == 1) &&
      store_.get(Setting::manualDelete) == 0) {
    operator_.showMessage(Result::NotebookWithoutManualDelete);
    valid = false;
  }
  if (!someCodeIsNumeric(store_, context_)) store_.set(Setting::retainErroredNumeric, 0);

  // With ideographic and numeric codes, Simplified Chinese is forced to 2 and Traditional Chinese
  // is raised from 0 to 1. Alpha with numeric codes then resets it to 0 even when ideographic
  // codes exist too, because that test comes last.
  if (ideo() != kIdeoNone && personal && ideographicFirmware()) {
    const CodeLetters letters = codeLetters(store_, context_);
    if (letters.ideographic && letters.numeric) {
      if (ideo() == kIdeoSimplifiedChinese) store_.set(Setting::ideoNumericCanned, 2);
      if (ideo() == kIdeoTraditionalChinese && store_.get(Setting::ideoNumericCanned) == 0)
        store_.set(Setting::ideoNumericCanned, 1);
    }
    if (letters.alpha && letters.numeric) store_.set(Setting::ideoNumericCanned, 0);
  }

  // Checked on every type except the first model; focus moves to the field so the user can correct
  // it.
  if (!inTypeSet(pagerType(), kFirstModel) && !validEndOfMessageChar(store_.text(Setting::endMsgChar))) {
    operator_.showMessage(Result::InvalidEotCharacter);
    view_.requestFocus("ed_endMsgChar");
    valid = false;
  }

  // For the Chinese editions, Extended forces regular canned messages on with the default range;
  // regular off resets both addresses to "0000"; otherwise cannedRangeValid must accept the pair.
  if (ideo() == kIdeoTraditionalChinese || ideo() == kIdeoSimplifiedChinese) {
    if (store_.get(Setting::ideoNumericCanned) == 2) {
      store_.set(Setting::regularCannedMsg, 1);
      setDefaultCannedRange();
    } else if (store_.get(Setting::regularCannedMsg) == 0) {
      store_.setText(Setting::startCannedMsg, kNoCannedRange);
      store_.setText(Setting::endCannedMsg, kNoCannedRange);
    } else if (!cannedRangeValid(ideo(), store_.text(Setting::startCannedMsg), store_.text(Setting::endCannedMsg))) {
      operator_.showMessage(Result::InvalidCannedRange);
      valid = false;
    }
  }

  if (inTypeSet(pagerType(), kFirstModel)) store_.set(Setting::maildropMessageNotebook, 0);
  // Read after the changes above, so a retainErroredNumeric cleared for lack of a numeric code
  // counts here.
  const bool retainsNothing =
      store_.get(Setting::retainErroredNumeric) == 0 && store_.get(Setting::retainErroredNonNumeric) == 0;
  // The duplication settings are cleared without a personal code when there is no mail-drop code
  // or nothing is retained; mailDrop is the value taken at the start.
  if ((!mailDrop || retainsNothing) && !personal) {
    store_.set(Setting::duplication, 0);
    store_.set(Setting::sourceIndependentDuplication, 0);
    store_.set(Setting::sequentialLockoutPeriod, 0);
  }
  if (valid) context_.lastStoreResult = Result::Ok;
  return valid ? Result::Ok : Result::Stopped;
}

// ---------------------------------------------------------------- show and refresh

void FeaturesPage::showList(const char* control, Setting setting) { view_.setSelected(control, store_.get(setting)); }

// The clear helper zeroes the setting and selects item 0 together, so a cleared setting and its
// list never disagree. retainsNothing is a lambda, so it reads the store as it stands after
// earlier clears.
void FeaturesPage::refreshFeaturesPage() {
  const int type = pagerType();
  const bool personal = personalCodeExists(store_, context_);
  const bool mailDrop = mailDropCodeExists(store_, context_);
  auto clear = [this](const char* control, Setting setting) {
    store_.set(setting, 0);
    view_.setSelected(control, 0);
  };
  auto retainsNothing = [this] {
    return store_.get(Setting::retainErroredNumeric) == 0 && store_.get(Setting::retainErroredNonNumeric) == 0;
  };

  view_.setEnabled("cb_retainErroredNumeric", someCodeIsNumeric(store_, context_));
  view_.setEnabled("cb_retainErroredNonNumeric", !allCodesNumeric(store_, context_));

  // The mail-drop and personal controls for every type but the first model, which is handled
  // further down.
  if (!inTypeSet(type, kFirstModel)) {
    if (mailDrop) {
      view_.setEnabled("cb_retainBetterMaildrop", store_.get(Setting::retainErroredNonNumeric) != 0);
      view_.setEnabled("cb_maildropMessageNotebook", true);
    } else {
      clear("cb_maildropMessageNotebook", Setting::maildropMessageNotebook);
      view_.setEnabled("cb_retainBetterMaildrop", false);
      view_.setEnabled("cb_maildropMessageNotebook", false);
    }
    // Retaining nothing overrides the enabling just above.
    if (retainsNothing()) view_.setEnabled("cb_retainBetterMaildrop", false);

    for (const char* list : kPersonalLists) view_.setEnabled(list, personal);
    if (!personal) {
      clear("cb_personalMessageNotebook", Setting::personalMessageNotebook);
      clear("cb_duplication", Setting::duplication);
      clear("cb_sourceIndependentDuplication", Setting::sourceIndependentDuplication);
      clear("cb_sequentialLockoutPeriod", Setting::sequentialLockoutPeriod);
    }
  }

  const bool duplication = store_.get(Setting::duplication) == 1;
  view_.setEnabled("cb_sourceIndependentDuplication", duplication);
  view_.setEnabled("cb_sequentialLockoutPeriod", duplication);
  if (!duplication) {
    clear("cb_sourceIndependentDuplication", Setting::sourceIndependentDuplication);
    clear("cb_sequentialLockoutPeriod", Setting::sequentialLockoutPeriod);
  }

  if (byteForByteThai()) {
    store_.set(Setting::functionMenuDisplay, 1);
    view_.setSelected("cb_functionMenuDisplay", 1);
  }
  // Tested after the forcing above, so the list is locked while it shows 1.
  view_.setEnabled("cb_functionMenuDisplay", !byteForByteThai());
  view_.setEnabled("cb_memoryCleanup", store_.get(Setting::manualDelete) == 1);
  // Shown as read from the codeplug; no image field takes a change back.
  view_.setEnabled("cb_stopDecodeMissSync", false);

  // Canned messages.
  const bool canned = ideo() != kIdeoNone && !inTypeSet(type, kKoreanEdition);
  for (const char* c : kCannedControls) view_.setEnabled(c, canned);
  const CodeLetters letters = codeLetters(store_, context_);
  const bool alphaNumericOnly = letters.alpha && letters.numeric && !letters.ideographic;
  // The loop starts at index 1, so with alpha and numeric codes only, cb_B14bitDecoding stays as
  // set above and the other four canned controls are disabled.
  if (ideographicFirmware()) {
    const bool shut = ideo() != kIdeoNone && alphaNumericOnly;
    for (std::size_t i = 1; i < kCannedControls.size(); ++i) view_.setEnabled(kCannedControls[i], !shut);
  }
  // The same defaults as verifyFeaturesPage, except that the reset to 0 here requires that no
  // ideographic codes exist.
  if (ideo() != kIdeoNone && personal && ideographicFirmware()) {
    if (letters.ideographic && letters.numeric) {
      if (ideo() == kIdeoSimplifiedChinese) store_.set(Setting::ideoNumericCanned, 2);
      if (ideo() == kIdeoTraditionalChinese && store_.get(Setting::ideoNumericCanned) == 0)
        store_.set(Setting::ideoNumericCanned, 1);
    }
    if (alphaNumericOnly) store_.set(Setting::ideoNumericCanned, 0);
  }
  // Read after those defaults, so a value just forced to 2 counts as Extended.
  const bool extended = store_.get(Setting::ideoNumericCanned) == 2;
  if (ideo() == kIdeoNone) {
    for (const char* c : {"cb_regularCannedMsg", "ed_startCannedMsg", "ed_endCannedMsg"}) view_.setEnabled(c, false);
  } else {
    // Extended forces regular on with the default range and locks the regular list and both
    // addresses, overriding the enabling above.
    if (extended) {
      store_.set(Setting::regularCannedMsg, 1);
      setDefaultCannedRange();
    }
    for (const char* c : {"cb_regularCannedMsg", "ed_startCannedMsg", "ed_endCannedMsg"}) view_.setEnabled(c, !extended);
  }
  const bool regular = store_.get(Setting::regularCannedMsg) == 1;
  // Under Thai always, or under another edition with neither regular nor Extended, both addresses
  // become "0000" and are disabled.
  if ((ideo() != kIdeoNone && !regular && !extended) || ideo() == kIdeoThai) {
    store_.setText(Setting::startCannedMsg, kNoCannedRange);
    store_.setText(Setting::endCannedMsg, kNoCannedRange);
    view_.setEnabled("ed_startCannedMsg", false);
    view_.setEnabled("ed_endCannedMsg", false);
  } else if (ideo() != kIdeoNone && regular && extended) {
    setDefaultCannedRange();
    view_.setEnabled("ed_startCannedMsg", true);
    view_.setEnabled("ed_endCannedMsg", true);
  }
  // Shows the canned values this method has just changed.
  showCannedPanel();

  // On the first model the maildrop notebook is always cleared. Without a mail-drop code, or with
  // nothing retained, and without a personal code, the duplication lists are cleared and the
  // notebook and duplication lists disabled.
  if (inTypeSet(type, kFirstModel)) {
    clear("cb_maildropMessageNotebook", Setting::maildropMessageNotebook);
    if (!mailDrop || retainsNothing()) {
      view_.setEnabled("cb_retainBetterMaildrop", false);
      if (!personal) {
        clear("cb_duplication", Setting::duplication);
        clear("cb_sourceIndependentDuplication", Setting::sourceIndependentDuplication);
        clear("cb_sequentialLockoutPeriod", Setting::sequentialLockoutPeriod);
        for (const char* list : {"cb_personalMessageNotebook", "cb_maildropMessageNotebook", "cb_duplication",
                                 "cb_sourceIndependentDuplication", "cb_sequentialLockoutPeriod"})
          view_.setEnabled(list, false);
      }
    }
  }

  if (inTypeSet(type, kBacklightStates)) {
    // Reads the list's current selection rather than the store, so the dependent lists follow a
    // choice that has not been stored yet.
    const bool autoBacklight = view_.selected("cb_autoBacklight") == 1;
    view_.setEnabled("cb_cpfUif_Paging_Auto_Backlight", autoBacklight);
    view_.setEnabled("cb_cpfUif_Auto_Backlight_Mode",
                     autoBacklight && view_.selected("cb_cpfUif_Paging_Auto_Backlight") == 1);
  }
}

// The canned-message values, as the edition shows them.
void FeaturesPage::showCannedPanel() {
  // Shows nothing for any other edition, including none. Under Thai the 14-bit list shows
  // asciiDefault, matching storeControl's case 153.
  if (ideo() == kIdeoTraditionalChinese || ideo() == kIdeoSimplifiedChinese) {
    showList("cb_B14bitDecoding", Setting::B14bitDecoding);
    // -1 from ideoNumericCannedItem leaves the list showing no item.
    view_.setSelected("cb_ideoNumericCanned",
                      ideoNumericCannedItem(ideo(), store_.get(Setting::ideoNumericCanned)));
    showList("cb_regularCannedMsg", Setting::regularCannedMsg);
    view_.setText("ed_startCannedMsg", store_.text(Setting::startCannedMsg));
    view_.setText("ed_endCannedMsg", store_.text(Setting::endCannedMsg));
  } else if (ideo() == kIdeoThai) {
    showList("cb_B14bitDecoding", Setting::asciiDefault);
    view_.setSelected("cb_ideoNumericCanned",
                      ideoNumericCannedItem(ideo(), store_.get(Setting::ideoNumericCanned)));
    showList("cb_regularCannedMsg", Setting::regularCannedMsg);
    view_.setText("ed_startCannedMsg", store_.text(Setting::startCannedMsg));
    view_.setText("ed_endCannedMsg", store_.text(Setting::endCannedMsg));
  }
}

// Copies store values into the controls, then ends with refreshFeaturesPage, which may still
// change both settings and selections.
void FeaturesPage::showFeaturesPage() {
  const int type = pagerType();
  for (const auto& [control, setting] : kPlainLists) showList(control, setting);
  // For Secure-group types the list is left as it is; loadFeaturesLists hides it for them.
  if (!inPagerGroup(type, PagerGroup::Secure)) showList("cb_stopDecodeMissSync", Setting::stopDecodeMissSync);

  const bool personal = personalCodeExists(store_, context_);
  // Hidden without a personal code, matching storeControl, which stores these two lists only while
  // one exists.
  for (const char* c : {"cb_messageLocking", "cb_deleteSlotNumber"}) view_.setVisible(c, personal);
  if (personal) {
    showList("cb_messageLocking", Setting::messageLocking);
    showList("cb_deleteSlotNumber", Setting::deleteSlotNumber);
  }

  // The first model shows display contrast; every other type shows the maildrop notebook and the
  // end-of-message character.
  if (inTypeSet(type, kFirstModel)) {
    showList("cb_displayContrast", Setting::displayContrast);
  } else {
    showList("cb_maildropMessageNotebook", Setting::maildropMessageNotebook);
    view_.setText("ed_endMsgChar", store_.text(Setting::endMsgChar));
  }

  const bool canned = ideo() != kIdeoNone;
  // The panel shows the edition's canned messages, or "LCD Control" on type 32.
  view_.setVisible("gb_cannedMessages", canned || inTypeSet(type, kFirstModel));
  // The panel's controls and labels are shown only with an edition; on the first model without
  // one, the group box stays visible without them.
  for (const char* c : kCannedControls) view_.setVisible(c, canned);
  for (const char* c : kCannedLabels) view_.setVisible(c, canned);
  // Chinese captions are set except on Korean-edition types; Thai gets its own captions.
  if (ideo() == kIdeoTraditionalChinese || ideo() == kIdeoSimplifiedChinese) {
    if (!inTypeSet(type, kKoreanEdition)) {
      view_.setCaption("lb_B14bitDecoding", "14-Bit Decoding");
      view_.setCaption("lb_regularCannedMsg", "Regular Canned Messages");
      view_.setCaption("lb_startCannedMsg", "Canned Msgs Start Address");
      view_.setCaption("lb_endCannedMsg", "Canned Msgs End Address");
    }
  } else if (ideo() == kIdeoThai) {
    view_.setCaption("lb_B14bitDecoding", "ASCII Default");
    view_.setCaption("lb_regularCannedMsg", "Regular Thai Canned Msgs");
    view_.setCaption("lb_startCannedMsg", "Start Canned Message");
    view_.setCaption("lb_endCannedMsg", "End Canned Message");
  }
  if (!inTypeSet(type, kKoreanEdition)) view_.setCaption("lb_ideoNumericCanned", "Ideo Numeric Canned Msgs");
  showCannedPanel();

  showList("cb_messagePreview", Setting::messagePreview);
  showList("cb_autoBacklight", Setting::autoBacklight);
  // Shown for kDecoderLimits types or whenever the converter is on, although loadFeaturesLists
  // makes these lists visible by type alone. The stored 1 to 3 of scLostNumNormalMod appears as
  // item 0 to 2.
  if (inTypeSet(type, kDecoderLimits) || context_.converterMode != kConverterOff) {
    showList("cb_maxErrorsUHB7B6", Setting::maxErrorsUHB7B6);
    showList("cb_maxErrorsUHB5B4", Setting::maxErrorsUHB5B4);
    view_.setSelected("cb_scLostNumNormalMod", store_.get(Setting::scLostNumNormalMod) - 1);
  }
  if (inTypeSet(type, kAutoBacklight)) {
    showList("cb_cpfUif_Paging_Auto_Backlight", Setting::cpfUif_Paging_Auto_Backlight);
    showList("cb_cpfUif_Auto_Backlight_Mode", Setting::cpfUif_Auto_Backlight_Mode);
    showList("cb_cpfUif_New_Msg_Auto_Display", Setting::cpfUif_New_Msg_Auto_Display);
  }
  // Runs last, so the enabling and clearing work on the values just shown.
  refreshFeaturesPage();
}

void FeaturesPage::loadFeaturesLists() {
  const int type = pagerType();
  // The first model swaps the end-of-message field for display contrast.
  view_.setVisible("ed_endMsgChar", !inTypeSet(type, kFirstModel));
  view_.setVisible("cb_displayContrast", inTypeSet(type, kFirstModel));
  // Rebuilt from the stored prompt settings, so this must run again after those settings change
  // for the items to match.
  view_.setItems("cb_functionMenuDisplay",
                 functionMenuItems(store_.get(Setting::byteForBytePrompts) != 0,
                                   store_.get(Setting::internationalPrompt), ideo()));
  view_.setItems("cb_ideoNumericCanned", ideoNumericCannedItems(ideo()));
  view_.setVisible("cb_stopDecodeMissSync", !inPagerGroup(type, PagerGroup::Secure));
  for (const char* list : kDecoderLimitLists) view_.setVisible(list, inTypeSet(type, kDecoderLimits));
  for (const char* list : kBacklightLists) view_.setVisible(list, inTypeSet(type, kAutoBacklight));
}

}  // namespace kpps

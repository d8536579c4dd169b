/*
 * Drives the General and Code pages: storing a field, showing every row from the store, and
 * setting enabled and visible states by pager type and options. storeCodePageField routes a field
 * to the general store or the code-row store, then redisplays with showCodePages and normalises
 * the flag strings. showCodePages fills the general fields, the sixteen rows, the key selectors
 * and the lists, adds the extra columns on sixteen-code or converter pagers, and ends in
 * refreshCodePageStates. kNoCodeText and kNoKeyText are shown for blank codes and unset key
 * selectors, and are cleared before editing or storing. applyPagerTypeLayout loads the
 * type-dependent lists and visibility and ends with a state refresh.
 */
#include "editor/code_pages.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>
#include <string>

#include "codeplug/pager_types.h"
#include "editor/code_page_lists.h"
#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/code_tests.h"
#include "editor/field_table.h"
#include "editor/pager_groups.h"
#include "editor/view_names.h"

namespace kpps {
namespace {

// The four-letter fields of the extra columns, shown on sixteen-code pagers.
constexpr std::array kExtraLetterFields = {
    std::pair{"ed_onOffDuty", Setting::onOffDuty01},
    std::pair{"ed_fixAlert", Setting::fixAlert01},
    std::pair{"ed_interruptVib", Setting::interruptVib01},
    std::pair{"ed_crescendo", Setting::crescendo01},
};

// Every control of a code row except the code field itself.
std::vector<std::string> rowControls(int n) {
  // refreshCodeRow enables or disables this list as a whole; the history field is added only on
  // rows that have one.
  std::vector<std::string> names = {
      view::codeControl("ed_function", n), view::codeControl("ed_priority", n),
      view::codeControl("cb_codeType", n), view::codeControl("ed_onOffDuty", n),
      view::longAlertCheck(n),            view::codeControl("ed_fixAlert", n),
      view::codeControl("ed_interruptVib", n), view::codeControl("ed_crescendo", n)};
  if (hasHistoryField(n)) names.push_back(view::codeControl("ed_history", n));
  for (int s = 1; s <= 4; ++s) {
    names.push_back(view::alertControl("cb_alertMode", n, s));
    names.push_back(view::alertControl("cb_alertPattern", n, s));
  }
  return names;
}

// Controls that New Alert Mode switches, for one code.
std::vector<std::string> newAlertControls(int n) {
  // The per-code controls that stay disabled while New Alert Mode is off.
  std::vector<std::string> names = {view::codeControl("ed_fixAlert", n), view::codeControl("ed_interruptVib", n),
                                    view::codeControl("ed_crescendo", n)};
  for (int s = 1; s <= 4; ++s) {
    names.push_back(view::alertControl("cb_alertMode", n, s));
    names.push_back(view::alertControl("cb_alertPattern", n, s));
  }
  return names;
}

bool isOlderType(int type) { return inTypeSet(type, kOlder); }

}  // namespace

CodePages::CodePages(SettingsStore& store, EditorView& view, EditorContext& context, Operator& op)
    : store_(store), view_(view), context_(context), operator_(op) {
  // Fixed lists are filled once; applyPagerTypeLayout refills the type-dependent ones.
  fillFixedLists(view_);
}

bool CodePages::isSecure() const { return inPagerGroup(pagerType(), PagerGroup::Secure); }

bool CodePages::sixteenOrConverter() const { return sixteenCodeOrConverter(store_, context_); }

int CodePages::applicableCodes() const { return applicableCodeCount(store_, context_); }

const std::string& CodePages::code(int n) const { return store_.text(codeSetting(Setting::code01, n)); }

int CodePages::codeType(int n) const { return store_.get(codeSetting(Setting::codeType01, n)); }

// ---------------------------------------------------------------- enter and store

void CodePages::clearPlaceholder(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  if (!f) return;
  const auto s = findSetting(f->setting);
  if (!s) return;
  ControlState& c = view_.at(f->control);
  // The placeholder is emptied in the control itself, so the operator edits an empty text and the
  // store receives one.
  if (memberOf(*s, Setting::code01, 16) && c.text == kNoCodeText) c.text.clear();
  if (memberOf(*s, Setting::Decryptkey01A, 64) && c.text == kNoKeyText) c.text.clear();
}

void CodePages::enterCodePageField(int fieldId) {
  // Shown with the field id so that field's flag text appears unmasked while it is edited.
  showCodePages(fieldId);
  normaliseFlags();
  clearPlaceholder(fieldId);
}

int CodePages::storeCodePageField(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  // Page 0 goes to the General store and pages 1 to 4 to the code-row store; any other field
  // returns 0 and changes nothing.
  if (!f || f->page < 0 || f->page > 4) return 0;  // not a field of these pages
  clearPlaceholder(fieldId);
  const int result = f->page == 0 ? storeGeneralField(fieldId) : storeCodeRowField(fieldId);
  showCodePages(fieldId);
  normaliseFlags();
  // Format major 9 applies the option layouts again, even on pagers where showCodePages skipped
  // them.
  if (formatVersionMajor(store_) == 9) applyOptionLayouts();
  return result;
}

int CodePages::storeCodeRowField(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  const auto s = findSetting(f->setting);
  if (!s) return 0;
  const ControlState& c = view_.at(f->control);

  if (memberOf(*s, Setting::code01, 16)) {
    // Stored raw first, then normalised from the store's copy and stored again; the normaliser's
    // result becomes the field's result.
    store_.setText(*s, c.text);
    std::string text = store_.text(*s);
    const int result = normaliseCode(text);
    store_.setText(*s, text);
    return result;
  }
  // The nonzero member number is used as the code number n.
  if (const int n = memberOf(*s, Setting::function01, 16)) {
    store_.setText(*s, c.text);
    if (isSecure()) clearKeySelectorsForToneNumericSources(n);
    return 0;
  }
  if (const int n = memberOf(*s, Setting::priority01, 16)) {
    // Code 2 of type 35 keeps the priority forced with its Mail Drop type; the typed text is
    // dropped.
    if (!(pagerType() == 35 && n == 2)) store_.setText(*s, c.text);
    return 0;
  }
  if (const int n = memberOf(*s, Setting::codeType01, 16)) {
    if (pagerType() == 35 && n == 2) {
      // Code 2 of this model is always the Mail Drop code.
      store_.set(*s, kMailDrop);
      store_.setText(Setting::priority02, kAllNo);
    } else if (c.selected >= 0) {
      store_.set(*s, c.selected);
    }
    return 0;
  }
  if (memberOf(*s, Setting::alertMode01_1, 64) || memberOf(*s, Setting::alertPattern01_1, 64)) {
    if (c.selected >= 0) store_.set(*s, c.selected);
    return 0;
  }
  if (memberOf(*s, Setting::Long_Alert_Capcode01, 16)) {
    store_.set(*s, c.checked ? 1 : 0);
    return 0;
  }
  if (memberOf(*s, Setting::Decryptkey01A, 64)) {
    storeKeySelector(*s, std::string(f->control));
    return 0;
  }
  // History and the four-letter flag columns: the letters as typed.
  store_.setText(*s, c.text);
  return 0;
}

void CodePages::storeKeySelector(Setting selector, const std::string& control) {
  // Text that is no whole number (a lone ".") is not stored; the next show
  // puts the stored value back into the control.
  if (auto text = normaliseKeySelector(view_.text(control))) store_.setText(selector, *text);
}

void CodePages::clearKeySelectorsForToneNumericSources(int n) {
  const std::string& functions = store_.text(codeSetting(Setting::function01, n));
  // Stops at the length of the function text, so a short text covers fewer sources. Example:
  // "TANX" clears sources 1 and 3.
  for (int s = 1; s <= 4 && s <= static_cast<int>(functions.size()); ++s) {
    const char letter = functions[static_cast<std::size_t>(s - 1)];
    if (letter != 'T' && letter != 'N') continue;
    store_.setText(keySelectorSetting(n, s), kNoKeyText);
    view_.setText(view::keySelector(n, s), kNoKeyText);
  }
}

void CodePages::normaliseFlags() {
  const bool sixteen = sixteenOrConverter();
  // Walks the codes from 1 while hasHistoryField holds, so rows without a history field are not
  // touched.
  for (int n = 1; hasHistoryField(n); ++n) {
    const Setting priority = codeSetting(Setting::priority01, n);
    const Setting history = codeSetting(Setting::history01, n);
    if (codeType(n) == kMailDrop) {
      // On sixteen-code or converter pagers in New Alert Mode, a Mail Drop code keeps its priority
      // letters.
      if (sixteen && store_.get(Setting::newAlertMenu) == 1) continue;
      store_.setText(priority, kAllNo);
      view_.setText(view::codeControl("ed_priority", n), kAllNo);
    } else if (sixteen || (pagerType() != 32 && pagerType() != 35)) {
      store_.setText(history, kAllNo);
      view_.setText(view::codeControl("ed_history", n), kAllNo);
    }
  }
}

// ---------------------------------------------------------------- show

void CodePages::showCodeRow(int n, int editingFieldId) {
  const Setting codeS = codeSetting(Setting::code01, n);
  // A blank code shows the placeholder, and its onOffDuty and fixAlert letters are reset in the
  // store.
  if (isBlankCode(store_.text(codeS))) {
    view_.setText(view::codeControl("ed_code", n), kNoCodeText);
    store_.setText(codeSetting(Setting::onOffDuty01, n), kAllNo);
    store_.setText(codeSetting(Setting::fixAlert01, n), kAllNo);
  } else {
    view_.setText(view::codeControl("ed_code", n), store_.text(codeS));
  }

  const std::string functions = store_.text(codeSetting(Setting::function01, n));
  view_.setText(view::codeControl("ed_function", n), functions);
  if (isSecure()) clearKeySelectorsForToneNumericSources(n);

  const int type = codeType(n);
  const Setting priorityS = codeSetting(Setting::priority01, n);
  const std::string priorityName = view::codeControl("ed_priority", n);
  std::string priority = store_.text(priorityS);
  const std::string maskedPriority = maskedFlagView(functions, priority);
  store_.setText(priorityS, priority);
  // This row counts as edited only when the field being entered or stored is its priority control;
  // id 0 means no field.
  const bool editingPriority = editingFieldId != 0 && editingFieldId == fieldIdOf(priorityName);
  // Rows with a history field also show Mail Drop codes raw; other rows show the raw text only
  // while it is edited.
  const bool rawPriority = hasHistoryField(n) ? editingPriority || type == kMailDrop : editingPriority;
  view_.setText(priorityName, rawPriority ? priority : maskedPriority);

  const std::string typeList = view::codeControl("cb_codeType", n);
  // Rows without a history field stop here, with just the type selected.
  if (!hasHistoryField(n)) {
    view_.setSelected(typeList, type);
    return;
  }
  const std::string historyName = view::codeControl("ed_history", n);
  // On type 32 the history control shows the code type number instead of letters, and the type
  // list is left as it is.
  if (pagerType() == 32) {
    view_.setText(historyName, std::to_string(type));
    return;
  }
  // Code 2 of type 35 offers "Mail Drop" alone.
  view_.setSelected(typeList, pagerType() == 35 && n == 2 ? (type == kMailDrop ? 0 : -1) : type);
  const Setting historyS = codeSetting(Setting::history01, n);
  std::string history = store_.text(historyS);
  const std::string maskedHistory = maskedFlagView(functions, history);
  store_.setText(historyS, history);
  // On type 35 the history text of codes 1 to 4 is stored but not shown.
  if (pagerType() == 35 && n <= 4) return;
  const bool editingHistory = editingFieldId != 0 && editingFieldId == fieldIdOf(historyName);
  view_.setText(historyName, editingHistory || type != kMailDrop ? history : maskedHistory);
}

void CodePages::showKeySelectors() {
  for (int n = 1; n <= 16; ++n)
    for (int s = 1; s <= 4; ++s) {
      const Setting key = keySelectorSetting(n, s);
      // Secure pagers also replace an empty or "0" selector with the placeholder in the store.
      if (isSecure() && (store_.text(key).empty() || store_.text(key) == "0")) store_.setText(key, kNoKeyText);
      view_.setText(view::keySelector(n, s), store_.text(key));
    }
}

void CodePages::showExtraColumns() {
  for (int n = 1; n <= 16; ++n) {
    for (const auto& [prefix, first] : kExtraLetterFields)
      view_.setText(view::codeControl(prefix, n), store_.text(codeSetting(first, n)));
    view_.setChecked(view::longAlertCheck(n), store_.get(codeSetting(Setting::Long_Alert_Capcode01, n)) != 0);
    for (int s = 1; s <= 4; ++s) {
      view_.setSelected(view::alertControl("cb_alertMode", n, s), store_.get(sourceSetting(Setting::alertMode01_1, n, s)));
      view_.setSelected(view::alertControl("cb_alertPattern", n, s),
                        store_.get(sourceSetting(Setting::alertPattern01_1, n, s)));
    }
  }
}

void CodePages::showCodePages(int editingFieldId) {
  showGeneralFields();
  for (int n = 1; n <= 16; ++n) showCodeRow(n, editingFieldId);
  showKeySelectors();
  showGeneralLists();
  // Extra columns and option layouts are shown only on sixteen-code or converter pagers.
  if (sixteenOrConverter()) {
    showExtraColumns();
    applyOptionLayouts();
  }
  refreshCodePageStates();
}

// ---------------------------------------------------------------- states and layouts

void CodePages::refreshCodeRow(int n) {
  const std::string codeText = view_.text(view::codeControl("ed_code", n));
  // Reads the control, not the store, so typing the placeholder or a blank text disables the row
  // at once.
  const bool blank = codeText == kNoCodeText || isBlankCode(codeText);
  const std::vector<std::string> controls = rowControls(n);
  if (blank) {
    for (const auto& c : controls) view_.setEnabled(c, false);
    return;
  }
  // While the editor is locked, a non-blank row keeps its current states; only blank rows were
  // disabled above.
  if (context_.editorLock) return;  // no row can be edited before a codeplug is in
  for (const auto& c : controls) view_.setEnabled(c, true);
  if (hasHistoryField(n)) {
    // History can be edited only for a Mail Drop code with maildropMemory set, outside types 32
    // and 35.
    const bool history = codeType(n) == kMailDrop && store_.get(Setting::maildropMemory) != 0 &&
                         pagerType() != 32 && pagerType() != 35;
    view_.setEnabled(view::codeControl("ed_history", n), history);
  }
}

void CodePages::refreshCodePageStates() {
  // Rows past applicableCodes are not touched here.
  for (int n = 1; n <= applicableCodes(); ++n) refreshCodeRow(n);

  if (sixteenOrConverter()) {
    if (store_.get(Setting::onOffDuty) == 0) {
      for (int n = 1; n <= 16; ++n) view_.setEnabled(view::codeControl("ed_onOffDuty", n), false);
      // While the columns are disabled, the page headings stay visible.
      for (int p = 1; p <= 4; ++p) view_.setVisible(view::pageLabel(view::kOnOffDutyHeading, p), true);
    }
    if (store_.get(Setting::newAlertMenu) == 0) {
      for (int n = 1; n <= 16; ++n)
        for (const auto& c : newAlertControls(n)) view_.setEnabled(c, false);
      for (int p = 1; p <= 4; ++p)
        for (const char* heading : view::kNewAlertHeadings) view_.setVisible(view::pageLabel(heading, p), true);
    }
  }

  const bool personal = personalCodeExists(store_, context_);
  for (const char* c : view::kPersonalCodeControls) view_.setVisible(c, personal);
  // The two personal-code lists are selected from the store only when they are visible.
  if (personal) {
    view_.setSelected("cb_showMemFull", store_.get(Setting::showMemFull));
    view_.setSelected("cb_individualMessageAlarm", store_.get(Setting::individualMessageAlarm));
  }
  refreshGeneral();
}

void CodePages::applyOptionLayouts() {
  const bool homeId = store_.get(Setting::supporthomeid) == 1;
  for (int p = 1; p <= 4; ++p)
    view_.setCaption(view::pageLabel(view::kFunctionsHeading, p),
                     homeId ? "Functions (T,N,A,X,H)" : "Functions (T,N,A,X)");
  for (const char* c : view::kOutOfRangeControls) {
    view_.setVisible(c, homeId);
    view_.setEnabled(c, homeId);
  }
  // Without home id the out-of-range source goes back to item 0 in both the store and the list.
  if (!homeId) {
    store_.set(Setting::OutOfRangeSource, 0);  // "POCSAG SYNC"
    view_.setSelected("cb_OutOfRangeSource", 0);
  }

  const bool timeUpdate = store_.get(Setting::supportrtcupdate) == 1;
  for (const char* c : view::kTimeUpdateControls) view_.setVisible(c, timeUpdate);

  const bool longAlert = store_.get(Setting::supportlongalert) == 1;
  for (int p = 1; p <= 4; ++p) view_.setVisible(view::pageLabel(view::kLongAlertLabel, p), longAlert);
  for (int n = 1; n <= 16; ++n) view_.setVisible(view::longAlertCheck(n), longAlert);
  for (const char* c : view::kLongAlertPeriodControls) view_.setVisible(c, longAlert);
}

void CodePages::applyPagerTypeLayout() {
  const int type = pagerType();
  loadCodeTypeLists(view_, type, context_);

  auto showExtraColumnControls = [this](bool visible) {
    for (int n = 1; n <= 16; ++n) {
      for (const auto& [prefix, first] : kExtraLetterFields) view_.setVisible(view::codeControl(prefix, n), visible);
      for (int s = 1; s <= 4; ++s) {
        view_.setVisible(view::alertControl("cb_alertMode", n, s), visible);
        view_.setVisible(view::alertControl("cb_alertPattern", n, s), visible);
      }
    }
    for (const char* button : view::kListenButtons) view_.setVisible(button, visible);
    for (int p = 1; p <= 4; ++p) {
      view_.setVisible(view::pageLabel(view::kOnOffDutyHeading, p), visible);
      view_.setVisible(view::pageLabel(view::kSourceHeading, p), visible);
      for (const char* heading : view::kNewAlertHeadings) view_.setVisible(view::pageLabel(heading, p), visible);
    }
  };
  auto showRows5and6 = [this](bool visible) {
    for (int n = 5; n <= 6; ++n)
      for (const char* prefix : {"ed_code", "ed_function", "cb_codeType", "lb_code"})
        view_.setVisible(view::codeControl(prefix, n), visible);
  };

  // Older types hide the extra columns and show rows 5 and 6 only in the six-code group.
  // ModelCaption types show both. Any other type leaves both as they were.
  if (isOlderType(type)) {
    showRows5and6(inPagerGroup(type, PagerGroup::SixCode));
    showExtraColumnControls(false);
  } else if (inPagerGroup(type, PagerGroup::ModelCaption)) {
    showRows5and6(true);
    showExtraColumnControls(true);
  }
  const bool modelLists = inPagerGroup(type, PagerGroup::ModelCaption);
  for (const char* list : {"cb_newAlertMenu", "cb_onOffDuty"}) {
    view_.setVisible(list, modelLists);
    // The label name drops the "cb_" prefix: "cb_newAlertMenu" gives "lb_newAlertMenu".
    view_.setVisible(std::string("lb_") + (list + 3), modelLists);
  }

  // Values of these lists come from the codeplug; the operator never edits them here.
  for (const char* list : view::kAlwaysHiddenGeneral) {
    view_.setVisible(list, false);
    view_.setVisible(std::string("lb_") + (list + 3), false);
  }
  view_.setVisible(view::kInventoryFollow, false);
  view_.setVisible(view::kCode1Copy, false);
  view_.setVisible("lb_Code1_tmp", false);
  // Ends with a state refresh so rows that have just been shown get their enabled states.
  refreshCodePageStates();
}

}  // namespace kpps

/*
 * Drives the Prompt and Source pages. It maps each field to the setting it is stored in, and that
 * mapping depends on the pager type. It writes edits into the store and, after each prompt or
 * source edit, checks prompt memory, restoring the previous text and default flag when the prompts
 * no longer fit. showPromptPages fills every edit from the store, while refresh sets visibility,
 * enablement and captions from the pager layout and from the newAlertMenu, onOffDuty and
 * showSource settings. Alt+R takes two calls: toggleBuiltIn sets toggleRequested_ and the next
 * storePrompt consumes it. The gauge listener, when set, receives the memory gauge after each
 * check.
 */
#include "editor/prompt_pages.h"

#include <array>

#include "codec/prompts/default_prompts.h"
#include "codec/prompts/prompt_codec.h"
#include "codec/prompts/prompt_layouts.h"
#include "codeplug/pager_types.h"
#include "common/prompt_languages.h"
#include "editor/field_dispatch.h"
#include "editor/field_table.h"
#include "editor/prompt_page_fields.h"
#include "settings/setting_defaults.h"

namespace kpps {
namespace {

// Field ids that the code below treats apart from the generic prompt and source handling.
constexpr int kCharSetField = 36;
constexpr int kShowSourceField = 37;
constexpr int kPowerUpField = 38;
constexpr int kDisablePagerField = 39;
constexpr int kSetTimeAlarmField = 72;
constexpr int kSetTimeField = 78;
constexpr int kZoomInField = 87;
constexpr int kZoomOutField = 88;
constexpr int kSetReminderField = 94;
constexpr int kStandardAndVibField = 95;
constexpr int kBatteryLowField = 96;
constexpr int kMaildropOnField = 83;
constexpr int kMaildropOffField = 84;
constexpr int kSourcePromptField = 426;
constexpr int kFirstToggleField = 64;  // Alt+R acts on fields 64 to 96
constexpr int kLastToggleField = 96;
// Matches the 1 to 64 range of sourceFieldId.
constexpr int kSourceCount = 64;
// Zero-based index 15 in the language list. This item stands for the edition language, not for the
// Latin language with that number.
constexpr int kLastEditionItem = 15;  // the list's sixteenth item

// The selected item index is stored as internationalCharSet, so the order of this list must stay
// as it is.
constexpr std::array<const char*, 11> kCharSets = {"US",      "Swiss",      "German",    "French",
                                                   "Italian", "Spanish",    "Portuguese", "Swedish",
                                                   "Norwegian", "Danish",   "UK"};
// These captions are reapplied on every layout, because formPage7 may have been renamed for the
// previous type.
constexpr std::array kPageCaptions = {std::pair{"formPage5", "Prompt 1"}, std::pair{"formPage6", "Prompt 2"},
                                      std::pair{"formPage7", "Source 1-8"}, std::pair{"formPage8", "Source 9-16"}};

const std::string& controlOf(int fieldId) {
  static const std::string none;
  // Built once, on the first call, from the field table. Ids that no field uses, or that fall
  // outside 0 to kLastFieldId, give an empty control name.
  static std::array<std::string, kLastFieldId + 1> names = [] {
    std::array<std::string, kLastFieldId + 1> n;
    for (const FieldInfo& f : allFields()) n[std::size_t(f.id)] = std::string(f.control);
    return n;
  }();
  return fieldId >= 0 && fieldId <= kLastFieldId ? names[std::size_t(fieldId)] : none;
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isPromptField(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  // Only Edit controls on pages 5 and 6 count as prompt fields.
  return f && (f->page == 5 || f->page == 6) && f->controlClass == ControlClass::Edit;
}

// The edition a codeplug's ideographic class names, as a prompt language.
int editionLanguage(int ideoLanguage) {
  switch (ideoLanguage) {
    case 1: return kLanguageTraditionalChinese;
    case 2: return kLanguageSimplifiedChinese;
    case 3: return kLanguageThai;
    // Any other value gives -1, which means the list has no edition item.
    default: return -1;
  }
}

// Characters the type-35 pager cannot show at the first byte of a pair.
bool invalidKoreanByte(unsigned char c) { return (c >= 0x2D && c <= 0x2F) || c > 0x48; }

}  // namespace

PromptPages::PromptPages(Codeplug& codeplug, EditorView& view, EditorContext& context, Operator& op)
    : codeplug_(codeplug), view_(view), context_(context), operator_(op) {
  // The lists are filled once. Display then selects items by the stored index.
  std::vector<std::string> sets(kCharSets.begin(), kCharSets.end());
  view_.setItems("cb_internationalCharSet", sets);
  view_.setItems("cb_showSource", {"No", "Yes"});
}

bool PromptPages::extendedOrConverter() const {
  // Any converter mode other than off also gets the extended layout.
  return promptLayoutOf(pagerType()).layout == PromptLayout::Extended || context_.converterMode != kConverterOff;
}

bool PromptPages::family2() const { return promptLayoutOf(pagerType()).layout == PromptLayout::Family2; }

std::optional<int> PromptPages::promptNumber(Setting prompt) const {
  return promptNumberOf(promptLayoutOf(pagerType()).numbering, prompt);
}

std::string PromptPages::defaultTextOf(Setting prompt) const {
  // A prompt the layout lacks has no default of its own.
  const std::optional<int> number = promptNumber(prompt);
  // An empty result makes showPromptPages keep the stored text.
  if (!number) return {};
  return std::string(defaultPromptTextAt(store().get(Setting::internationalPrompt), pagerType(), *number));
}

std::optional<Setting> PromptPages::storedSetting(int fieldId) const {
  const int type = pagerType();
  // Korean editions keep the power-up and pager-disable texts in settings of their own.
  if (inTypeSet(type, kKoreanEdition) && fieldId == kPowerUpField) return Setting::koreanPowerUpPrompt;
  if (inTypeSet(type, kKoreanEdition) && fieldId == kDisablePagerField) return Setting::koreanDisablePagerPrompt;
  if (inTypeSet(type, kFirstModel)) {
    // The type-32 layout keeps Set Time & Alarm where the others keep Set Time.
    if (fieldId == kSetTimeAlarmField) return Setting::setTimePrompt;
    // These fields have no setting on type 32, so storePrompt skips them and showPromptPages shows
    // the field table's setting instead.
    if (fieldId == kSetTimeField || fieldId == kZoomInField || fieldId == kZoomOutField) return std::nullopt;
  }
  if (!isPromptField(fieldId) && sourceNumberOfField(fieldId) == 0) return std::nullopt;
  return settingOfField(fieldId);
}

void PromptPages::enterField(int fieldId, ControlClass) {
  showPromptPages();
  // The operator is passed so the check can report an overflow on entry.
  checkPromptMemory(codeplug_, &operator_);
  if (!isPromptField(fieldId)) return;
  const std::optional<Setting> s = storedSetting(fieldId);
  // A prompt flagged as default shows the marker in place of its text while it is being edited.
  if (s && promptDefaultFlag(store(), *s)) view_.setText(controlOf(fieldId), kDefaultMarker);
}

int PromptPages::storeField(int fieldId) {
  int result = Result::Ok;
  if (fieldId == kLanguageField) {
    storeLanguage(false);
  } else if (fieldId == kCharSetField) {
    // An index of -1 (nothing selected) leaves the stored value alone.
    if (const int i = view_.selected("cb_internationalCharSet"); i >= 0) store().set(Setting::internationalCharSet, i);
  } else if (fieldId == kShowSourceField) {
    if (const int i = view_.selected("cb_showSource"); i >= 0) store().set(Setting::showSource, i);
    // Source enablement depends on showSource, so the fields are laid out again. An overflow is
    // returned as PromptsTooLarge, but unlike a prompt edit the setting is kept.
    refresh();
    const PromptMemoryCheck check = checkPromptMemory(codeplug_, &operator_);
    reportGauge(check.gauge);
    if (!check.fits) result = Result::PromptsTooLarge;
  } else if (sourceNumberOfField(fieldId) != 0) {
    result = storeSource(fieldId);
  } else if (isPromptField(fieldId)) {
    result = storePrompt(fieldId);
  }
  // The page is redrawn after every store, so it also shows a text that keepsFitting put back.
  showPromptPages();
  return result;
}

int PromptPages::storePrompt(int fieldId) {
  const std::optional<Setting> s = storedSetting(fieldId);
  // The flag is cleared before the early return, so a pending Alt+R never carries over to a later
  // field.
  const bool toggle = toggleRequested_;
  toggleRequested_ = false;
  if (!s) return Result::Ok;
  const std::string oldText = store().text(*s);
  const bool oldFlag = promptDefaultFlag(store(), *s);
  const bool startUpText = fieldId == kPowerUpField || fieldId == kDisablePagerField;

  std::string text = view_.text(controlOf(fieldId));
  // Alt+R flips the field: a prompt flagged as default gets its default text, and any other prompt
  // gets the marker. Power-up and pager-disable texts are never toggled.
  if (toggle && !startUpText) text = oldFlag ? defaultTextOf(*s) : std::string(kDefaultMarker);
  store().setText(*s, text);
  const std::string& stored = store().text(*s);
  // The flag follows the stored text. In packed mode the power-up and pager-disable texts look for
  // "DEFAULT"; every other case looks for the marker.
  setPromptDefaultFlag(store(), *s, startUpText && packed() ? contains(stored, "DEFAULT") : contains(stored, kDefaultMarker));
  return keepsFitting(*s, oldText, oldFlag) ? int(Result::Ok) : int(Result::PromptsTooLarge);
}

int PromptPages::storeSource(int fieldId) {
  const std::optional<Setting> s = storedSetting(fieldId);
  if (!s) return Result::Ok;
  const std::string oldText = store().text(*s);
  const bool oldFlag = promptDefaultFlag(store(), *s);
  store().setText(*s, view_.text(controlOf(fieldId)));
  // Outside packed mode a source keeps the flag it had.
  if (packed()) setPromptDefaultFlag(store(), *s, contains(store().text(*s), "DEFAULT"));
  return keepsFitting(*s, oldText, oldFlag) ? int(Result::Ok) : int(Result::PromptsTooLarge);
}

bool PromptPages::keepsFitting(Setting prompt, const std::string& oldText, bool oldFlag) {
  // The first check goes through the operator so it can report the overflow. After the rollback a
  // silent check yields the gauge for the restored prompts.
  PromptMemoryCheck check = checkPromptMemory(codeplug_, &operator_);
  const bool fits = check.fits;
  if (!fits) {
    store().setText(prompt, oldText);
    setPromptDefaultFlag(store(), prompt, oldFlag);
    check = checkPromptMemory(codeplug_);  // the image holds the prompt area as it was
  }
  reportGauge(check.gauge);
  return fits;
}

void PromptPages::storeLanguage(bool force) {
  const int item = view_.selected("cb_internationalPrompt");
  if (item < 0) return;  // the list shows no language
  int language = item;
  if (item >= kLastEditionItem) {
    // For the edition item, Korean types use Korean and other types use ideoLanguage. An unknown
    // edition returns without storing anything.
    language = inTypeSet(pagerType(), kKoreanEdition) ? kLanguageKorean : editionLanguage(store().get(Setting::ideoLanguage));
    if (language < 0) return;
  }
  // Reselecting the stored language does nothing unless force is set; storeField passes false.
  if (!force && language == store().get(Setting::internationalPrompt)) return;

  store().set(Setting::internationalPrompt, language);
  // Thai turns the source display off. Any new language also switches to packed prompts and loads
  // that language's defaults.
  if (language == kLanguageThai) store().set(Setting::showSource, 0);
  setPackedPrompts(store(), true);
  loadLanguageDefaultPrompts(codeplug_, language);
  reportGauge(checkPromptMemory(codeplug_).gauge);
  // Only Latin languages are checked against the character set. A mismatch only warns, and the
  // language stays stored.
  if (language < kLatinLanguageCount &&
      !languageSuitsCharSet(language, store().get(Setting::internationalCharSet)))
    operator_.showMessage(Result::CharSetMismatch);
}

void PromptPages::reportGauge(int gauge) {
  // With no listener set, the gauge is dropped.
  if (gaugeListener_) gaugeListener_(gauge);
}

int PromptPages::verify() {
  const PromptMemoryCheck check = checkPromptMemory(codeplug_, &operator_);
  reportGauge(check.gauge);
  return check.fits ? int(Result::Ok) : int(Result::PromptsTooLarge);
}

// Same as verify, but the check is given no operator.
int PromptPages::verifyInChain() {
  const PromptMemoryCheck check = checkPromptMemory(codeplug_);
  reportGauge(check.gauge);
  return check.fits ? int(Result::Ok) : int(Result::PromptsTooLarge);
}

void PromptPages::show() {
  // The layout (captions, language list, visibility) comes first, then the texts, then the gauge.
  applyPagerTypeLayout();
  showPromptPages();
  reportGauge(checkPromptMemory(codeplug_).gauge);
}

void PromptPages::showPromptPages() {
  const SettingsStore& s = store();
  const int language = s.get(Setting::internationalPrompt);
  const bool thai = language == kLanguageThai;
  for (const PromptPageField& f : promptPageFields()) {
    const std::optional<Setting> setting = storedSetting(f.fieldId);
    // For a field without a stored setting, the field table's setting is shown, even though
    // storePrompt never writes it.
    const Setting shown = setting ? *setting : *settingOfField(f.fieldId);
    std::string text = s.text(shown);
    // Edition texts are shown byte for byte; a Latin prompt marked as the
    // pager's own text shows what the pager will say.
    if (!thai && packed() && setting && promptDefaultFlag(s, shown))
      if (std::string standard = defaultTextOf(shown); !standard.empty()) text = standard;
    view_.setText(controlOf(f.fieldId), text);
  }
  // With showSource off, or with Thai, the source edits are blanked. The store keeps their texts.
  const bool sourcesShown = s.get(Setting::showSource) != 0 && !thai;
  for (int k = 1; k <= kSourceCount; ++k) {
    const int id = sourceFieldId(k);
    view_.setText(controlOf(id), sourcesShown ? s.text(*settingOfField(id)) : std::string());
  }

  int item = language;
  // An edition language selects the sixteenth item when the list has one, and otherwise -1, which
  // clears the selection.
  if (language >= kLatinLanguageCount) item = view_.at("cb_internationalPrompt").items.size() > kLastEditionItem
                                                   ? kLastEditionItem
                                                   : -1;
  view_.setSelected("cb_internationalPrompt", item);
  view_.setSelected("cb_internationalCharSet", s.get(Setting::internationalCharSet));
  view_.setSelected("cb_showSource", s.get(Setting::showSource));
}

bool PromptPages::toggleBuiltIn(int fieldId) {
  // Alt+R works only on fields 64 to 96 with packed prompts, and on the Zoom fields only for
  // Family2. The prompt's number must also be built in for the current language.
  if (fieldId < kFirstToggleField || fieldId > kLastToggleField || !packed()) return false;
  if ((fieldId == kZoomInField || fieldId == kZoomOutField) && !family2()) return false;
  const std::optional<Setting> s = storedSetting(fieldId);
  if (!s) return false;
  const std::optional<int> number = promptNumber(*s);
  if (!number ||
      !builtInPromptNumber(packingTableOf(pagerType()), store().get(Setting::internationalPrompt), *number))
    return false;
  // The edit is reset to the stored text, and the toggle itself is applied by the next
  // storePrompt.
  view_.setText(controlOf(fieldId), store().text(*s));
  toggleRequested_ = true;
  return true;
}

int PromptPages::checkKoreanPrompts() {
  if (!inTypeSet(pagerType(), kKoreanEdition)) return Result::Ok;
  for (Setting s : {Setting::koreanPowerUpPrompt, Setting::koreanDisablePagerPrompt}) {
    const std::string& text = store().text(s);
    // The text is read in byte pairs and only the first byte of each pair is tested. With an odd
    // length, the last byte is tested alone.
    for (std::size_t i = 0; i < text.size(); i += 2)
      if (invalidKoreanByte(static_cast<unsigned char>(text[i]))) {
        // The first bad byte stops the check, so the message appears once.
        operator_.showMessage(Result::InvalidPromptCharacter);
        return Result::InvalidPromptCharacter;
      }
  }
  return Result::Ok;
}

void PromptPages::applyPagerTypeLayout() {
  for (auto [page, caption] : kPageCaptions) view_.setCaption(page, caption);
  // In layouts that are neither Family2 nor extended, the page whose default caption is Source 1-8
  // is captioned "Prompt 2" instead.
  if (!family2() && !extendedOrConverter()) view_.setCaption("formPage7", "Prompt 2");
  showLanguageList();
  refresh();
}

void PromptPages::showLanguageList() {
  std::vector<std::string> items;
  for (int i = 0; i < kLatinLanguageCount; ++i) items.emplace_back(languageName(i));
  const bool korean = inTypeSet(pagerType(), kKoreanEdition);
  const int edition = korean ? kLanguageKorean : editionLanguage(store().get(Setting::ideoLanguage));
  // The edition item is appended only for a known edition, which makes it index 15 only if there
  // are fifteen Latin items.
  if (edition >= 0) items.emplace_back(languageName(edition));
  view_.setItems("cb_internationalPrompt", std::move(items));
  // On Korean types the language list is disabled, and the source and character-set controls are
  // hidden.
  view_.setEnabled("cb_internationalPrompt", !korean);
  for (const char* control : {"cb_showSource", "lb_showSource", "cb_internationalCharSet", "lb_internationalCharSet"})
    view_.setVisible(control, !korean);
}

void PromptPages::refresh() {
  layoutPromptFields();
  layoutSourceFields();
}

void PromptPages::layoutPromptFields() {
  const PromptNumbering numbering = promptLayoutOf(pagerType()).numbering;
  const bool extended = extendedOrConverter();
  const bool e9OrE11 = numbering == PromptNumbering::E9 || numbering == PromptNumbering::E11;
  const bool newAlertMenu = store().get(Setting::newAlertMenu) != 0;
  const bool onOffDuty = store().get(Setting::onOffDuty) != 0;

  for (const PromptPageField& f : promptPageFields()) {
    bool visible = true;
    bool enabled = true;
    switch (f.fieldId) {
      case kSetReminderField:
      case kBatteryLowField: visible = family2() || extended; break;
      case kStandardAndVibField: visible = family2(); break;
      case 494:
      case 495: visible = e9OrE11; break;
      case 501:
      case 502:
      case 509:
      case 510: visible = numbering == PromptNumbering::E11; break;
      // The Source prompt is shown and enabled only while the new alert menu or on/off duty is on.
      case kSourcePromptField: visible = enabled = newAlertMenu || onOffDuty; break;
      default: break;
    }
    // Outside the extended layouts these panels are hidden, so their enablement does not matter.
    // Set Reminder and both Maildrop prompts are disabled while the new alert menu is on.
    if (extended) {
      if (f.panel == PromptPanel::AlertMode) enabled = newAlertMenu;
      if (f.panel == PromptPanel::Duty) enabled = onOffDuty;
      if (f.fieldId == kSetReminderField || f.fieldId == kMaildropOnField || f.fieldId == kMaildropOffField)
        enabled = !newAlertMenu;
    }
    const std::string& control = controlOf(f.fieldId);
    view_.setVisible(control, visible);
    view_.setVisible(labelOf(control), visible);
    view_.setEnabled(control, enabled);
    view_.setCaption(labelOf(control), f.caption);
  }
  // The three panels are shown only in the extended layouts.
  for (const char* panel : {kAlertModePanel, kDutyPanel, kSourcePromptPanel}) view_.setVisible(panel, extended);

  // The dual-frequency models name their print prompts after the menu they open.
  if (numbering == PromptNumbering::E9) {
    view_.setCaption("lb_printPrompt", "Dual Frequency Menu");
    view_.setCaption("lb_printAllPrompt", "Scan");
  }
}

void PromptPages::layoutSourceFields() {
  const bool korean = inTypeSet(pagerType(), kKoreanEdition);
  const bool extended = extendedOrConverter();
  const int modelCode = store().get(Setting::modelCode);
  // A type can hold up to 32 sources when model code 2 or 3 is set, or when converter mode 2 or 3
  // is active.
  const bool thirtyTwo = modelCode == 2 || modelCode == 3 || context_.converterMode == 2 || context_.converterMode == 3;
  view_.setVisible(kNoSourceSupport, korean);
  view_.setVisible(kSources1To16, !korean);
  // Sources 17 to 24 show for Family2 or for an extended 32-source type. Sources 25 to 32 show
  // only for an extended 32-source type, and Korean types show the no-source label instead.
  const bool sources17To24 = !korean && (family2() || (extended && thirtyTwo));
  view_.setVisible(kSources17To24, sources17To24);
  view_.setVisible(kSources25To32, !korean && extended && thirtyTwo);

  const bool shown =
      store().get(Setting::showSource) != 0 && store().get(Setting::internationalPrompt) != kLanguageThai;
  for (int k = 1; k <= kSourceCount; ++k) {
    const int id = sourceFieldId(k);
    // Sources from 25 are enabled only in extended layouts. With showSource off or Thai, every
    // source edit is disabled.
    view_.setEnabled(controlOf(id), shown && (k <= 24 || extended));
    view_.setCaption(labelOf(controlOf(id)), sourceCaption(k));
  }
}

}  // namespace kpps

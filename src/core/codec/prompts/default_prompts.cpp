/*
 * Keeps the default prompt texts for each Latin language, built at compile time from one
 * definitions file expanded twice, plus generated source names such as "3-2". The loaders read the
 * pager type from the store and write each prompt's text, or "<DEFAULT>" with its default flag
 * where a built-in table has the prompt's number. loadLanguageDefaultPrompts chooses between the
 * standard and the extended loader.
 */
#include "codec/prompts/default_prompts.h"

#include <array>

#include "codeplug/pager_types.h"
#include "common/prompt_languages.h"
#include "codec/prompts/prompt_layouts.h"

namespace kpps {
namespace {

using Texts = std::array<std::string_view, kLatinLanguageCount>;

struct PromptTexts {
  Setting prompt;
  Texts texts;
};

// The definitions file is included twice, each time with one macro expanding to nothing, so the
// Set Time & Alarm row stays out of kPromptTexts and lands only in kSetTimeAlarmTexts.
constexpr std::array kPromptTexts = {
#define KPPS_PROMPT_TEXTS(setting, ...) PromptTexts{Setting::setting, Texts{__VA_ARGS__}},
#define KPPS_SET_TIME_ALARM_TEXTS(...)
#include "codec/prompts/default_prompt_texts.def"
#undef KPPS_PROMPT_TEXTS
#undef KPPS_SET_TIME_ALARM_TEXTS
};

constexpr Texts kSetTimeAlarmTexts = {
#define KPPS_PROMPT_TEXTS(setting, ...)
#define KPPS_SET_TIME_ALARM_TEXTS(...) __VA_ARGS__
#include "codec/prompts/default_prompt_texts.def"
#undef KPPS_PROMPT_TEXTS
#undef KPPS_SET_TIME_ALARM_TEXTS
};

// "1-1" ... "16-4": code number, "-", source number.
struct SourceName {
  std::array<char, 6> text{};
  std::size_t size = 0;
};

// Index k gives code k/4+1 and source k%4+1; k=37 gives code 10, source 2, text "10-2". The
// longest text is four characters, within the six-character array.
constexpr std::array<SourceName, 64> makeSourceNames() {
  std::array<SourceName, 64> names{};
  for (int k = 0; k < 64; ++k) {
    SourceName& n = names[std::size_t(k)];
    const int code = k / 4 + 1, source = k % 4 + 1;
    if (code >= 10) n.text[n.size++] = char('0' + code / 10);
    n.text[n.size++] = char('0' + code % 10);
    n.text[n.size++] = '-';
    n.text[n.size++] = char('0' + source);
  }
  return names;
}
constexpr std::array<SourceName, 64> kSourceNames = makeSourceNames();

// Relies on the 64 source prompt settings following source1Prompt consecutively; any other setting
// gives -1.
int sourceIndexOf(Setting prompt) {
  const int k = static_cast<int>(prompt) - static_cast<int>(Setting::source1Prompt);
  return k >= 0 && k < 64 ? k : -1;
}

// The language must already be in range; source names are the same in every language, and a prompt
// with no row gives an empty view.
std::string_view tableText(int language, Setting prompt) {
  const std::size_t l = std::size_t(language);
  if (prompt == Setting::setTimeAlarmPrompt) return kSetTimeAlarmTexts[l];
  if (const int k = sourceIndexOf(prompt); k >= 0)
    return {kSourceNames[std::size_t(k)].text.data(), kSourceNames[std::size_t(k)].size};
  for (const PromptTexts& row : kPromptTexts)
    if (row.prompt == prompt) return row.texts[l];
  return {};
}

bool usesSecondPrintTexts(int pagerType) {
  return inTypeSet(pagerType, kSecondPrintTexts);
}

// Both the text and the default flag are written each time, so a flag left by an earlier load is
// cleared or set again.
void setPrompt(SettingsStore& store, Setting prompt, std::string_view text, bool defaultFlag) {
  store.setText(prompt, text);
  setPromptDefaultFlag(store, prompt, defaultFlag);
}

void setText(SettingsStore& store, Setting prompt, int language, int pagerType) {
  setPrompt(store, prompt, defaultPromptText(language, prompt, pagerType), false);
}

// "<DEFAULT>" with the flag when the table has a built-in number for the
// prompt's number, else the text with the flag clear.
void setBuiltInOrText(SettingsStore& store, Setting prompt, int language, int pagerType, BuiltInTable table,
                      std::optional<int> number) {
  // An absent number always falls back to the text with the flag clear.
  if (number && builtInPromptNumber(table, language, *number))
    setPrompt(store, prompt, kDefaultMarker, true);
  else
    setText(store, prompt, language, pagerType);
}

// These are set first by loadDefaultPrompts, so the later loops skip them rather than overwrite
// them with "<DEFAULT>".
bool isSourceOrStartUp(Setting s) {
  return sourceIndexOf(s) >= 0 || s == Setting::powerUpPrompt || s == Setting::disablePagerPrompt;
}

}  // namespace

std::string_view defaultPromptText(int language, Setting prompt, int pagerType) {
  // Clamping here keeps tableText's array index in range.
  if (language < 0 || language >= kLatinLanguageCount) language = kLanguageEnglish;
  // These types show the print prompts as the dual-frequency menu and priority scan entries, so
  // their texts are taken from those rows.
  if (usesSecondPrintTexts(pagerType)) {
    if (prompt == Setting::printPrompt) prompt = Setting::DualFrequencyMenuPrompt;
    else if (prompt == Setting::printAllPrompt) prompt = Setting::PriorityScanPrompt;
  }
  return tableText(language, prompt);
}

std::string_view defaultPromptTextAt(int language, int pagerType, int number) {
  // Looks the number up in the pager type's numbering; a number the numbering lacks gives an empty
  // view.
  const std::optional<Setting> prompt = promptAt(promptLayoutOf(pagerType).numbering, number);
  return prompt ? defaultPromptText(language, *prompt, pagerType) : std::string_view();
}

void loadDefaultPrompts(Codeplug& codeplug, int language) {
  SettingsStore& store = codeplug.store;
  const int type = store.get(Setting::pagerType);

  // Start-up texts and sources: always the program's texts.
  setText(store, Setting::powerUpPrompt, language, type);
  setText(store, Setting::disablePagerPrompt, language, type);
  // Layouts B and C have 24 source prompts, the others 16.
  const bool moreSources = hasLayoutBOrC(type);
  for (int k = 0; k < (moreSources ? 24 : 16); ++k)
    setText(store, nthSetting(Setting::source1Prompt, k), language, type);

  // Type 32 uses its own numbering and built-in table and returns before the family-2 pass.
  if (type == 32) {
    for (int n = 0; n < promptCount(PromptNumbering::Type32); ++n) {
      const Setting s = *promptAt(PromptNumbering::Type32, n);
      if (!isSourceOrStartUp(s)) setBuiltInOrText(store, s, language, type, BuiltInTable::Type32, n);
    }
    return;
  }

  // Every other prompt of the non-extended layouts (family-2 holds them all).
  const bool builtIns = inTypeSet(type, kBuiltInPrompts);
  // Without built-in prompts every prompt takes its text with the flag clear; with them, a prompt
  // is checked against the standard table when it has a standard number, otherwise against the
  // family-2 table by its family-2 number.
  for (int n = 0; n < promptCount(PromptNumbering::Family2); ++n) {
    const Setting s = *promptAt(PromptNumbering::Family2, n);
    if (isSourceOrStartUp(s)) continue;
    const std::optional<int> standardNumber = promptNumberOf(PromptNumbering::Standard, s);
    if (!builtIns) {
      setText(store, s, language, type);
    } else if (!standardNumber) {
      // Set Reminder, Standard And Vib and Battery Low: by the family-2 table.
      setBuiltInOrText(store, s, language, type, BuiltInTable::Family2, n);
    } else {
      setBuiltInOrText(store, s, language, type, BuiltInTable::Standard, standardNumber);
    }
  }
}

void loadExtendedDefaultPrompts(Codeplug& codeplug, int language) {
  SettingsStore& store = codeplug.store;
  const int type = store.get(Setting::pagerType);
  const bool dualFrequency = inTypeSet(type, kDualFrequency);
  const bool e11 = promptLayoutOf(type).numbering == PromptNumbering::E11;
  // The E11 numbering holds every prompt of the extended layouts but the
  // spare one of E8; the rest follow the pager families.
  for (int n = 0; n < promptCount(PromptNumbering::E11); ++n) {
    const Setting s = *promptAt(PromptNumbering::E11, n);
    // Switch site and switch wide are written only for dual-frequency types.
    if (!dualFrequency && (s == Setting::switchSitePrompt || s == Setting::switchWidePrompt)) continue;
    // These four prompts exist only in the E11 numbering, so other extended layouts skip them.
    if (!e11 && (s == Setting::DualFrequencyMenuPrompt || s == Setting::PriorityScanPrompt ||
                 s == Setting::PASSWORD_KEY_PROMPT || s == Setting::INPUT_PASSWORD_PROMPT))
      continue;
    setText(store, s, language, type);
  }
  // The spare prompt is outside the E11 numbering, so layout D gets it separately.
  if (layoutOf(type) == Layout::D) setText(store, Setting::spareE8Prompt, language, type);
}

void loadLanguageDefaultPrompts(Codeplug& codeplug, int language) {
  const int type = codeplug.store.get(Setting::pagerType);
  // Converter mode takes the extended loader whatever the pager type's layout.
  if (codeplug.converterMode || promptLayoutOf(type).layout == PromptLayout::Extended)
    loadExtendedDefaultPrompts(codeplug, language);
  else
    loadDefaultPrompts(codeplug, language);
}

}  // namespace kpps

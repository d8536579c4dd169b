/*
 * Each query walks code rows through the settings families at code01, codeType01 and function01,
 * reading row n's code text, type and function letters. Most bound the walk by
 * applicableCodeCount, while mailDropCodeExists stops at code 4 or 8.
 */
#include "editor/code_tests.h"

#include <string>

#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/pager_groups.h"

namespace kpps {
namespace {

const std::string& codeOf(const SettingsStore& store, int n) { return store.text(codeSetting(Setting::code01, n)); }
const std::string& functionsOf(const SettingsStore& store, int n) {
  return store.text(codeSetting(Setting::function01, n));
}
int typeOf(const SettingsStore& store, int n) { return store.get(codeSetting(Setting::codeType01, n)); }
// Individual and Group count as personal; Mail Drop does not.
bool isPersonal(int type) { return type == kIndividual || type == kGroup; }
bool hasLetter(const std::string& letters, char c) { return letters.find(c) != std::string::npos; }

}  // namespace

int applicableCodeCount(const SettingsStore& store, const EditorContext& context) {
  if (sixteenCodeOrConverter(store, context)) return 16;
  // Sixteen-code pagers and the converter are tested first; otherwise six-code group membership
  // gives 6 and anything else 4.
  return inPagerGroup(store.get(Setting::pagerType), PagerGroup::SixCode) ? 6 : 4;
}

bool personalCodeExists(const SettingsStore& store, const EditorContext& context) {
  for (int n = 1; n <= applicableCodeCount(store, context); ++n)
    if (isPresentCode(codeOf(store, n)) && isPersonal(typeOf(store, n))) return true;
  return false;
}

bool mailDropCodeAmong(const SettingsStore& store, int lastCode) {
  for (int n = 1; n <= lastCode; ++n)
    if (isPresentCode(codeOf(store, n)) && typeOf(store, n) == kMailDrop) return true;
  return false;
}

bool mailDropCodeExists(const SettingsStore& store, const EditorContext& context) {
  // Codes 1 to 8 on sixteen-code pagers and the converter, 1 to 4 otherwise, six-code pagers
  // included.
  return mailDropCodeAmong(store, sixteenCodeOrConverter(store, context) ? 8 : 4);
}

bool someCodeIsNumeric(const SettingsStore& store, const EditorContext& context) {
  for (int n = 1; n <= applicableCodeCount(store, context); ++n)
    if (isPresentCode(codeOf(store, n)) && hasLetter(functionsOf(store, n), 'N')) return true;
  return false;
}

bool allCodesNumeric(const SettingsStore& store, const EditorContext& context) {
  for (int n = 1; n <= applicableCodeCount(store, context); ++n)
    if (!isBlankCode(codeOf(store, n)) && functionsOf(store, n) != kAllNo) return false;
  return true;
}

bool otaCapableCodeExists(const SettingsStore& store, const EditorContext& context) {
  for (int n = 1; n <= applicableCodeCount(store, context); ++n) {
    if (!isPresentCode(codeOf(store, n))) continue;
    // An empty function field has no letter outside "NTX", so it never makes a code OTA capable.
    if (functionsOf(store, n).find_first_not_of("NTX") != std::string::npos) return true;
  }
  return false;
}

bool groupOrMailDropTypeExists(const SettingsStore& store, const EditorContext& context) {
  for (int n = 1; n <= applicableCodeCount(store, context); ++n)
    if (typeOf(store, n) != kIndividual) return true;
  return false;
}

CodeLetters codeLetters(const SettingsStore& store, const EditorContext& context) {
  CodeLetters letters;
  for (int n = 1; n <= applicableCodeCount(store, context); ++n) {
    if (!isPresentCode(codeOf(store, n))) continue;
    // Codes 15 and 16 of type Mail Drop are skipped.
    if (n >= 15 && !isPersonal(typeOf(store, n))) continue;
    const std::string& functions = functionsOf(store, n);
    letters.alpha = letters.alpha || hasLetter(functions, 'A');
    letters.numeric = letters.numeric || hasLetter(functions, 'N');
    letters.ideographic = letters.ideographic || hasLetter(functions, 'I');
  }
  return letters;
}

}  // namespace kpps

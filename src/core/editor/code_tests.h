#pragma once
// What the pages ask of the codes: whether a personal or a Mail Drop code
// exists, which function letters the codes use, whether all of them are
// numeric or some can take over-the-air programming. Every page reads these
// here, over the codes the pager type shows.
#include "editor/editor_context.h"
#include "settings/settings_store.h"

namespace kpps {

// The codes the pager type shows: 4, 6 or 16 (sixteen-code pagers and the converter).
int applicableCodeCount(const SettingsStore& store, const EditorContext& context);

// A present code of type Individual or Group among the applicable codes.
bool personalCodeExists(const SettingsStore& store, const EditorContext& context);

// A present Mail Drop code among codes 1 to 4, or 1 to 8 on sixteen-code
// pagers and with the converter.
bool mailDropCodeExists(const SettingsStore& store, const EditorContext& context);
// A present Mail Drop code among codes 1 to `lastCode`.
bool mailDropCodeAmong(const SettingsStore& store, int lastCode);

// A present applicable code with "N" among its function letters.
bool someCodeIsNumeric(const SettingsStore& store, const EditorContext& context);

// Every applicable code that is set (not seven blanks) has the functions
// "NNNN"; true when no code is set.
bool allCodesNumeric(const SettingsStore& store, const EditorContext& context);

// A present applicable code with a function letter other than "N", "T" and
// "X": a code that can carry over-the-air programming.
bool otaCapableCodeExists(const SettingsStore& store, const EditorContext& context);

// An applicable code of type Group or Mail Drop, whatever its code text:
// what a group OTA password needs to be of use.
bool groupOrMailDropTypeExists(const SettingsStore& store, const EditorContext& context);

// The function letters the present applicable codes use; codes 15 and 16
// count only when they are personal codes.
struct CodeLetters {
  bool alpha = false;        // "A"
  bool numeric = false;      // "N"
  bool ideographic = false;  // "I"
};
CodeLetters codeLetters(const SettingsStore& store, const EditorContext& context);

}  // namespace kpps

#pragma once
// The program's default prompt texts in the fifteen Latin prompt languages,
// and the loaders that put a language's defaults into the prompt settings.
#include <string_view>

#include "codeplug/codeplug.h"

namespace kpps {

// Default text of a prompt setting for a language. Set Time & Alarm has a
// table of its own; the print prompts of pager family 9 and of types 152,
// 153 and 177-180 take the dual-frequency menu and scan texts. A language
// outside 0-14 gives the English text.
std::string_view defaultPromptText(int language, Setting prompt, int pagerType);

// Default text of the prompt that has the number in the pager type's layout;
// empty for a number the layout does not have.
std::string_view defaultPromptTextAt(int language, int pagerType, int number);

// Loader of the type-32, standard and family-2 layouts: each prompt becomes
// its text, or "<DEFAULT>" with its default flag where the rules of the
// layout give it the pager's built-in text.
void loadDefaultPrompts(Codeplug& codeplug, int language);

// Loader of the extended layouts: every prompt takes its text, flags clear.
void loadExtendedDefaultPrompts(Codeplug& codeplug, int language);

// The loader a language choice runs: the extended one for the extended
// layouts and in converter mode, the other one otherwise.
void loadLanguageDefaultPrompts(Codeplug& codeplug, int language);

}  // namespace kpps

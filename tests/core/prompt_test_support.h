#pragma once
// Helpers of the prompt tests: a codeplug of a pager type with its prompts
// set from a text pattern.
#include <algorithm>
#include <functional>
#include <string>

#include "codeplug/codeplug.h"
#include "app/operator.h"
#include "codec/prompts/prompt_layouts.h"

#include "scripted_operator.h"

namespace kpps::test {

inline Codeplug codeplugOfType(int type, bool showSource = true, int language = 0) {
  Codeplug cp;
  cp.image.setPagerType(type);
  cp.store.set(Setting::pagerType, type);
  cp.store.set(Setting::showSource, showSource ? 1 : 0);
  cp.store.set(Setting::internationalPrompt, language);
  cp.store.set(Setting::packedPrompts, 1);
  return cp;
}

// Sets every prompt the type's layout writes to textOf(number).
inline void setWrittenPrompts(Codeplug& cp, const std::function<std::string(int)>& textOf) {
  const int type = cp.store.get(Setting::pagerType);
  const PromptNumbering numbering = promptLayoutOf(type).numbering;
  const int count = promptNumbersWritten(type, cp.store.get(Setting::showSource) != 0);
  for (int n = 0; n < count; ++n) cp.store.setText(*promptAt(numbering, n), textOf(n));
}

// Gives the written prompts `total` characters in all, from 1 (an empty
// prompt packs as one space) to 20 per prompt.
inline void setTotalCharacters(Codeplug& cp, int total) {
  const int type = cp.store.get(Setting::pagerType);
  const int count = promptNumbersWritten(type, cp.store.get(Setting::showSource) != 0);
  setWrittenPrompts(cp, [&](int n) {
    const int length = std::clamp(total - (count - n - 1), 1, 20);
    total -= length;
    return std::string(std::size_t(length), 'A');
  });
}

}  // namespace kpps::test

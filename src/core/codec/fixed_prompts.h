#pragma once
// The fixed places of byte-for-byte prompts in the older layouts, and the
// type-35 blocks kept beside them. The decoder reads and the encoder writes
// the same places.
#include <cstddef>
#include <span>
#include <vector>

#include "settings/settings_store.h"

namespace kpps {

struct FixedPrompt {
  Setting setting;
  std::size_t length;  // characters
  std::size_t offset;  // absolute image offset
};

// The effective places for a pager type: the layout A list, with the places
// of types 32 and 34 replacing those entries. Pager type 35 has its own.
std::vector<FixedPrompt> fixedPromptPlaces(int pagerType);

// Pager type 35: its two start-up texts (18 characters) and five tables
// kept in the store as hexadecimal text.
std::span<const FixedPrompt> type35PromptPlaces();
struct KeptBlock {
  Setting setting;
  std::size_t offset, length;
};
std::span<const KeptBlock> type35Tables();

}  // namespace kpps

#pragma once
// Which prompt has which number in each prompt layout of the packed stream,
// how many numbers a layout writes and indexes, the size of its prompt area,
// and the pager's built-in prompt texts that "<DEFAULT>" refers to.
#include <optional>

#include "settings/settings_store.h"

namespace kpps {

// The packers: type-32 and standard share one, family-2 and extended have
// their own.
enum class PromptLayout { Type32, Standard, Family2, Extended };

// The prompt numbering within a layout; the extended layout has three.
enum class PromptNumbering { Type32, Standard, Family2, E8, E9, E11 };

// Tables of built-in prompt numbers.
enum class BuiltInTable { None, Type32, Standard, Family2 };

constexpr int kPromptAreaOffset = 0xEC;
constexpr int kMaxPromptAreaSize = 1200;
constexpr int kMaxIndexEntries = 133;  // numbers 0 to 132

struct PromptLayoutInfo {
  PromptLayout layout;
  PromptNumbering numbering;
  int lastIndexEntry;  // the index is built for numbers 0 to this
};

// Layout of a pager type. Types 158 and 159 (family 12) are read, packed
// and measured with the extended layout and the E11 numbering (index to
// 123, 1200-byte area): their image carries the extended prompt area, and
// measuring them with the smaller standard stream would pass prompts that
// the extended stream cannot hold.
PromptLayoutInfo promptLayoutOf(int pagerType);

// Bytes of the prompt area from offset 0xEC; the highest allowed final byte
// index of a stream is one less.
int promptAreaSize(int pagerType, bool firmwareR0102);

// Prompts in a numbering (numbers 0 to count-1), sources included.
int promptCount(PromptNumbering numbering);

// The prompt setting behind a number; nullopt past the numbering's end.
std::optional<Setting> promptAt(PromptNumbering numbering, int number);
// The number of a prompt setting in a numbering; nullopt when it has none.
std::optional<int> promptNumberOf(PromptNumbering numbering, Setting prompt);

// Numbers 0 to the result minus 1 are written for the pager type.
int promptNumbersWritten(int pagerType, bool showSource);

// The table "<DEFAULT>" is packed with, and the one a reference read from a
// stream is shown through. They differ only for the extended types of
// layouts D to G, whose streams are read through the standard table though
// the extended packer never writes references; every other type reads
// through the table it packs with, so that a reference survives a read and
// write unchanged.
BuiltInTable packingTableOf(int pagerType);
BuiltInTable readingTableOf(int pagerType);

// Built-in prompt number for (language, prompt number); nullopt for none.
std::optional<int> builtInPromptNumber(BuiltInTable table, int language, int number);

// Characters a prompt read from the stream keeps.
int promptDisplayLength(int pagerType, int number);

// The text that marks a prompt as the pager's built-in text.
constexpr const char* kDefaultMarker = "<DEFAULT>";

// A prompt setting's default flag: set when the prompt is the pager's
// built-in text. It lives in the number slot of the prompt's text setting.
inline bool promptDefaultFlag(const SettingsStore& store, Setting prompt) { return store.get(prompt) != 0; }
inline void setPromptDefaultFlag(SettingsStore& store, Setting prompt, bool on) { store.set(prompt, on ? 1 : 0); }

}  // namespace kpps

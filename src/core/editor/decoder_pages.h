#pragma once
// The two POCSAG software decoder pages of the engineer tools: their
// controls, what they show each time the window becomes active, what
// Restore Defaults puts into them, and OK, which stores every control at
// once. The pages hold their values only in their controls; nothing reaches
// the store before OK.
#include <map>
#include <optional>
#include <span>
#include <string>

#include "codeplug/codeplug.h"

namespace kpps {

enum class DecoderControlKind {
  List,      // a fixed drop-down list; its value is the item index
  Number,    // a number field of digits only
  ReadBack,  // a read-only field beside a number field: what the image held
};

// Where a control's value comes from when the window becomes active.
enum class DecoderShows {
  Image,    // the block as it stands in the image
  Setting,  // the store's `shows` setting
};

struct DecoderControl {
  const char* name;   // the control's object name
  int page;           // 0 "Pocsag Software Decoder p.1", 1 "Pocsag Software Decoder p.2"
  const char* group;  // the caption of its group
  const char* label;  // its own caption inside the group ("" for none)
  DecoderControlKind kind;
  Setting setting;  // what OK stores it into (ReadBack: what it shows)
  DecoderShows source;
  Setting shows;          // the setting shown when source is Setting
  bool restored;          // Restore Defaults puts a value into it
  int width;              // the most digits a number field takes
  std::span<const char* const> items;  // the items of a list
  // A second setting OK stores the value into: the value to write of an
  // option bit whose control shows and edits the read-back.
  std::optional<Setting> alsoStores = std::nullopt;
};

inline constexpr int kDecoderPageCount = 2;
inline constexpr const char* kDecoderPageCaptions[kDecoderPageCount] = {"Pocsag Software Decoder p.1",
                                                                         "Pocsag Software Decoder p.2"};
inline constexpr const char* kDecoderListHint = "Use drop-down list to select.";
inline constexpr const char* kDecoderNumberHint = "Enter pager code.";
// The widest a number field is: three digits, but five for the 16-bit
// durations, whose values may lie beyond 999 and must not be cut short.
inline constexpr int kDecoderNumberWidth = 3;
inline constexpr int kDecoderDurationWidth = 5;

// Every control of both pages, page by page, group by group.
std::span<const DecoderControl> decoderControls();

// Whether the engineer tools show the decoder pages for a pager type (the
// layouts C and D); other types see only the converter.
bool showsDecoderPages(int pagerType);

// The controls' values by control name: a list's item index or a field's
// text, both as text.
using DecoderPageValues = std::map<std::string, std::string>;

// What the pages show when the window becomes active.
DecoderPageValues decoderPagesOnActivation(const Codeplug& codeplug);

// What Restore Defaults shows: the default set (with the timing computed
// for the store's coding format and band) in every control it restores; the
// others keep `shown`. The store is not changed.
DecoderPageValues decoderPagesRestored(const SettingsStore& store, const DecoderPageValues& shown);

// Why OK cannot store: the first control whose value is refused, and why.
struct DecoderRefusal {
  std::string control;
  std::string message;
};

// OK: checks every control first and stores nothing when one is refused
// (empty, not a number, out of its setting's range, no item of its list).
// Otherwise stores every control and returns nullopt.
std::optional<DecoderRefusal> storeDecoderPages(SettingsStore& store, const DecoderPageValues& values);

}  // namespace kpps

#pragma once
// What every decoding step works on: the codeplug, a bounded reader of its
// image through the offset map, and a few facts about the image's type.
#include <string>
#include <string_view>

#include "codeplug/codeplug.h"
#include "codeplug/field_reader.h"
#include "codeplug/pager_types.h"
#include "common/result_codes.h"

namespace kpps {

struct DecodeContext {
  explicit DecodeContext(Codeplug& codeplug)
      : codeplug(codeplug),
        in(codeplug.image, codeplug.offsets),
        store(codeplug.store),
        type(codeplug.image.pagerType()),
        layout(codeplug.offsets.layout().value_or(Layout::A)) {}

  Codeplug& codeplug;
  FieldReader in;
  SettingsStore& store;
  int type;
  Layout layout;

  bool isType(std::initializer_list<int> types) const {
    for (int t : types)
      if (t == type) return true;
    return false;
  }
  bool inSet(TypeSet set) const { return inTypeSet(type, set); }
  // By the type, as the type sets are, whatever offset map is loaded.
  bool isLayout(Layout l) const { return layoutOf(type) == l; }
  bool layoutBOrC() const { return hasLayoutBOrC(type); }
  bool newerLayout() const { return layout >= Layout::D; }
  bool versionMajor9() const { return store.get(Setting::versionMajor9) != 0; }
};

// "Y"/"N" letters for slots a to d from four bits, slot a the lowest.
std::string yesNoLetters(unsigned fourBits);

// A code text with four consecutive blanks stands for no code.
inline bool isBlankCode(std::string_view text) { return text.find("    ") != std::string_view::npos; }

inline constexpr std::string_view kSevenBlanks = "       ";
inline constexpr std::string_view kBlankCodeFunctions = "TNAA";

// Steps shared by the decoders, each named after what it decodes; the
// decoders call them in their order of decoding.
int passVersionGate(DecodeContext& ctx);  // Result::Ok or -107; records the version findings
void decodeHeader(DecodeContext& ctx);     // rfProgramming, otaPassword, image type
void decodeEndCharAndBattery(DecodeContext& ctx);
void decodeFrequencyTexts(DecodeContext& ctx);
void decodeIdentity(DecodeContext& ctx);          // download password, serial number, ICN
void decodeLanguageSecurityBand(DecodeContext& ctx);
// Flag bytes 0x075 to 0x07d; `afterTimeFlags` runs right after 0x079.
void decodeFlagBytes(DecodeContext& ctx, void (*afterTimeFlags)(DecodeContext&));
void decodeTimesAndAlerts(DecodeContext& ctx);
void decodeCharacterSet(DecodeContext& ctx);
void decodeDisplayValues(DecodeContext& ctx);  // canned message, contrast, low cell, second adjust
void decodeGroupPasswordAndMemory(DecodeContext& ctx);
void decodeKeptValues(DecodeContext& ctx);
void decodeBandSplit(DecodeContext& ctx, bool pair);

// The decoder of layouts D to H; `layoutH` selects the rules of layout H.
int decodeNewerLayouts(Codeplug& codeplug, bool layoutH);

}  // namespace kpps

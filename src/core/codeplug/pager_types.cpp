#include "codeplug/pager_types.h"

#include <algorithm>
#include <array>

namespace kpps {
namespace {

constexpr unsigned P = kProgrammable | kIdentify;
constexpr unsigned I = kIdentify;
constexpr unsigned R = kRateSwitch;
constexpr unsigned K4 = kBlock4096;
constexpr unsigned K2 = kBlock2048;
constexpr unsigned DF = kDualFrequency;
constexpr unsigned X = kExtended;
constexpr unsigned EN = kEnhanced;
constexpr unsigned LG = kLegacy;

// Sorted by type code.
constexpr std::array kTypes = {
    PagerTypeInfo{32, Layout::A, 768, LG, 0},
    PagerTypeInfo{33, Layout::A, 1024, LG, 0},
    PagerTypeInfo{34, Layout::A, 768, LG, 0},
    PagerTypeInfo{35, Layout::A, 768, LG, 0},
    PagerTypeInfo{48, Layout::A, 1024, 0, 0},
    PagerTypeInfo{49, Layout::A, 1024, 0, 0},
    PagerTypeInfo{50, Layout::A, 1024, 0, 0},
    PagerTypeInfo{54, Layout::A, 1024, 0, 0},
    PagerTypeInfo{58, Layout::A, 1024, 0, 0},
    PagerTypeInfo{112, Layout::B, 1024, 0, 0},
    PagerTypeInfo{113, Layout::C, 2048, K2 | X, 0},
    PagerTypeInfo{116, Layout::B, 1024, X, 0},
    PagerTypeInfo{117, Layout::C, 2048, K2 | X, 0},
    PagerTypeInfo{120, Layout::B, 1024, X, 0},
    PagerTypeInfo{145, Layout::D, 2048, P | K2 | X | EN, 149},
    PagerTypeInfo{146, Layout::D, 2048, K2 | X | EN, 0},
    PagerTypeInfo{147, Layout::E, 2048, P | K2 | DF | X | EN, 0},
    PagerTypeInfo{149, Layout::D, 2048, P | K2 | X | EN, 145},
    PagerTypeInfo{150, Layout::D, 2048, K2 | X | EN, 0},
    PagerTypeInfo{151, Layout::E, 2048, P | K2 | DF | X | EN, 0},
    PagerTypeInfo{152, Layout::F, 2048, P | R | K2 | DF | X | EN, 153},
    PagerTypeInfo{153, Layout::F, 2048, P | R | K2 | DF | X | EN, 152},
    PagerTypeInfo{158, Layout::G, 2048, I | K2, 159},
    PagerTypeInfo{159, Layout::G, 2048, I | K2, 158},
    PagerTypeInfo{177, Layout::H, 4096, P | R | K4 | DF | X | EN, 178},
    PagerTypeInfo{178, Layout::H, 4096, P | R | K4 | DF | X | EN, 177},
    PagerTypeInfo{179, Layout::H, 4096, P | R | K4 | DF | X | EN, 180},
    PagerTypeInfo{180, Layout::H, 4096, P | R | K4 | DF | X | EN, 179},
};

static_assert(std::is_sorted(kTypes.begin(), kTypes.end(),
                             [](const auto& a, const auto& b) { return a.type < b.type; }));

}  // namespace

const PagerTypeInfo* pagerTypeInfo(int type) {
  auto it = std::lower_bound(kTypes.begin(), kTypes.end(), type,
                             [](const PagerTypeInfo& info, int t) { return info.type < t; });
  return it != kTypes.end() && it->type == type ? &*it : nullptr;
}

std::optional<Layout> layoutOf(int type) {
  const PagerTypeInfo* info = pagerTypeInfo(type);
  if (!info) return std::nullopt;
  return info->layout;
}

char layoutLetter(Layout layout) { return char('A' + static_cast<int>(layout)); }

std::size_t imageSizeOf(int type) {
  const PagerTypeInfo* info = pagerTypeInfo(type);
  return info ? info->imageSize : 0;
}

bool inTypeSet(int type, TypeSet set) {
  if (set == kLegacy && type == 204) return true;  // legacy model known only from the link
  const PagerTypeInfo* info = pagerTypeInfo(type);
  return info && (info->sets & set) != 0;
}

std::size_t pagerTypeCount() { return kTypes.size(); }
const PagerTypeInfo& pagerTypeAt(std::size_t index) { return kTypes.at(index); }

}  // namespace kpps

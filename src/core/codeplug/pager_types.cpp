/*
 * Holds one constant row per known pager type code, sorted by code, and answers every per-type
 * question by looking a code up in that table. pagerTypeInfo does the lookup as a binary search.
 * layoutOf, imageSizeOf, inTypeSet, hasNewerLayout and hasLayoutBOrC all go through it, so an
 * unknown code yields nullopt, 0 or false rather than an error. pagerTypeCount and pagerTypeAt
 * walk the rows in ascending order.
 */
#include "codeplug/pager_types.h"

#include <algorithm>
#include <array>

namespace kpps {
namespace {

constexpr std::uint64_t P = kProgrammable | kIdentify;
constexpr std::uint64_t I = kIdentify;
constexpr std::uint64_t R = kRateSwitch;
constexpr std::uint64_t K4 = kBlock4096;
constexpr std::uint64_t K2 = kBlock2048;
constexpr std::uint64_t DF = kDualFrequency;
constexpr std::uint64_t X = kExtended;
constexpr std::uint64_t EN = kEnhanced;
constexpr std::uint64_t LG = kLegacy;
constexpr std::uint64_t NM = kNewestModel;
constexpr std::uint64_t KP = kKeepsPortOpen;
constexpr std::uint64_t CV = kConvertible;
constexpr std::uint64_t UP = kUnpartitioned;
constexpr std::uint64_t OL = kOlder;
constexpr std::uint64_t S6 = kSixCodes;
constexpr std::uint64_t DB = kDecoderBlockWithImage;
constexpr std::uint64_t EB = kEncodedForBackup;
constexpr std::uint64_t NB = kNoBackupBeforeProgramming;
constexpr std::uint64_t OP = kOlderProgramming;
constexpr std::uint64_t V9 = kVersion9;
constexpr std::uint64_t TB = kTypeBlockB;
constexpr std::uint64_t CMP = kCompared;
constexpr std::uint64_t SF = kSizedFile;
constexpr std::uint64_t L5 = kFirmwareLineR0805;
constexpr std::uint64_t L12 = kFirmwareLineR0812;
constexpr std::uint64_t VB = kNewVhfBandB;
constexpr std::uint64_t BP = kBuiltInPrompts;
constexpr std::uint64_t PT = kSecondPrintTexts;
constexpr std::uint64_t SM = kSingleFrequencyMenu;
constexpr std::uint64_t AS = kAlwaysSecure;
constexpr std::uint64_t SI = kSecureFromImage;
constexpr std::uint64_t IO = kImageForOlderPager;
constexpr std::uint64_t IN = kImageForNewestPager;
constexpr std::uint64_t TW = kTypeByteWritten;
constexpr std::uint64_t DL = kDecoderLimits;
constexpr std::uint64_t AB = kAutoBacklight;
constexpr std::uint64_t BS = kBacklightStates;
constexpr std::uint64_t AO = kAutoOnOffWithConverter;
constexpr std::uint64_t DX = kDisplayExtras;
constexpr std::uint64_t FD = kFirstModel;
constexpr std::uint64_t KE = kKoreanEdition;
constexpr std::uint64_t RA = kReminderAlerts;

// Sorted by type code.
constexpr std::array kTypes = {
    PagerTypeInfo{32, Layout::A, 768, LG | UP | OL | SF | FD, 0},
    PagerTypeInfo{33, Layout::A, 1024, LG | OL | BP | TW, 0},
    PagerTypeInfo{34, Layout::A, 768, LG | OL | SF, 0},
    PagerTypeInfo{35, Layout::A, 768, LG | OL | SF | KE, 0},
    PagerTypeInfo{48, Layout::A, 1024, CV | OL | EB | SF | BP | TW, 0},
    PagerTypeInfo{49, Layout::A, 1024, CV | OL | EB | SF | BP | TW, 0},
    PagerTypeInfo{50, Layout::A, 1024, OL | EB | SF | BP | TW, 0},
    PagerTypeInfo{54, Layout::A, 1024, OL | EB | TW, 0},
    PagerTypeInfo{58, Layout::A, 1024, OL | EB | TB | SF | BP | TW, 0},
    PagerTypeInfo{112, Layout::B, 1024, OL | S6 | EB | SF | BP | TW, 0},
    PagerTypeInfo{113, Layout::C, 2048, K2 | X | OL | S6 | DB | EB | SF | BP | TW | RA, 0},
    PagerTypeInfo{116, Layout::B, 1024, X | OL | S6 | EB | SF | BP | TW | RA, 0},
    PagerTypeInfo{117, Layout::C, 2048, K2 | X | OL | S6 | DB | EB | TB | SF | BP | TW | RA, 0},
    PagerTypeInfo{120, Layout::B, 1024, X | OL | S6 | EB | TB | SF | BP | TW | RA, 0},
    PagerTypeInfo{145, Layout::D, 2048, P | K2 | X | EN | NB | OP | V9 | CMP | SF | VB | SM | IO | IN | DL | AO | DX | RA, 149},
    PagerTypeInfo{146, Layout::D, 2048, K2 | X | EN | OP | V9 | CMP | SF | VB | IN | AO | DX | RA, 0},
    PagerTypeInfo{147, Layout::E, 2048, P | K2 | DF | X | EN | NB | CMP | SF | PT | IO | DL | AO | DX | RA, 0},
    PagerTypeInfo{149, Layout::D, 2048, P | K2 | X | EN | NB | OP | V9 | TB | CMP | SF | VB | SM | IO | IN | DL | AO | DX | RA, 145},
    PagerTypeInfo{150, Layout::D, 2048, K2 | X | EN | OP | V9 | TB | CMP | SF | VB | AO | DX | RA, 0},
    PagerTypeInfo{151, Layout::E, 2048, P | K2 | DF | X | EN | NB | TB | CMP | SF | PT | IO | IN | DL | AO | DX | RA, 0},
    PagerTypeInfo{152, Layout::F, 2048, P | R | K2 | DF | X | EN | NB | OP | CMP | SF | PT | IO | IN | DL | AB | BS | AO | DX | RA, 153},
    PagerTypeInfo{153, Layout::F, 2048, P | R | K2 | DF | X | EN | OP | TB | CMP | SF | PT | IO | IN | DL | AB | BS | AO | DX | RA, 152},
    PagerTypeInfo{158, Layout::G, 2048, I | K2 | SF | BS | AO, 159},
    PagerTypeInfo{159, Layout::G, 2048, I | K2 | SF | BS | AO, 158},
    PagerTypeInfo{177, Layout::H, 4096, P | R | K4 | DF | X | EN | NM | KP | NB | V9 | CMP | SF | L5 | PT | AS | IO | IN | DL | AB | BS | AO | DX | RA, 178},
    PagerTypeInfo{178, Layout::H, 4096, P | R | K4 | DF | X | EN | NM | KP | NB | V9 | TB | CMP | SF | L5 | PT | IO | IN | DL | AB | BS | AO | DX | RA, 177},
    PagerTypeInfo{179, Layout::H, 4096, P | R | K4 | DF | X | EN | NM | KP | NB | V9 | CMP | SF | L12 | PT | SI | IO | IN | DL | AB | DX | RA, 180},
    PagerTypeInfo{180, Layout::H, 4096, P | R | K4 | DF | X | EN | NM | KP | NB | V9 | TB | CMP | SF | L12 | PT | IO | IN | DL | AB | DX | RA, 179},
};

// The lower_bound lookup needs ascending codes, and this stops the build if a row is inserted out
// of order. A repeated code would still pass, and the lookup would then find the first of the two
// rows.
static_assert(std::is_sorted(kTypes.begin(), kTypes.end(),
                             [](const auto& a, const auto& b) { return a.type < b.type; }));

}  // namespace

// lower_bound returns the first row whose code is not below type, or end for a code above 180.
const PagerTypeInfo* pagerTypeInfo(int type) {
  auto it = std::lower_bound(kTypes.begin(), kTypes.end(), type,
                             [](const PagerTypeInfo& info, int t) { return info.type < t; });
  // Both tests are needed: 148 lands on the row for 149, whose code differs, so nullptr is
  // returned. The pointer addresses the static table and stays valid for the whole run.
  return it != kTypes.end() && it->type == type ? &*it : nullptr;
}

// An empty result lets callers tell an unknown code apart from layout A.
std::optional<Layout> layoutOf(int type) {
  const PagerTypeInfo* info = pagerTypeInfo(type);
  if (!info) return std::nullopt;
  return info->layout;
}

// Depends on the enumerators keeping letter order with no gaps: Layout::D is 3, giving 'D'. A new
// layout must be appended in letter order.
char layoutLetter(Layout layout) { return char('A' + static_cast<int>(layout)); }

// For example, type 33 gives 1024 and type 34 gives 768.
std::size_t imageSizeOf(int type) {
  const PagerTypeInfo* info = pagerTypeInfo(type);
  return info ? info->imageSize : 0;
}

bool inTypeSet(int type, TypeSet set) {
  // Type 204 has no row, so it passes only the legacy test and fails every other set.
  if (set == kLegacy && type == 204) return true;  // legacy model known only from the link
  const PagerTypeInfo* info = pagerTypeInfo(type);
  return info && (info->sets & set) != 0;
}

// Counts every layout from D on, so a layout appended after H would count as newer too.
bool hasNewerLayout(int type) {
  const std::optional<Layout> layout = layoutOf(type);
  return layout && *layout >= Layout::D;
}

// Comparing an empty optional with a Layout is false, so an unknown code yields false without a
// separate check.
bool hasLayoutBOrC(int type) {
  const std::optional<Layout> layout = layoutOf(type);
  return layout == Layout::B || layout == Layout::C;
}

std::size_t pagerTypeCount() { return kTypes.size(); }
// at throws std::out_of_range for an index not below pagerTypeCount().
const PagerTypeInfo& pagerTypeAt(std::size_t index) { return kTypes.at(index); }

}  // namespace kpps

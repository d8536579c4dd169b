#include "editor/pager_groups.h"

#include "codeplug/pager_families.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

// Codes 5 and 6 of the older layouts: the members of family 6.
constexpr int kSixCodeFamily = 6;

}  // namespace

// Each group has the same members as a set the pager type table or the
// families already name, so it asks that set instead of listing codes again.
bool inPagerGroup(int pagerType, PagerGroup group) {
  switch (group) {
    case PagerGroup::SixteenCode: return inTypeSet(pagerType, kEnhanced);
    case PagerGroup::Secure: return layoutOf(pagerType) == Layout::H;
    case PagerGroup::SixCode: return inPagerFamily(pagerType, kSixCodeFamily);
    case PagerGroup::DualFrequency: return inTypeSet(pagerType, kDualFrequency);
    case PagerGroup::ModelCaption: return inTypeSet(pagerType, kProgrammable);
  }
  return false;
}

bool sixteenCodeOrConverter(const SettingsStore& store, const EditorContext& context) {
  return inPagerGroup(store.get(Setting::pagerType), PagerGroup::SixteenCode) ||
         context.converterMode != kConverterOff;
}

int formatVersionMajor(const SettingsStore& store) {
  return (store.get(Setting::codeplugVersion) >> 8) & 0xF;
}

}  // namespace kpps

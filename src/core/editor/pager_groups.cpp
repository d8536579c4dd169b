#include "editor/pager_groups.h"

#include "codeplug/pager_types.h"

namespace kpps {
// Each group has the same members as a set the pager type table already
// names, so it asks that set instead of listing codes again.
bool inPagerGroup(int pagerType, PagerGroup group) {
  switch (group) {
    case PagerGroup::SixteenCode: return inTypeSet(pagerType, kEnhanced);
    case PagerGroup::Secure: return layoutOf(pagerType) == Layout::H;
    case PagerGroup::SixCode: return inTypeSet(pagerType, kSixCodes);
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

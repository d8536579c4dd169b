#include "editor/pager_groups.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kpps {
namespace {

struct GroupMembers {
  PagerGroup group;
  std::initializer_list<int> types;
};

const std::array kGroups = {
    GroupMembers{PagerGroup::SixteenCode, {145, 146, 147, 149, 150, 151, 152, 153, 177, 178, 179, 180}},
    GroupMembers{PagerGroup::Secure, {177, 178, 179, 180}},
    GroupMembers{PagerGroup::SixCode, {112, 113, 116, 117, 120}},
    GroupMembers{PagerGroup::DualFrequency, {147, 151, 152, 153, 177, 178, 179, 180}},
    GroupMembers{PagerGroup::ModelCaption, {145, 147, 149, 151, 152, 153, 177, 178, 179, 180}},
};

}  // namespace

bool inPagerGroup(int pagerType, PagerGroup group) {
  for (const auto& g : kGroups)
    if (g.group == group) return std::ranges::find(g.types, pagerType) != g.types.end();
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

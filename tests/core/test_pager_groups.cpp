// The editor's pager type groups are asked of the shared type sets; a change
// to one of those sets must not move a type into or out of an editor group
// unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/pager_groups.h"

namespace kpps {
namespace {

TEST(PagerGroups, MembersOverEveryTypeCode) {
  struct Case {
    const char* name;
    PagerGroup group;
    std::vector<int> members;
  };
  const Case cases[] = {
      {"sixteen-code", PagerGroup::SixteenCode, {145, 146, 147, 149, 150, 151, 152, 153, 177, 178, 179, 180}},
      {"secure", PagerGroup::Secure, {177, 178, 179, 180}},
      {"six-code", PagerGroup::SixCode, {112, 113, 116, 117, 120}},
      {"dual-frequency", PagerGroup::DualFrequency, {147, 151, 152, 153, 177, 178, 179, 180}},
      {"model caption", PagerGroup::ModelCaption, {145, 147, 149, 151, 152, 153, 177, 178, 179, 180}},
  };
  for (const Case& c : cases)
    for (int type = -1; type <= 256; ++type)
      EXPECT_EQ(inPagerGroup(type, c.group), std::ranges::find(c.members, type) != c.members.end())
          << c.name << " " << type;
}

}  // namespace
}  // namespace kpps

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "codeplug/pager_types.h"

namespace kpps {
namespace {

bool isLayout(int type, Layout layout) { return layoutOf(type) == layout; }

// The numbered pager families of the older program and the name each rule
// now asks instead; every type of the table must answer alike. Families 1,
// 3, 4, 7, 10, 16 and 17 had no members and are gone.
struct FamilyCase {
  int family;
  std::set<int> members;
  std::function<bool(int)> named;
};

const FamilyCase kFamilies[] = {
    {0, {112, 116, 120}, [](int t) { return isLayout(t, Layout::B); }},  // model class "2"
    {2, {112, 113, 116, 117, 120}, hasLayoutBOrC},                       // the middle prompt layout
    {5, {113, 117}, [](int t) { return isLayout(t, Layout::C); }},       // model class "3", 600-byte area
    {6, {112, 113, 116, 117, 120}, [](int t) { return inTypeSet(t, kSixCodes); }},
    {8, {145, 146, 149, 150}, [](int t) { return isLayout(t, Layout::D); }},
    {8, {145, 146, 149, 150}, [](int t) { return inTypeSet(t, kNewVhfBandB); }},
    {9, {147, 151}, [](int t) { return isLayout(t, Layout::E); }},
    {11, {152, 153}, [](int t) { return isLayout(t, Layout::F); }},
    {12, {158, 159}, [](int t) { return isLayout(t, Layout::G); }},
    {13, {177, 178}, [](int t) { return inTypeSet(t, kFirmwareLineR0805); }},
    {20, {179, 180}, [](int t) { return inTypeSet(t, kFirmwareLineR0812); }},
    // The families whose programmed pagers are compared before a write.
    {-1, {145, 146, 147, 149, 150, 151, 152, 153, 177, 178, 179, 180}, [](int t) { return inTypeSet(t, kCompared); }},
    // The types with the reminder duration and default alert lists of the Alert page.
    {-1, {113, 116, 117, 120, 145, 146, 147, 149, 150, 151, 152, 153, 177, 178, 179, 180},
     [](int t) { return inTypeSet(t, kReminderAlerts); }},
};

TEST(PagerTypeSets, NamedSetsAnswerAsTheNumberedFamilies) {
  for (const FamilyCase& f : kFamilies)
    for (std::size_t i = 0; i < pagerTypeCount(); ++i) {
      const int type = pagerTypeAt(i).type;
      EXPECT_EQ(f.named(type), f.members.count(type) == 1) << "family " << f.family << " type " << type;
    }
}

TEST(PagerTypeSets, LayoutHTypesAreInExactlyOneFirmwareLine) {
  for (int type = 177; type <= 180; ++type)
    EXPECT_NE(inTypeSet(type, kFirmwareLineR0805), inTypeSet(type, kFirmwareLineR0812)) << type;
}

TEST(PagerTypeSets, UnknownTypesAreInNoSet) {
  for (int type : {0, 255, 204, 36})
    for (unsigned bit = 0; bit < 39; ++bit) {
      const TypeSet set = TypeSet(1ULL << bit);
      if (type == 204 && set == kLegacy) continue;  // a legacy model known only from the link
      EXPECT_FALSE(inTypeSet(type, set)) << type << " set bit " << bit;
    }
  EXPECT_FALSE(hasLayoutBOrC(255));
  EXPECT_FALSE(hasNewerLayout(255));
}

}  // namespace
}  // namespace kpps

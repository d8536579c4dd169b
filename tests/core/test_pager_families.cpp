/*
 * Checks inPagerFamily against a table of family numbers and their member types, for every type of
 * the pager type table. It then checks that each of types 177 to 180 falls in one of two groups of
 * families but never in both. Last, it checks that out-of-range families and unknown types are
 * members of nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "codeplug/pager_families.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

// The type sets the codec, checks and prompt rules name for each family.
struct FamilyCase {
  int family;
  std::set<int> members;
};

// A family with an empty member set must answer false for every type of the table.
const FamilyCase kFamilies[] = {
    {0, {112, 116, 120}},             // model class "2"
    {2, {112, 113, 116, 117, 120}},   // family-2 prompt layout
    {5, {113, 117}},                  // model class "3", 600-byte prompt area
    {6, {112, 113, 116, 117, 120}},   // codes 5 and 6
    {8, {145, 146, 149, 150}},
    {9, {147, 151}},
    {11, {152, 153}},
    {12, {158, 159}},
    {13, {177, 178}}, {14, {177, 178}}, {15, {177, 178}}, {18, {177, 178}}, {19, {177, 178}},
    {20, {179, 180}}, {21, {179, 180}},
    {1, {}}, {3, {}}, {4, {}}, {7, {}}, {10, {}}, {16, {}}, {17, {}},
};

TEST(PagerFamilies, EveryTypeOfTheTableAgainstEveryFamily) {
  for (const FamilyCase& f : kFamilies)
    for (std::size_t i = 0; i < pagerTypeCount(); ++i) {
      const int type = pagerTypeAt(i).type;
      EXPECT_EQ(inPagerFamily(type, f.family), f.members.count(type) == 1) << "family " << f.family << " type " << type;
    }
}

TEST(PagerFamilies, LayoutHFamiliesCoverAllFourTypesAndSplitByIndexSize) {
  for (int type = 177; type <= 180; ++type) {
    int inShortIndexFamilies = 0, inLongIndexFamilies = 0;
    // Each bool adds 0 or 1, so the two counts say in how many families of each group the type
    // falls.
    for (int f : {13, 14, 15, 18, 19}) inShortIndexFamilies += inPagerFamily(type, f);
    for (int f : {20, 21}) inLongIndexFamilies += inPagerFamily(type, f);
    EXPECT_GT(inShortIndexFamilies + inLongIndexFamilies, 0) << type;
    EXPECT_TRUE(inShortIndexFamilies == 0 || inLongIndexFamilies == 0) << type;
  }
}

TEST(PagerFamilies, OutOfRangeFamiliesAndTypes) {
  // Families -1 and 22 lie outside 0 to 21, the range the table covers, and types 255 and 204
  // answer false even for families that have members.
  EXPECT_FALSE(inPagerFamily(112, -1));
  EXPECT_FALSE(inPagerFamily(112, 22));
  EXPECT_FALSE(inPagerFamily(255, 2));
  EXPECT_FALSE(inPagerFamily(204, 0));
}

}  // namespace
}  // namespace kpps

#include "codeplug/pager_families.h"

#include <array>
#include <initializer_list>

namespace kpps {
namespace {

// Members of each family. Why each family holds what it holds:
//  0  112, 116, 120: the types whose model class character is "2".
//  2  112, 113, 116, 117, 120: the family-2 prompt layout and its 600/510-byte
//     areas; the alert-duration bit of 0x07d and the 0x0b9 tone byte are read
//     for exactly these types.
//  5  113, 117: model class "3", the 600-byte prompt area, layout C.
//  6  112, 113, 116, 117, 120: the types with codes 5 and 6 (layouts B, C);
//     the union of families 0 and 5.
//  8  145, 146, 149, 150: layout D, extended prompt numbering E8, R0801 patches.
//  9  147, 151: layout E, numbering E9, R0802 patches, dual frequency.
// 11  152, 153: layout F, numbering E11, R0803 patches, dual frequency.
// 12  158, 159: layout G.
// 13-15, 18, 19  177, 178: the layout H families of the firmware releases
//     R0805, R0806, R0807, R0810 and R0811, which patch types 177 and 178;
//     their prompt index ends at 125.
// 20, 21  179, 180: the families of R0812 and R0813, which patch types 179 and
//     180; their prompt index ends at 132, so they cannot share a type with
//     13-15, 18 and 19. Together 13-15 and 18-21 cover all of 177 to 180.
//  1, 3, 4, 7, 10, 16, 17: no rule of this program names members for them,
//     so they are empty. Family 4 selects the alternative icon contrast rule;
//     with no members every type uses the general rule.
using Members = std::initializer_list<int>;
const std::array<Members, kPagerFamilyCount> kFamilies = {{
    /* 0 */ {112, 116, 120},
    /* 1 */ {},
    /* 2 */ {112, 113, 116, 117, 120},
    /* 3 */ {},
    /* 4 */ {},
    /* 5 */ {113, 117},
    /* 6 */ {112, 113, 116, 117, 120},
    /* 7 */ {},
    /* 8 */ {145, 146, 149, 150},
    /* 9 */ {147, 151},
    /* 10 */ {},
    /* 11 */ {152, 153},
    /* 12 */ {158, 159},
    /* 13 */ {177, 178},
    /* 14 */ {177, 178},
    /* 15 */ {177, 178},
    /* 16 */ {},
    /* 17 */ {},
    /* 18 */ {177, 178},
    /* 19 */ {177, 178},
    /* 20 */ {179, 180},
    /* 21 */ {179, 180},
}};

}  // namespace

bool inPagerFamily(int type, int family) {
  if (family < 0 || family >= kPagerFamilyCount) return false;
  for (int member : kFamilies[static_cast<std::size_t>(family)])
    if (member == type) return true;
  return false;
}

}  // namespace kpps

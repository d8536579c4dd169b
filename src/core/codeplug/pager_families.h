#pragma once
// The numbered pager families (0 to 21): named groups of pager type codes that
// the codec, the checks and the pages branch on. One table, in
// pager_families.cpp; every rule asks inPagerFamily instead of listing codes.
namespace kpps {

constexpr int kPagerFamilyCount = 22;

// True when the pager type belongs to the family; false for a family outside
// 0 to 21 and for families with no members.
bool inPagerFamily(int type, int family);

}  // namespace kpps

/*
 * Tests for FieldOffsetMap, which loads a pager type's table of field offsets for that type's
 * layout. The tests check that types of one layout give equal maps, that chosen fields sit at
 * fixed offsets per type, and that an unknown type leaves the map unchanged. They also check that
 * every table entry fits inside its layout's image.
 */
#include <gtest/gtest.h>

#include "codeplug/field_offsets.h"

namespace kpps {
namespace {

TEST(FieldOffsetMap, TypesOfOneLayoutLoadTheSameOffsets) {
  FieldOffsetMap m112, m116, m120, m54, m49;
  ASSERT_TRUE(m112.load(112));
  ASSERT_TRUE(m116.load(116));
  ASSERT_TRUE(m120.load(120));
  // The comparison uses FieldOffsetMap's own equality, so whole maps are compared at once.
  EXPECT_EQ(m116, m112);
  EXPECT_EQ(m116, m120);
  ASSERT_TRUE(m54.load(54));
  ASSERT_TRUE(m49.load(49));
  EXPECT_EQ(m54, m49);
  EXPECT_EQ(m54.layout(), Layout::A);
}

TEST(FieldOffsetMap, PlacesFieldsByLayout) {
  struct Case { int type; Field field; std::size_t offset; };
  // The same field can move between layouts: oldCodeBlock is at 0x300 for type 49 but 0x700 for
  // 113, while timeFlags079 stays at 0x079 for both 58 and 177.
  const Case cases[] = {
      {49, Field::oldCodeBlock, 0x300},   {113, Field::oldCodeBlock, 0x700},
      {116, Field::synthN, 0x319},        {113, Field::synthN, 0x719},
      {150, Field::synthControl, 0x71f},  {177, Field::synthControl, 0xf1f},
      {145, Field::codeSlots, 0x754},     {113, Field::codeSlots, 0x784},
      {177, Field::codeSlots, 0xf54},     {151, Field::sourceTable, 0x696},
      {180, Field::sourceTable, 0xe16},   {178, Field::keySelectors, 0xbc6},
      {49, Field::keptByteTail, 0x2ff},   {159, Field::keptByteTail, 0x7c9},
      {179, Field::keptByteTail, 0xfc9},  {58, Field::timeFlags079, 0x079},
      {177, Field::timeFlags079, 0x079},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A fresh map for each case matters, because a load keeps the offsets of fields its layout
    // lacks.
    FieldOffsetMap map;
    ASSERT_TRUE(map.load(c.type));
    // has() is checked as well as offset(), since a stale offset can remain after a load.
    EXPECT_TRUE(map.has(c.field));
    EXPECT_EQ(map.offset(c.field), c.offset);
  }
}

TEST(FieldOffsetMap, UnknownTypeLeavesTheMapAndAbsentFieldsKeepTheirOffset) {
  FieldOffsetMap map;
  ASSERT_TRUE(map.load(177));
  const FieldOffsetMap before = map;
  EXPECT_FALSE(map.load(100));
  EXPECT_FALSE(map.load(kNoPagerType));
  EXPECT_EQ(map, before);

  // Layout A has no key selectors: the offset of the previous load stays.
  ASSERT_TRUE(map.load(49));
  EXPECT_FALSE(map.has(Field::keySelectors));
  // The 0xbc6 is what the earlier load of 177 left in place.
  EXPECT_EQ(map.offset(Field::keySelectors), 0xbc6u);
  EXPECT_FALSE(map.has(Field::decoderParameters));
  ASSERT_TRUE(map.load(158));  // layout G carries no decoder parameter block
  EXPECT_FALSE(map.has(Field::decoderParameters));
}

TEST(FieldOffsetMap, EveryFieldLiesInsideTheImageOfItsLayout) {
  for (Layout layout : {Layout::A, Layout::B, Layout::C, Layout::D, Layout::E, Layout::F, Layout::G, Layout::H}) {
    // Layout H images are 4096 bytes, A and B are 1024, the rest 2048; the `<= Layout::B` test
    // relies on the enum order.
    const std::size_t size = layout == Layout::H ? 4096 : layout <= Layout::B ? 1024 : 2048;
    // A layout's table holds no more entries than firmwareMapEntryCount allows.
    EXPECT_LE(fieldTableOf(layout).size(), firmwareMapEntryCount(layout));
    for (const FieldOffset& entry : fieldTableOf(layout)) EXPECT_LT(entry.offset, size) << layoutLetter(layout);
  }
}

}  // namespace
}  // namespace kpps

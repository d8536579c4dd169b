/*
 * Checks the fixed tables of the codeplug model: which layout letter and image size each pager
 * type has, which protocol sets a type belongs to, how two version bytes become version text, that
 * image access is bounds-checked, and how settings are found by name and clipped to their width.
 * Each test calls free functions or a fresh object, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "codeplug/codeplug_image.h"
#include "codeplug/pager_types.h"
#include "settings/settings_store.h"

namespace kpps {
namespace {

TEST(PagerTypes, LayoutAndImageSize) {
  struct Case { int type; char layout; std::size_t size; };
  // Types of the same layout can differ in size: type 32 is 768 bytes and type 54 is 1024, both
  // layout A.
  const Case cases[] = {{32, 'A', 768},  {54, 'A', 1024}, {116, 'B', 1024}, {113, 'C', 2048},
                        {150, 'D', 2048}, {151, 'E', 2048}, {153, 'F', 2048}, {159, 'G', 2048},
                        {177, 'H', 4096}, {180, 'H', 4096}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(layoutOf(c.type).has_value());
    EXPECT_EQ(layoutLetter(*layoutOf(c.type)), c.layout);
    EXPECT_EQ(imageSizeOf(c.type), c.size);
  }
  EXPECT_FALSE(layoutOf(100).has_value());
  // Type 100 has no layout, and the no-type value has an image size of 0.
  EXPECT_EQ(imageSizeOf(kNoPagerType), 0u);
}

TEST(PagerTypes, ProtocolTypeSets) {
  for (int t : {145, 147, 149, 151, 152, 153, 177, 178, 179, 180}) EXPECT_TRUE(inTypeSet(t, kProgrammable)) << t;
  for (int t : {146, 150, 158, 159, 113}) EXPECT_FALSE(inTypeSet(t, kProgrammable)) << t;
  EXPECT_TRUE(inTypeSet(158, kIdentify));
  for (int t : {152, 153, 177, 180}) EXPECT_TRUE(inTypeSet(t, kRateSwitch)) << t;
  EXPECT_FALSE(inTypeSet(151, kRateSwitch));
  EXPECT_TRUE(inTypeSet(204, kLegacy));
}

TEST(CodeplugVersion, Text) {
  // The first byte picks the letter (0x18 R, 0x28 B); moving the second byte from 0xC0 to 0xCA
  // changes the last two digits from 00 to 10.
  EXPECT_EQ(CodeplugVersion::fromBytes(0x18, 0xC0).text(), "R081200");
  EXPECT_EQ(CodeplugVersion::fromBytes(0x28, 0xC0).text(), "B081200");
  EXPECT_EQ(CodeplugVersion::fromBytes(0x18, 0xCA).text(), "R081210");
}

TEST(CodeplugImage, BoundsAreChecked) {
  CodeplugImage image;
  // A span of 6 from 4090 ends exactly at 4096, while a span of 7 runs past it and throws, so a
  // default image holds 4096 bytes.
  EXPECT_THROW(image.span(4090, 7), std::out_of_range);
  EXPECT_NO_THROW(image.span(4090, 6));
  image.at(0) = 0x7F;
  // Bit 7 is the top bit, so 0x7F becomes 0xFF.
  image.setBit(0, 7, true);
  EXPECT_EQ(image.at(0), 0xFF);
}

TEST(SettingsStore, NamesKindsAndWidths) {
  ASSERT_TRUE(findSetting("code01").has_value());
  // nthSetting counts from the given setting, starting at 0: two steps from code01 is code03.
  EXPECT_EQ(*findSetting("code03"), nthSetting(Setting::code01, 2));
  EXPECT_EQ(settingInfo(Setting::alertPattern16_4).name, "alertPattern16_4");
  EXPECT_EQ(settingInfo(Setting::source64Prompt).name, "source64Prompt");
  EXPECT_EQ(settingInfo(Setting::Decryptkey16D).name, "Decryptkey16D");
  EXPECT_FALSE(findSetting("nonsense").has_value());

  SettingsStore store;
  store.setText(Setting::code01, "123456789");
  // code01 keeps only its first seven characters.
  EXPECT_EQ(store.text(Setting::code01), "1234567");
  store.set(Setting::codingFormat, 2);
  EXPECT_EQ(store.get(Setting::codingFormat), 2);
}

}  // namespace
}  // namespace kpps

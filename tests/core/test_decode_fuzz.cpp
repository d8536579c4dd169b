// Random images of every pager type through decodeImage: no bit pattern may
// make a decoder fail, read outside the image of its type, or leave a list
// index outside its table.
#include <gtest/gtest.h>

#include <random>

#include "codec/codec.h"
#include "codeplug/pager_types.h"

namespace kpps {
namespace {

TEST(DecodeFuzz, RandomImagesOfEveryPagerType) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::size_t t = 0; t < pagerTypeCount(); ++t) {
    const int type = pagerTypeAt(t).type;
    for (int round = 0; round < 40; ++round) {
      Codeplug codeplug;
      codeplug.image.setPagerType(type);
      for (std::size_t i = 0; i < kImageCapacity; ++i) codeplug.image.at(i) = Byte(byte(random));
      // Half the images carry a version this program decodes.
      if (round % 2 == 0) {
        codeplug.image.at(0x096) = 0x18;
        codeplug.image.at(0x097) = Byte(byte(random) % 0xC1);
      }
      const int result = decodeImage(codeplug);
      ASSERT_TRUE(result == 0 || result == -107) << type;
      if (result != 0) continue;
      const SettingsStore& s = codeplug.store;
      EXPECT_LE(s.get(Setting::alertPattern16_4), 15);
      EXPECT_LE(s.get(Setting::alertMode01_1), 5);
      EXPECT_LE(s.get(Setting::readTimeout), 3);
      EXPECT_LE(s.get(Setting::fastScrollTime), 8);
      EXPECT_LE(s.get(Setting::secondAdjustValue), 16);
      EXPECT_LE(s.get(Setting::internationalCharSet), 10);
      EXPECT_LE(s.get(Setting::freqBand), 15);
      EXPECT_LE(s.get(Setting::codeType16), 2);
    }
  }
}

TEST(DecodeFuzz, BytesPastTheImageSizeAreNeverRead) {
  // Two images of each type that differ only past the type's image size
  // decode to the same settings.
  for (std::size_t t = 0; t < pagerTypeCount(); ++t) {
    const PagerTypeInfo& info = pagerTypeAt(t);
    Codeplug a, b;
    for (Codeplug* c : {&a, &b}) {
      c->image.setPagerType(info.type);
      c->image.at(0x096) = 0x18;
      c->image.at(0x097) = 0xC0;
    }
    for (std::size_t i = info.imageSize; i < kImageCapacity; ++i) b.image.at(i) = Byte(i * 7 + 1);
    ASSERT_EQ(decodeImage(a), Result::Ok);
    ASSERT_EQ(decodeImage(b), Result::Ok);
    EXPECT_EQ(a.store, b.store) << info.type;
  }
}

}  // namespace
}  // namespace kpps

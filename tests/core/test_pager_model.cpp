// The virtual pager's own rules, where the link tests do not reach them.
#include <gtest/gtest.h>

#include "link/exchange.h"
#include "link/pager_password.h"
#include "pager_model.h"

namespace kpps {
namespace {

using sim::PagerConfig;
using sim::PagerModel;

// Keeps only the byte value of each output, so that an answer can be compared as a plain byte
// sequence.
std::vector<Byte> values(const std::vector<sim::PagerOutput>& out) {
  std::vector<Byte> v;
  for (const auto& o : out) v.push_back(o.value);
  return v;
}

// After 0xA8 the pager echoes it, answers its type 152 and listens at 57600. A tick at 1000 ms
// keeps that rate, while one at 1600 ms drops it back to 4800. There 0xAA is echoed and answered
// with the type again.
TEST(PagerModel, ReturnsTo4800AfterSilenceInAnExchange) {
  PagerModel pager(PagerConfig{});
  EXPECT_EQ(values(pager.receive(0xA8, Millis{0})), (std::vector<Byte>{0xA8, 152}));
  EXPECT_EQ(pager.bitRate(), 57600u);
  pager.tick(Millis{1000});
  EXPECT_EQ(pager.bitRate(), 57600u);
  pager.tick(Millis{1600});
  EXPECT_EQ(pager.bitRate(), 4800u);
  EXPECT_EQ(values(pager.receive(0xAA, Millis{1700})), (std::vector<Byte>{0xAA, 152}));
}

TEST(PagerModel, GeneratedImageAddsUpTo0xFFAndStoredBlocksAreKeptThatWay) {
  PagerConfig config;
  config.pagerType = 177;
  PagerModel pager(config);
  EXPECT_EQ(pager.image().size(), 4096u);
  EXPECT_TRUE(blockChecksumOk(pager.image()));
  EXPECT_EQ(pager.image()[1], 177);

  // Program a block of zeros: 0xAA, frame 18 0F 04 00 00 00 10 00, block, checksum.
  Millis t{0};
  pager.receive(0xAA, t);
  for (Byte b : {0x18, 0x0F, 0x04, 0x00, 0x00, 0x00, 0x10, 0x00}) pager.receive(b, t);
  for (int i = 0; i < 4096; ++i) pager.receive(0x00, t);
  // The last byte is the checksum, which the pager answers with 0x06 twice. It then counts one
  // programming, and its image still passes the block checksum with byte 0 now zero.
  EXPECT_EQ(values(pager.receive(0x00, t)), (std::vector<Byte>{0x06, 0x06}));
  EXPECT_EQ(pager.record().programs, 1);
  EXPECT_TRUE(blockChecksumOk(pager.image()));
  EXPECT_EQ(pager.image()[0], 0x00);
}

TEST(PagerModel, UsedUpAttemptsRefuseEvenTheRightPassword) {
  PagerConfig config;
  config.password = "RIGHT";
  config.passwordAttempts = 0;
  PagerModel pager(config);
  Millis t{0};
  pager.receive(0xAA, t);
  std::vector<sim::PagerOutput> out;
  // After this frame the pager answers 'Y' to ask for the password. With no attempts left, the
  // right password's last byte is echoed and then answered with 0xA0.
  for (Byte b : {0x46, 0x01, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00}) out = pager.receive(b, t);
  EXPECT_EQ(out.back().value, 'Y');
  const auto bytes = pagerPasswordBytes("RIGHT");
  for (Byte b : bytes) out = pager.receive(b, t);
  EXPECT_EQ(values(out), (std::vector<Byte>{bytes.back(), 0xA0}));
}

}  // namespace
}  // namespace kpps

#pragma once
// The pager type codes, their codeplug layouts and image sizes, and the type
// sets the link and the checks test against. One table of data; every rule
// that depends on the pager type asks it instead of listing codes again.
#include <cstddef>
#include <optional>

namespace kpps {

// Codeplug layouts A to H.
enum class Layout { A, B, C, D, E, F, G, H };

constexpr int kNoPagerType = 255;  // pagerType when no codeplug is present

// Membership of a pager type in the sets the link protocol and checks use.
enum TypeSet : unsigned {
  kProgrammable = 1U << 0,   // read and programmed by the newer conversation
  kIdentify = 1U << 1,       // accepted by the identify conversation
  kRateSwitch = 1U << 2,     // switch to the configured bit rate after the handshake
  kBlock4096 = 1U << 3,      // codeplug block of 4096 bytes
  kBlock2048 = 1U << 4,      // codeplug block of 2048 bytes
  kDualFrequency = 1U << 5,  // a second frequency is encoded
  kExtended = 1U << 6,       // extended checks
  kEnhanced = 1U << 7,       // enhanced service screen and checks
  kLegacy = 1U << 8,         // 768-byte legacy image (types 32-35, 204)
};

struct PagerTypeInfo {
  int type;
  Layout layout;
  std::size_t imageSize;  // meaningful bytes of the codeplug image
  unsigned sets;          // TypeSet bits
  int pairedType;         // model variant with identical protocol, 0 if none
};

// The entry for a pager type code, or nullptr for a code outside every layout.
const PagerTypeInfo* pagerTypeInfo(int type);

std::optional<Layout> layoutOf(int type);
char layoutLetter(Layout layout);

// Meaningful image bytes for the type; 0 for an unknown type.
std::size_t imageSizeOf(int type);

bool inTypeSet(int type, TypeSet set);

// Every pager type code of the table, in ascending order.
std::size_t pagerTypeCount();
const PagerTypeInfo& pagerTypeAt(std::size_t index);

}  // namespace kpps

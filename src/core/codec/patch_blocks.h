#pragma once
// The fixed byte blocks written into the image for pager firmware revisions
// that need them: code blocks, vector runs and the 50-byte type blocks.
#include <array>
#include <span>

#include "common/bytes.h"

namespace kpps {

enum class PatchBlock { V22a, V22b, B18a, B18b, B23, B63, B73, B11, B31, B46, B70 };

std::span<const Byte> patchBlock(PatchBlock block);

// The 50-byte type block of a pager type: the type code and the body of its
// model line. Types outside both lines get body A.
std::array<Byte, 50> typeBlock(int pagerType);

// A patch vector: 0xFC, the 16-bit little-endian pager address (image offset
// + 0x400) of a block written elsewhere in the image, and 0x00.
std::array<Byte, 4> patchVector(std::size_t imageOffset);

inline constexpr Byte kEmptyVectorByte = 0xF3;  // patch vector table where empty
inline constexpr Byte kEmptyPatchByte = 0xFF;   // firmware patch block where empty

}  // namespace kpps

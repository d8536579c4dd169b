#pragma once
// The defaults that run inside encoding: the smaller set a type-32 codeplug
// takes before it is encoded for another pager type, and the kept image
// bytes that the factory defaults restore as well.
#include "codeplug/codeplug.h"

namespace kpps {

// Synthesiser defaults of both receivers; a converted type-32 codeplug
// takes the 12.8 MHz reference for its main receiver.
inline constexpr int kDefaultSynthReferenceHz = 20950000;
inline constexpr int kConversionSynthReferenceHz = 12800000;
inline constexpr int kDefaultSynthMultiplier = 2;
inline constexpr int kDefaultSynthIfOffsetHz = 21400000;
inline constexpr int kDefaultSynthChannelStepHz = 12500;

// The smaller default set that runs before a type-32 codeplug is encoded for
// another pager type: the fields the type-32 layout lacks.
void loadConversionDefaults(Codeplug& codeplug, int targetType);

// Kept image bytes and fields, restored by both default sets.
void applyKeptDefaults(SettingsStore& store);

// Memory size code of the personal code for the pager's memory size.
int personalMemoryCodeFor(const SettingsStore& store);

}  // namespace kpps

#pragma once
// The field offset map: where each named field of the codeplug lies in the
// image of the current pager type. Decoders and encoders address fields
// only through it, so one table per layout fixes every place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "codeplug/pager_types.h"

namespace kpps {

enum class Field : std::uint16_t {
#define KPPS_FIELD(name, a, b, c, d, e, f, g, h) name,
#include "codeplug/field_offsets.def"
#undef KPPS_FIELD
};

constexpr std::size_t kFieldCount = 0
#define KPPS_FIELD(name, a, b, c, d, e, f, g, h) +1
#include "codeplug/field_offsets.def"
#undef KPPS_FIELD
    ;

struct FieldOffset {
  Field field;
  std::uint16_t offset;
};

// The constant table of one layout: its fields in a fixed order.
std::span<const FieldOffset> fieldTableOf(Layout layout);

// Entries of the pager firmware's own offset map for the layout (170 for A
// and B, 229 C, 271 D, 273 E, 284 F and G, 384 H). The tables above hold
// the named fields this program reads and writes, a subset of those.
std::size_t firmwareMapEntryCount(Layout layout);

class FieldOffsetMap {
 public:
  // Copies the table of the type's layout into the named offsets and returns
  // true; a type outside every layout leaves the map unchanged (false).
  // Fields the layout does not have keep the offset of the previous load.
  bool load(int pagerType);

  std::optional<Layout> layout() const { return layout_; }

  // Image offset of the field (as last loaded) plus k.
  std::size_t offset(Field field, std::size_t k = 0) const {
    return std::size_t(offsets_[std::size_t(field)]) + k;
  }

  // The loaded layout has the field.
  bool has(Field field) const { return present_[std::size_t(field)]; }

  friend bool operator==(const FieldOffsetMap&, const FieldOffsetMap&) = default;

 private:
  std::array<std::uint16_t, kFieldCount> offsets_{};
  std::array<bool, kFieldCount> present_{};
  std::optional<Layout> layout_;
};

}  // namespace kpps

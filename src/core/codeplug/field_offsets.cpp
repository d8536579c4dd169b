/*
 * Builds one constant offset table per layout at compile time from the field definition list. Each
 * table holds only the fields its layout has, in list order. fieldTableOf hands the tables out,
 * and FieldOffsetMap::load copies one of them into its slots, which are indexed by field.
 */
#include "codeplug/field_offsets.h"

namespace kpps {
namespace {

struct Row {
  Field field;
  int offsets[8];  // layouts A to H; -1 where absent
};

constexpr Row kRows[] = {
#define KPPS_FIELD(name, a, b, c, d, e, f, g, h) {Field::name, {a, b, c, d, e, f, g, h}},
#include "codeplug/field_offsets.def"
#undef KPPS_FIELD
};

// Sizes a layout's table by counting the rows whose offset for that layout is not negative.
constexpr std::size_t countOf(int layout) {
  std::size_t n = 0;
  for (const Row& row : kRows) n += row.offsets[layout] >= 0;
  return n;
}

template <int L>
constexpr auto buildTable() {
  std::array<FieldOffset, countOf(L)> table{};
  std::size_t i = 0;
  // The fill loop must skip exactly the rows countOf skipped, or the index would run past the
  // array.
  for (const Row& row : kRows)
    if (row.offsets[L] >= 0) table[i++] = {row.field, std::uint16_t(row.offsets[L])};
  return table;
}

// One constant table per layout.
constexpr auto kLayoutA = buildTable<0>();
constexpr auto kLayoutB = buildTable<1>();
constexpr auto kLayoutC = buildTable<2>();
constexpr auto kLayoutD = buildTable<3>();
constexpr auto kLayoutE = buildTable<4>();
constexpr auto kLayoutF = buildTable<5>();
constexpr auto kLayoutG = buildTable<6>();
constexpr auto kLayoutH = buildTable<7>();

}  // namespace

std::span<const FieldOffset> fieldTableOf(Layout layout) {
  switch (layout) {
    case Layout::A: return kLayoutA;
    case Layout::B: return kLayoutB;
    case Layout::C: return kLayoutC;
    case Layout::D: return kLayoutD;
    case Layout::E: return kLayoutE;
    case Layout::F: return kLayoutF;
    case Layout::G: return kLayoutG;
    case Layout::H: return kLayoutH;
  }
  // Reached only for a value outside the enumerators: an empty span, so no field is present.
  return {};
}

std::size_t firmwareMapEntryCount(Layout layout) {
  // Entries follow the layouts A to H in order, indexed by the layout's enum value.
  constexpr std::size_t kCounts[] = {170, 170, 229, 271, 273, 284, 284, 384};
  return kCounts[static_cast<int>(layout)];
}

bool FieldOffsetMap::load(int pagerType) {
  const std::optional<Layout> layout = layoutOf(pagerType);
  if (!layout) return false;
  // Clears presence but not offsets, so a field absent from the new layout keeps its old offset
  // while has() reports it missing.
  present_.fill(false);
  for (const FieldOffset& entry : fieldTableOf(*layout)) {
    offsets_[std::size_t(entry.field)] = entry.offset;
    present_[std::size_t(entry.field)] = true;
  }
  layout_ = layout;
  return true;
}

}  // namespace kpps

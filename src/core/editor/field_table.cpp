/*
 * Builds the FieldId table at compile time, one FieldInfo for each KPPS_FIELD entry of
 * field_table.def, and looks fields up by number, by control name and by setting. The
 * static_assert keeps the table sorted by id, which the binary search in fieldInfo needs.
 * settingOfField chains that search with findSetting.
 */
#include "editor/field_table.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kpps {
namespace {

constexpr std::array kFields = {
#define KPPS_FIELD(id, control, page, cls, setting) \
  FieldInfo{id, #control, page, ControlClass::cls, #setting},
#include "editor/field_table.def"
#undef KPPS_FIELD
};

static_assert(std::is_sorted(kFields.begin(), kFields.end(),
                             [](const FieldInfo& a, const FieldInfo& b) { return a.id < b.id; }));

}  // namespace

std::span<const FieldInfo> allFields() { return kFields; }

const FieldInfo* fieldInfo(int id) {
  auto it = std::lower_bound(kFields.begin(), kFields.end(), id,
                             [](const FieldInfo& f, int n) { return f.id < n; });
  return it != kFields.end() && it->id == id ? &*it : nullptr;
}

int fieldIdOf(std::string_view control) {
  // The name index is built once, on the first call, and kept for the life of the program; if a
  // name appeared twice, emplace would keep its first id.
  static const auto* index = [] {
    auto* map = new std::unordered_map<std::string_view, int>;
    for (const auto& f : kFields) map->emplace(f.control, f.id);
    return map;
  }();
  auto it = index->find(control);
  return it == index->end() ? 0 : it->second;
}

std::optional<Setting> settingOfField(int id) {
  const FieldInfo* f = fieldInfo(id);
  return f ? findSetting(f->setting) : std::nullopt;
}

}  // namespace kpps

/*
 * Maps a help context to a manual section. The home, setup and service contexts are checked first;
 * any other number is looked up in the field table and gets the section of its page. An unknown
 * number, or a page outside the table, gives an empty view.
 */
#include "editor/help_sections.h"

#include <array>

#include "editor/field_table.h"
#include "editor/page_indexes.h"

namespace kpps {

namespace {

// Section of each editor page, by page index.
constexpr std::array<std::string_view, kPageCount> kPageSections = {
    "general", "code",     "code",     "code",          "code", "prompt", "prompt",    "source",
    "source",  "alert",    "password", "features", "more-features", "home", "encryption",
};

}  // namespace

std::string_view helpSection(int context) {
  if (context == kHelpContextHome) return "home";
  if (context == kHelpContextSetup) return "setup";
  if (context >= kHelpContextServiceFirst && context <= kHelpContextServiceLast) return "service";
  const FieldInfo* field = fieldInfo(context);
  if (field && field->page >= 0 && field->page < kPageCount) return kPageSections[std::size_t(field->page)];
  return {};
}

}  // namespace kpps

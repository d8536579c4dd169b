// F1 opens the manual at the section of the page or dialog it was pressed in.
#include <gtest/gtest.h>

#include "editor/field_table.h"
#include "editor/help_sections.h"

namespace kpps {
namespace {

TEST(HelpSections, EachContextOpensItsSection) {
  const struct {
    int context;
    std::string_view section;
  } cases[] = {
      {kHelpContextHome, "home"},
      {kHelpContextSetup, "setup"},
      {997, "service"},
      {fieldIdOf("ed_ICN"), "general"},
      {fieldIdOf("ed_code01"), "code"},
      {5, ""},     // an unassigned field number
      {9999, ""},  // no field: the manual's start
  };
  for (const auto& c : cases) EXPECT_EQ(helpSection(c.context), c.section) << c.context;
}

TEST(HelpSections, EveryFieldHasASection) {
  for (const FieldInfo& field : allFields()) EXPECT_FALSE(helpSection(field.id).empty()) << field.control;
}

}  // namespace
}  // namespace kpps

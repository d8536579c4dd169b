/*
 * Checks the field table: every id from kFirstFieldId to kLastFieldId has an entry except the
 * listed gaps and 529 to 544, and allFields holds exactly the assigned ids. Lookups by id and by
 * control name must agree, and the alert list ids follow a formula per code and source. A second
 * test requires every field, apart from two derived ones, to map to a store setting.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor/field_table.h"

namespace kpps {
namespace {

TEST(EditorFieldTable, NumbersGapsAndFormulas) {
  const std::set<int> gaps = {5, 162, 409, 410, 417, 470, 477, 481, 482, 493, 596};
  int assigned = 0;
  for (int id = kFirstFieldId; id <= kLastFieldId; ++id) {
    // Ids 529 to 544 form one gap, so the 01B decrypt key fields start at 545.
    const bool gap = gaps.contains(id) || (id >= 529 && id <= 544);
    EXPECT_EQ(fieldInfo(id) == nullptr, gap) << id;
    assigned += gap ? 0 : 1;
  }
  EXPECT_EQ(static_cast<int>(allFields().size()), assigned);
  EXPECT_EQ(fieldInfo(0), nullptr);
  // Both ids lie just outside the numbered range, so they have no entry.
  EXPECT_EQ(fieldInfo(629), nullptr);

  struct Case {
    int id;
    const char* control;
    int page;
  };
  for (const Case& c : {Case{1, "ed_serialNumber", 0}, Case{7, "ed_code01", 1}, Case{11, "ed_history01", 1},
                        Case{27, "ed_code05", 2}, Case{173, "ed_code07", 2}, Case{182, "ed_code16", 4},
                        Case{213, "ed_history05", 2}, Case{216, "ed_history08", 2}, Case{488, "ed_setToOffDutyPrompt", 6},
                        Case{513, "ed_Decryptkey01A", 1}, Case{545, "ed_Decryptkey01B", 1},
                        Case{592, "ed_Decryptkey16D", 4}, Case{602, "ck_Long_Alert_Capcode1", 1},
                        Case{628, "cb_SupportSecure", 0}}) {
    ASSERT_NE(fieldInfo(c.id), nullptr) << c.id;
    EXPECT_EQ(fieldInfo(c.id)->control, c.control);
    EXPECT_EQ(fieldInfo(c.id)->page, c.page) << c.id;
    EXPECT_EQ(fieldIdOf(c.control), c.id);
  }
  for (int code = 1; code <= 16; ++code)
    for (int source = 1; source <= 4; ++source) {
      const std::string suffix = (code < 10 ? "0" : "") + std::to_string(code) + "_" + std::to_string(source);
      // For example, code 2, source 3 gives mode id 281 + 4 + 2 = 287 and pattern id 345 + 4 + 2 =
      // 351.
      EXPECT_EQ(fieldIdOf("cb_alertMode" + suffix), 281 + 4 * (code - 1) + (source - 1));
      EXPECT_EQ(fieldIdOf("cb_alertPattern" + suffix), 345 + 4 * (code - 1) + (source - 1));
    }
  EXPECT_EQ(fieldInfo(8)->controlClass, ControlClass::MaskEdit);
  EXPECT_EQ(fieldInfo(10)->controlClass, ControlClass::ComboBox);
  // A name that is not in the table yields 0 rather than an id.
  EXPECT_EQ(fieldIdOf("ed_Code1_tmp"), 0);
}

TEST(EditorFieldTable, EveryFieldShowsASettingOfTheStore) {
  // The long alert spin edits show minutes and seconds of one stored period.
  const std::set<std::string_view> derived = {"Long_Alert_Period_m", "Long_Alert_Period_s"};
  for (const FieldInfo& f : allFields()) {
    if (derived.contains(f.setting)) continue;
    // The setting name is printed next to the id so a failing field is easy to spot.
    EXPECT_TRUE(settingOfField(f.id).has_value()) << f.id << " " << f.setting;
  }
}

}  // namespace
}  // namespace kpps

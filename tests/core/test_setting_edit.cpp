// Settings by name and text: the assignments of kpps edit and the
// differences of kpps diff.
#include <gtest/gtest.h>

#include "editor/setting_edit.h"

namespace kpps {
namespace {

TEST(SettingAssignment, StoresValuesAsTheEditorDoes) {
  struct Case {
    const char* name;
    const char* value;
    int result;
    const char* stored;  // text, or the number as text
  } cases[] = {
      {"code01", "1234", Result::Ok, "0001234"},
      {"code16", " 2097151 ", Result::Ok, "2097151"},
      {"code02", "", Result::Ok, "       "},
      {"code03", "NONE", Result::Ok, "       "},
      {"extraCode20", "8", Result::Ok, "0000008"},
      {"TimeUpdateCapcode", "99", Result::Ok, "0000099"},
      {"code04", "7", Result::InvalidCode, ""},
      {"code04", "2097152", Result::InvalidCode, ""},
      {"code04", "12a", Result::InvalidCode, ""},
      {"codingFormat", "2", Result::Ok, "2"},
      {"codingFormat", "two", kNotANumber, "0"},
      {"maildropMemory", "1", kRefusedValue, "0"},  // follows memorySizeKB
      {"Long_Alert_Capcode03", "1", Result::Ok, "1"},
      {"Long_Alert_Capcode03", "2", kNotANumber, "0"},
      {"Long_Alert_Period", "640", Result::Ok, "640"},
      {"ICN", "ABCDEFGHIJ", Result::Ok, "ABCDEFGHIJ"},
      {"ICN", "ABCDEFGHIJKLMNOP", kRefusedValue, ""},  // longer than the field
      {"function01", "TNAH", Result::Ok, "TNAH"},
      {"function01", "TNAHX", kRefusedValue, ""},
      {"noSuchSetting", "1", kUnknownSetting, ""},
  };
  for (const Case& c : cases) {
    Codeplug codeplug;
    EXPECT_EQ(applySettingAssignment(codeplug, c.name, c.value), c.result) << c.name << "=" << c.value;
    if (const auto s = findSetting(c.name)) {
      EXPECT_EQ(settingValueText(codeplug.store, *s), c.stored) << c.name;
    }
  }
}

TEST(SettingDiff, ListsEachDifferingSettingOnce) {
  SettingsStore a, b;
  EXPECT_TRUE(diffSettings(a, b).empty());
  b.setText(Setting::code05, "0000100");
  b.set(Setting::freqBand, 4);
  a.set(Setting::nwBand, 1);
  const std::vector<SettingDifference> d = diffSettings(a, b);
  ASSERT_EQ(d.size(), 3U);
  // In the order of the setting lists: general settings first.
  EXPECT_EQ(d[0].name, "freqBand");
  EXPECT_EQ(d[0].a, "0");
  EXPECT_EQ(d[0].b, "4");
  EXPECT_EQ(d[1].name, "nwBand");
  EXPECT_EQ(d[2].name, "code05");
  EXPECT_EQ(d[2].a, "");
  EXPECT_EQ(d[2].b, "0000100");
}

TEST(SettingsStoreChanges, OnlyWhatTheStepChangedIsTaken) {
  SettingsStore saved;
  saved.setText(Setting::code01, "0001000");
  saved.set(Setting::memorySizeKB, 16);
  SettingsStore before = saved;
  before.setText(Setting::code01, "0002000");  // the operator's edit, not saved
  SettingsStore after = before;
  after.set(Setting::memorySizeKB, 32);  // what the step itself changed
  after.setText(Setting::ICN, "INV1");

  saved.takeChanges(before, after);
  EXPECT_EQ(saved.get(Setting::memorySizeKB), 32);
  EXPECT_EQ(saved.text(Setting::ICN), "INV1");
  EXPECT_EQ(saved.text(Setting::code01), "0001000");
  EXPECT_FALSE(saved == after);  // the edit still counts as unsaved
}

}  // namespace
}  // namespace kpps

// Every value is checked before it is stored: the rule beside each setting,
// the editor's store rules for the command line's assignments, and the
// check of the whole store that a save and a program run.
#include <gtest/gtest.h>

#include "editor/setting_edit.h"
#include "file_test_support.h"
#include "settings/value_check.h"

namespace kpps {
namespace {

TEST(ValueCheck, OutOfRangeValuesOfEveryKindAreRefused) {
  struct Case {
    const char* kind;
    const char* name;
    const char* value;
    int result;
    const char* messageStart;  // of the refusal, for kRefusedValue
  } cases[] = {
      // Index: the list's items.
      {"index", "alertFrequency", "6", Result::Ok, ""},
      {"index", "alertFrequency", "7", kRefusedValue, "alertFrequency 7 is out of range: it takes 0 to 6"},
      {"index", "alertFrequency", "-1", kRefusedValue, "alertFrequency -1 is out of range: it takes 0 to 6"},
      {"index", "codingFormat", "-1", kRefusedValue, "codingFormat -1 is out of range: it takes 0 to 2"},
      {"index", "defaultAlert", "2147483647", kRefusedValue, "defaultAlert 2147483647 is out of range"},
      {"index", "noSequentialInc", "0", kRefusedValue, "noSequentialInc 0 is out of range: it takes 1 to 8"},
      {"index", "codeType09", "2", kRefusedValue, "codeType09 2 is out of range: the type-177 list takes 0 to 1"},
      {"index", "codeType08", "2", Result::Ok, ""},
      {"index", "codingFormat", "fast", kNotANumber, ""},
      // Number: the width of its image field.
      {"number", "cpbPsd_Exit_TOUT", "63", Result::Ok, ""},
      {"number", "cpbPsd_Exit_TOUT", "64", kRefusedValue, "cpbPsd_Exit_TOUT 64 is out of range: it takes 0 to 63"},
      {"number", "cpwPreamble_Scan_Bitnum", "65536", kRefusedValue, "cpwPreamble_Scan_Bitnum 65536 is out of range"},
      {"number", "Long_Alert_Period", "-1", kRefusedValue, "Long_Alert_Period -1 is out of range"},
      {"number", "synthN", "5", kRefusedValue, "synthN is kept by the program"},
      {"flag", "packedPrompts", "0", kRefusedValue, "packedPrompts is kept by the program"},
      // Flag.
      {"flag", "Long_Alert_Capcode01", "1", Result::Ok, ""},
      {"flag", "Long_Alert_Capcode01", "2", kNotANumber, ""},
      {"flag", "Long_Alert_Capcode01", "-1", kNotANumber, ""},
      // Text: width and characters.
      {"text", "ICN", "ABCDEFGHIJ", Result::Ok, ""},
      {"text", "ICN", "ABCDEFGHIJK", kRefusedValue, "ICN takes at most 10 characters"},
      {"text", "powerUpPrompt", "HELLO\x01", kRefusedValue, "powerUpPrompt takes printable characters only"},
      {"text", "frequency", "170", kRefusedValue, "frequency '170' is not a frequency"},
      {"text", "frequency", "152.24000", Result::Ok, ""},
      {"text", "endMsgChar", "7F", Result::Ok, ""},
      {"text", "endMsgChar", "80", kRefusedValue, "endMsgChar '80' is out of range"},
      {"text", "startCannedMsg", "G000", kRefusedValue, "startCannedMsg 'G000' is out of range"},
      {"text", "function01", "TNAHX", kRefusedValue, "function01 takes at most 4 letters"},
      {"text", "function01", "TNQ", kRefusedValue, "function01 takes the letters TNAHIX"},
      {"text", "priority01", "YNZ", kRefusedValue, "priority01 takes the letters YN"},
      {"text", "Decryptkey01A", "33", kRefusedValue, "Decryptkey01A '33' is out of range"},
      {"text", "Decryptkey01A", "NO", Result::Ok, ""},
      {"text", "TimeUpdatefunctionEnableTimeH", "24", kRefusedValue, "TimeUpdatefunctionEnableTimeH '24'"},
      {"text", "pleasingAlertTune", "E9E", kRefusedValue, "pleasingAlertTune takes hexadecimal digits in pairs"},
      // Header: the facts of the file's S0 record.
      {"header", "memorySizeKB", "8", Result::Ok, ""},
      {"header", "memorySizeKB", "-1", kRefusedValue, "memorySizeKB -1 is out of range: it takes 8 or 32"},
      {"header", "memorySizeKB", "16", kRefusedValue, "memorySizeKB 16 is out of range: it takes 8 or 32"},
      {"header", "ideoLanguage", "300", kRefusedValue, "ideoLanguage 300 is out of range: it takes 0 to 4"},
      {"header", "pagerType", "152", kRefusedValue, "pagerType is kept by the program"},
      // Derived by the editor: the message names the setting to use.
      {"derived", "modelCode", "2", kRefusedValue, "modelCode is derived by the editor and cannot be set; set codeMode"},
      {"derived", "cpwFc_Pswd_Timeout", "60", kRefusedValue, "cpwFc_Pswd_Timeout is derived by the editor and cannot be set; set cpwFc_Pswd_Timeout_h"},
      {"derived", "maildropMemory", "1", kRefusedValue, "maildropMemory is derived by the editor and cannot be set; set memorySizeKB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << " " << c.name << "=" << c.value);
    Codeplug codeplug = test::sampleCodeplug(177);
    const Setting setting = *findSetting(c.name);
    const std::string before = settingValueText(codeplug.store, setting);
    std::string refusal;
    EXPECT_EQ(applySettingAssignment(codeplug, c.name, c.value, &refusal), c.result);
    EXPECT_EQ(refusal.substr(0, std::string(c.messageStart).size()), c.messageStart) << refusal;
    if (c.result != Result::Ok) {
      EXPECT_EQ(settingValueText(codeplug.store, setting), before);
    }
  }
}

TEST(ValueCheck, AssignmentsFollowTheEditorsStoreRules) {
  Codeplug codeplug = test::sampleCodeplug(177);
  SettingsStore& store = codeplug.store;
  // The General page's model code beside the pager type list.
  ASSERT_EQ(applySettingAssignment(codeplug, "codeMode", "2"), Result::Ok);
  EXPECT_EQ(store.get(Setting::modelCode), 3);
  ASSERT_EQ(applySettingAssignment(codeplug, "codeMode", "0"), Result::Ok);
  EXPECT_EQ(store.get(Setting::modelCode), 0);
  // The password timeout: hours, minutes and seconds make the stored seconds.
  store.set(Setting::cpwFc_Pswd_Timeout, 0);
  ASSERT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_h", "2"), Result::Ok);
  ASSERT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_m", "30"), Result::Ok);
  ASSERT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_s", "15"), Result::Ok);
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 2 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(store.text(Setting::cpwFc_Pswd_Timeout_m), "30");
  std::string refusal;
  EXPECT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_m", "720", &refusal), kRefusedValue);
  EXPECT_NE(refusal.find("at most 12 hours"), std::string::npos) << refusal;
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 2 * 3600 + 30 * 60 + 15);
  ASSERT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_m", "0"), Result::Ok);
  ASSERT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_s", "0"), Result::Ok);
  EXPECT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_h", "12"), Result::Ok);
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 43200);
  EXPECT_EQ(applySettingAssignment(codeplug, "cpwFc_Pswd_Timeout_s", "1"), kRefusedValue);
  // The default alerts keep their one-based copies.
  ASSERT_EQ(applySettingAssignment(codeplug, "defaultAlert", "9"), Result::Ok);
  EXPECT_EQ(store.get(Setting::defaultAlertTone), 10);
  // "No Alert" is the last item of both default alert lists.
  ASSERT_EQ(applySettingAssignment(codeplug, "defaultReminderAlert", "10"), Result::Ok);
  EXPECT_EQ(store.get(Setting::defaultReminderAlertTone), 11);
  // Function letters are stored as the field shows them.
  ASSERT_EQ(applySettingAssignment(codeplug, "function01", "tnax"), Result::Ok);
  EXPECT_EQ(store.text(Setting::function01), "TNAX");
}

// A save and a program refuse what no image field keeps, and take back
// what a pager's image held, list items or not.
TEST(ValueCheck, TheStoreRefusesOnlyWhatTheImageCannotKeep) {
  for (int type : test::fileLoadedTypes()) {
    SCOPED_TRACE(type);
    Codeplug codeplug = test::sampleCodeplug(type);
    codeplug.store.set(Setting::pagerType, type);
    ASSERT_EQ(decodeImage(codeplug), 0);  // the byte pattern's values
    EXPECT_EQ(checkStoredValues(codeplug.store), std::nullopt);
    codeplug.store.set(Setting::alertFrequency, 15);
    EXPECT_EQ(checkStoredValues(codeplug.store), std::nullopt);
    codeplug.store.set(Setting::alertFrequency, -1);
    EXPECT_EQ(checkStoredValues(codeplug.store), "alertFrequency -1 is out of range: it takes 0 to 6");
    codeplug.store.set(Setting::alertFrequency, 0);
    codeplug.store.set(Setting::defaultAlert, 2147483647);
    EXPECT_EQ(checkStoredValues(codeplug.store), "defaultAlert 2147483647 is out of range: it takes 0 to 10");
    codeplug.store.set(Setting::defaultAlert, 0);
    codeplug.store.set(Setting::cpwPreamble_Scan_Bitnum, 65536);
    EXPECT_NE(checkStoredValues(codeplug.store), std::nullopt);
  }
}

}  // namespace
}  // namespace kpps

/*
 * Tests the editor's general page, page 0: how typed and chosen values reach the settings store,
 * which lists and groups appear for each loaded model or firmware, and how sequential programming
 * mode changes the shown and stored values. Each test loads a model number first and calls
 * showCodePages after changing the store or the context, so that the view reflects those changes.
 */
#include <gtest/gtest.h>

#include "editor/code_rules.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

using test::EditorFixture;

class EditorGeneralPage : public EditorFixture {};

TEST_F(EditorGeneralPage, FrequencyMaskBlanksAreStoredAsZeros) {
  load(177);
  for (const char* typed : {"152.84   ", "152.84"}) {
    typeInto("ed_frequency", typed);
    // Trailing mask blanks become zeros, so the short and the padded entry both store nine
    // characters.
    EXPECT_EQ(store.text(Setting::frequency), "152.84000") << typed;
  }
  typeInto("ed_frequency2", " 52.8 5  ");
  // Every blank, leading, inner or trailing, becomes a zero: " 52.8 5  " is stored as "052.80500".
  EXPECT_EQ(store.text(Setting::frequency2), "052.80500");
}

TEST_F(EditorGeneralPage, ListStoreRules) {
  load(177);
  choose("cb_noSequentialInc", 2);
  // This list stores its index plus one.
  EXPECT_EQ(store.get(Setting::noSequentialInc), 3);
  choose("cb_codeMode", 2);
  EXPECT_EQ(store.get(Setting::codeMode), 2);
  // Choosing code mode 2 also sets the model code to 3, and mode 0 resets it to 0.
  EXPECT_EQ(store.get(Setting::modelCode), 3);
  choose("cb_codeMode", 0);
  EXPECT_EQ(store.get(Setting::modelCode), 0);
  choose("cb_newAlertMenu", 1);
  EXPECT_EQ(store.get(Setting::newAlertMenu), 1);
  store.set(Setting::SupportSecure, 1);
  choose("cb_SupportSecure", 0);  // stored by the encryption rules, not here
  EXPECT_EQ(store.get(Setting::SupportSecure), 1);
}

TEST_F(EditorGeneralPage, CodingFormatReloadsDecoderTimingFromTheShownBand) {
  load(177);
  store.set(Setting::nwBand, 1);
  store.set(Setting::freqBand, 6);
  pages.showCodePages(0);
  choose("cb_codingFormat", 1);
  // The decoder timings are taken from the band the store holds, which showCodePages has shown.
  EXPECT_EQ(store.get(Setting::cpbRF_Warmup0_Bitnum), 9);
  EXPECT_EQ(store.get(Setting::cpbRF_Warmup1_Bitnum), 31);
  EXPECT_EQ(store.get(Setting::cpbRF_Warmup2_Bitnum), 4);
  EXPECT_EQ(store.get(Setting::cpbRF_Warmup3_Bitnum), 1);
  EXPECT_EQ(store.get(Setting::cpbPsd_Exit_TOUT), 12);
}

TEST_F(EditorGeneralPage, SequentialIncrementIsClampedOnlyInSequentialMode) {
  // Both a low and a high stored increment are left unchanged outside sequential mode, yet become
  // 1 (list index 0) once sequential mode is shown.
  for (int stored : {0, 9}) {
    load(177);
    store.set(Setting::noSequentialInc, stored);
    pages.showCodePages(0);
    EXPECT_EQ(store.get(Setting::noSequentialInc), stored);
    EXPECT_FALSE(view.visible(view::kSequentialGroup));
    editor.context().sequentialMode = true;
    pages.showCodePages(0);
    EXPECT_EQ(view.selected("cb_noSequentialInc"), 0);
    EXPECT_EQ(store.get(Setting::noSequentialInc), 1);
    EXPECT_TRUE(view.visible(view::kSequentialGroup));
    editor.context().sequentialMode = false;
  }
}

TEST_F(EditorGeneralPage, SerialNumberIsNotRewrittenWhileProgrammingSequentially) {
  load(177);
  store.setText(Setting::serialNumber, "SN1");
  pages.showCodePages(0);
  EXPECT_EQ(view.text("ed_serialNumber"), "SN1");
  // The serial number is shown but cannot be edited.
  EXPECT_FALSE(view.enabled("ed_serialNumber"));
  editor.context().sequentialMode = true;
  store.setText(Setting::serialNumber, "SN2");
  pages.showCodePages(0);
  // In sequential mode a new stored serial does not replace the shown one.
  EXPECT_EQ(view.text("ed_serialNumber"), "SN1");
}

TEST_F(EditorGeneralPage, InventoryFollowsSerialNumber) {
  load(177);
  view.setText("ed_serialNumber", "ABC123");
  view.setChecked(view::kInventoryFollow, true);
  // Clicking the follow box copies the serial number into the inventory setting.
  pages.inventoryFollowClicked();
  EXPECT_EQ(store.text(Setting::ICN), "ABC123");
  view.setText("ed_serialNumber", "ABC124");
  pages.serialNumberChanged();
  EXPECT_EQ(view.text("ed_ICN"), "ABC124");
}

TEST_F(EditorGeneralPage, DualFrequencyAndModelCaption) {
  load(177);
  store.set(Setting::supportDualFreq, 1);
  store.set(Setting::codeMode, 1);
  pages.showCodePages(0);
  // Model 177 with dual frequency shows the second frequency group and renames the first.
  EXPECT_TRUE(view.visible(view::kFrequency2Group));
  EXPECT_EQ(view.at(view::kFrequencyGroup).caption, "Primary Frequency (MHz)");
  EXPECT_TRUE(view.visible(view::kModelName));
  EXPECT_EQ(view.at(view::kModelName).caption, "Kestra Vanta");
  EXPECT_FALSE(view.visible("cb_codeMode"));  // the value comes from the codeplug

  // Model 33 hides the second frequency and the model name even when dual frequency is set.
  load(33);
  store.set(Setting::supportDualFreq, 1);
  pages.showCodePages(0);
  EXPECT_FALSE(view.visible(view::kFrequency2Group));
  EXPECT_EQ(view.at(view::kFrequencyGroup).caption, "Frequency (MHz)");
  EXPECT_FALSE(view.visible(view::kModelName));
  EXPECT_FALSE(view.visible("cb_newAlertMenu"));
}

TEST_F(EditorGeneralPage, CodeTypeAndCodingFormatLists) {
  const std::vector<std::string> all = {"Individual", "Group", "Mail Drop"};
  const std::vector<std::string> personal = {"Individual", "Group"};
  load(177);
  EXPECT_EQ(view.at("cb_codeType08").items, all);
  // Code type lists offer Mail Drop only on some codes; code 9 gets just Individual and Group.
  EXPECT_EQ(view.at("cb_codeType09").items, personal);
  EXPECT_EQ(view.at("cb_codingFormat").items.size(), 3u);

  // The firmware flag is set before load so that load(112) builds its lists for that firmware.
  codeplug.pager.firmwareFlags.set(Firmware::R0400);
  load(112);
  EXPECT_EQ(view.at("cb_codingFormat").items, (std::vector<std::string>{"POCSAG 512", "POCSAG 1200"}));
  EXPECT_EQ(view.at("cb_codeType04").items, all);
  EXPECT_EQ(view.at("cb_codeType06").items, personal);
  EXPECT_TRUE(view.visible("ed_code06"));
  EXPECT_FALSE(view.visible("ed_fixAlert01"));

  load(33);
  // Model 33 has no fifth code field.
  EXPECT_FALSE(view.visible("ed_code05"));
}

}  // namespace
}  // namespace kpps

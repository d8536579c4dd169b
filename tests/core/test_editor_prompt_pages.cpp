#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "codec/prompts/prompt_codec.h"
#include "codec/prompts/prompt_layouts.h"
#include "common/prompt_languages.h"
#include "defaults/defaults.h"
#include "editor/field_table.h"
#include "editor/prompt_page_fields.h"
#include "editor/prompt_pages.h"
#include "editor_test_support.h"
#include "prompt_test_support.h"

namespace kpps {
namespace {

constexpr int kStandardType = 48;  // standard layout, built-in defaults
constexpr int kFamily2Type = 112;
constexpr int kExtendedType = 177;

class PromptPagesTest : public test::EditorFixture {
 protected:
  PromptPages& prompts = editor.promptPages();

  void open(int type, int language = kLanguageEnglish) {
    loadDefaultSettings(codeplug, type);
    codeplug.image.setPagerType(type);
    store.set(Setting::pagerType, type);
    if (language != kLanguageEnglish) store.set(Setting::internationalPrompt, language);
    editor.showCodeplug();
  }

  // Enters a field, types over it and leaves it, as the window does.
  int typeInto(const std::string& control, const std::string& text) {
    const int id = fieldIdOf(control);
    prompts.enterField(id, ControlClass::Edit);
    view.setText(control, text);
    return prompts.storeField(id);
  }
  // Enters a field and leaves it without typing.
  std::string enterAndLeave(const std::string& control) {
    const int id = fieldIdOf(control);
    prompts.enterField(id, ControlClass::Edit);
    const std::string shownWhileEditing = view.text(control);
    prompts.storeField(id);
    return shownWhileEditing;
  }
  // Alt+R in a field, then leaving it.
  bool altR(const std::string& control) {
    const int id = fieldIdOf(control);
    prompts.enterField(id, ControlClass::Edit);
    prompts.keyPressed();
    const bool acted = prompts.toggleBuiltIn(id);
    prompts.storeField(id);
    return acted;
  }
  int choose(const std::string& control, int item) {
    view.setSelected(control, item);
    return prompts.storeField(fieldIdOf(control));
  }
  bool flag(Setting s) const { return promptDefaultFlag(store, s); }

  // Fills every written prompt but `keep` with letters until one more would
  // not fit the prompt area.
  void fillToTheLastByte(Setting keep) {
    const int type = store.get(Setting::pagerType);
    const PromptNumbering numbering = promptLayoutOf(type).numbering;
    auto fill = [&](int characters) {
      test::setWrittenPrompts(codeplug, [&](int n) {
        if (*promptAt(numbering, n) == keep) return store.text(keep);
        const int length = std::min(characters, 20);
        characters -= length;
        return std::string(std::size_t(length), 'A');
      });
    };
    int total = 0;
    for (fill(total + 1); checkPromptMemory(codeplug).fits; fill(total + 1))
      ASSERT_LT(++total, 4096) << "the written prompts never fill the prompt area";
    fill(total);
    ASSERT_TRUE(checkPromptMemory(codeplug).fits);
  }
};

TEST_F(PromptPagesTest, DefaultMarkSurvivesEnteringAndLeaving) {
  open(kStandardType);
  ASSERT_EQ(store.text(Setting::setTimePrompt), kDefaultMarker);
  ASSERT_TRUE(flag(Setting::setTimePrompt));
  EXPECT_EQ(view.text("ed_setTimePrompt"), "SET TIME");  // what the pager will say

  EXPECT_EQ(enterAndLeave("ed_setTimePrompt"), kDefaultMarker);
  EXPECT_TRUE(flag(Setting::setTimePrompt));
  EXPECT_EQ(store.text(Setting::setTimePrompt), kDefaultMarker);
  EXPECT_EQ(view.text("ed_setTimePrompt"), "SET TIME");

  // Typing over the mark makes it a text of the program.
  EXPECT_EQ(typeInto("ed_setTimePrompt", "CLOCK"), Result::Ok);
  EXPECT_FALSE(flag(Setting::setTimePrompt));
  EXPECT_EQ(view.text("ed_setTimePrompt"), "CLOCK");
}

TEST_F(PromptPagesTest, AltRTogglesOnlyPromptsWithABuiltInText) {
  open(kStandardType);
  typeInto("ed_setTimePrompt", "CLOCK");
  EXPECT_TRUE(altR("ed_setTimePrompt"));
  EXPECT_EQ(store.text(Setting::setTimePrompt), kDefaultMarker);
  EXPECT_TRUE(flag(Setting::setTimePrompt));
  EXPECT_TRUE(altR("ed_setTimePrompt"));
  EXPECT_EQ(store.text(Setting::setTimePrompt), "SET TIME");
  EXPECT_FALSE(flag(Setting::setTimePrompt));

  // The standard table has no built-in text for Set Private Time, and Zoom
  // In toggles only in the family-2 layout.
  typeInto("ed_autoOnPrompt", "PRIVATE");
  EXPECT_FALSE(altR("ed_autoOnPrompt"));
  EXPECT_EQ(store.text(Setting::autoOnPrompt), "PRIVATE");
  EXPECT_FALSE(altR("ed_zoomInPrompt"));

  // A key pressed after Alt+R cancels the toggle: the typed text is stored.
  const int id = fieldIdOf("ed_setTimePrompt");
  prompts.enterField(id, ControlClass::Edit);
  ASSERT_TRUE(prompts.toggleBuiltIn(id));
  prompts.keyPressed();
  view.setText("ed_setTimePrompt", "TIME");
  prompts.storeField(id);
  EXPECT_EQ(store.text(Setting::setTimePrompt), "TIME");
}

TEST_F(PromptPagesTest, LanguageChoiceLoadsItsDefaultsAndWarnsOnTheCharacterSet) {
  open(kStandardType);
  typeInto("ed_autoOnPrompt", "MINE");
  store.set(Setting::internationalCharSet, 0);  // US

  choose("cb_internationalPrompt", kLanguageEnglish);  // no change: nothing reloads
  EXPECT_EQ(store.text(Setting::autoOnPrompt), "MINE");
  EXPECT_TRUE(op.messages.empty());

  choose("cb_internationalPrompt", 1);  // German
  EXPECT_EQ(store.get(Setting::internationalPrompt), 1);
  EXPECT_EQ(store.text(Setting::autoOnPrompt), "PRIVATZEIT STELLEN");
  EXPECT_EQ(op.messages, std::vector<int>{Result::CharSetMismatch});
  EXPECT_EQ(view.text("ed_autoOnPrompt"), "PRIVATZEIT STELLEN");

  op.messages.clear();
  choose("cb_internationalCharSet", 2);  // German set: no test on this choice
  choose("cb_internationalPrompt", 3);   // French with the German set
  EXPECT_EQ(op.messages, std::vector<int>{Result::CharSetMismatch});
}

TEST_F(PromptPagesTest, EditionItemMapsToTheEditionLanguage) {
  struct Case {
    int ideoLanguage;
    int language;
    bool sourcesCleared;
  };
  for (const Case c : {Case{1, kLanguageTraditionalChinese, false}, Case{2, kLanguageSimplifiedChinese, false},
                       Case{3, kLanguageThai, true}}) {
    SCOPED_TRACE(c.ideoLanguage);
    open(kExtendedType);
    store.set(Setting::ideoLanguage, c.ideoLanguage);
    store.set(Setting::showSource, 1);
    prompts.applyPagerTypeLayout();
    ASSERT_EQ(view.at("cb_internationalPrompt").items.size(), 16u);
    EXPECT_EQ(view.at("cb_internationalPrompt").items.back(), languageName(c.language));
    choose("cb_internationalPrompt", 15);
    EXPECT_EQ(store.get(Setting::internationalPrompt), c.language);
    EXPECT_EQ(store.get(Setting::showSource), c.sourcesCleared ? 0 : 1);
  }
}

TEST_F(PromptPagesTest, ListWithoutTheStoredLanguageShowsBlankAndStoresNothing) {
  open(kStandardType);
  store.set(Setting::internationalPrompt, kLanguageThai);  // no edition item in an ideoLanguage 0 list
  prompts.showPromptPages();
  EXPECT_EQ(view.selected("cb_internationalPrompt"), -1);
  prompts.storeField(kLanguageField);
  EXPECT_EQ(store.get(Setting::internationalPrompt), kLanguageThai);
}

TEST_F(PromptPagesTest, OverflowingStoreShowsItsMessageAndPutsTheOldTextBack) {
  struct Case {
    const char* control;
    const char* oldText;
    bool oldFlag;
  };
  for (const Case c : {Case{"ed_source3Prompt", "AB", false}, Case{"ed_setAlarmPrompt", kDefaultMarker, true}}) {
    SCOPED_TRACE(c.control);
    open(kStandardType);
    store.set(Setting::showSource, 1);
    const Setting s = *settingOfField(fieldIdOf(c.control));
    store.setText(s, c.oldText);
    setPromptDefaultFlag(store, s, c.oldFlag);
    fillToTheLastByte(s);

    op.messages.clear();
    EXPECT_EQ(typeInto(c.control, "ABCDEFGHIJKLMNOPQRST"), Result::PromptsTooLarge);
    EXPECT_EQ(op.messages, std::vector<int>{Result::PromptsTooLarge});
    EXPECT_EQ(store.text(s), c.oldText);
    EXPECT_EQ(flag(s), c.oldFlag);
    EXPECT_EQ(prompts.verify(), Result::Ok);
  }
}

// Texts can overflow without a store (a language's defaults, a loaded file):
// F11/F12 then says why it stays, while the verify chain stays silent.
TEST_F(PromptPagesTest, LeavingOverflowingPagesSaysWhyTheChainStaysSilent) {
  open(kStandardType);
  store.set(Setting::showSource, 1);  // room enough to overflow
  const Setting s = *settingOfField(fieldIdOf("ed_setAlarmPrompt"));
  fillToTheLastByte(s);
  store.setText(s, "ABCDEFGHIJKLMNOPQRST");
  ASSERT_FALSE(checkPromptMemory(codeplug).fits);

  op.messages.clear();
  EXPECT_EQ(editor.dispatcher().runVerifyChain(), Result::PromptsTooLarge);
  EXPECT_TRUE(op.messages.empty());
  for (int page : {kFirstPromptPage, kLastSourcePage}) {
    op.messages.clear();
    EXPECT_EQ(editor.dispatcher().checkBeforeMove(page), Result::PromptsTooLarge);
    EXPECT_EQ(op.messages, std::vector<int>{Result::PromptsTooLarge});
  }
}

TEST_F(PromptPagesTest, ByteForBytePromptsPassEveryFieldUnchanged) {
  for (int ideoLanguage : {1, 2, 3}) {
    SCOPED_TRACE(ideoLanguage);
    open(kExtendedType);
    store.set(Setting::ideoLanguage, ideoLanguage);
    store.set(Setting::internationalPrompt, ideoLanguage == 3 ? kLanguageThai : 14 + ideoLanguage);
    store.set(Setting::showSource, 1);
    store.set(Setting::packedPrompts, 0);
    store.set(Setting::byteForBytePrompts, 1);
    prompts.show();
    std::map<Setting, std::string> texts;
    int n = 0;
    auto edition = [&n] {
      std::string t;
      for (int i = 0; i < 20; ++i) t += char(0x80 + (n * 7 + i) % 0x7F);
      ++n;
      return t;
    };
    for (const PromptPageField& f : promptPageFields()) {
      const Setting s = *prompts.storedSetting(f.fieldId);
      texts[s] = edition();
      store.setText(s, texts[s]);
    }
    prompts.showPromptPages();
    for (const PromptPageField& f : promptPageFields()) {
      const std::string control(fieldInfo(f.fieldId)->control);
      enterAndLeave(control);
    }
    for (const auto& [s, text] : texts) EXPECT_EQ(store.text(s), text) << static_cast<int>(s);
    EXPECT_TRUE(op.messages.empty());
  }
}

TEST_F(PromptPagesTest, SourceFieldsFollowShowSource) {
  open(kExtendedType);
  store.set(Setting::modelCode, 3);
  store.setText(Setting::source30Prompt, "DISPATCH");
  for (int shown : {0, 1}) {
    choose("cb_showSource", shown);
    EXPECT_EQ(view.enabled("ed_source1Prompt"), shown == 1);
    EXPECT_EQ(view.enabled("ed_source30Prompt"), shown == 1);
    EXPECT_EQ(view.text("ed_source30Prompt"), shown ? "DISPATCH" : "");
  }
  EXPECT_TRUE(view.visible(kSources25To32));

  open(kStandardType);
  choose("cb_showSource", 1);
  EXPECT_FALSE(view.enabled("ed_source30Prompt"));  // the older layouts have no sources past 24
  EXPECT_FALSE(view.visible(kSources17To24));
}

TEST_F(PromptPagesTest, PageSetUpByLayout) {
  struct Case {
    int type;
    const char* page7;
    bool reminder;
    bool standardAndVib;
    bool extendedPanels;
    bool switchPrompts;
  };
  const Case cases[] = {
      {kStandardType, "Prompt 2", false, false, false, false},
      {kFamily2Type, "Source 1-8", true, true, false, false},
      {145, "Source 1-8", true, false, true, false},  // E8
      {147, "Source 1-8", true, false, true, true},   // E9
      {kExtendedType, "Source 1-8", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    open(c.type);
    EXPECT_EQ(view.at("formPage7").caption, c.page7);
    EXPECT_EQ(view.visible("ed_setReminderPrompt"), c.reminder);
    EXPECT_EQ(view.visible("ed_batteryLowPrompt"), c.reminder);
    EXPECT_EQ(view.visible("ed_standardAndVibPrompt"), c.standardAndVib);
    EXPECT_EQ(view.visible(kAlertModePanel), c.extendedPanels);
    EXPECT_EQ(view.visible(kDutyPanel), c.extendedPanels);
    EXPECT_EQ(view.visible("ed_switchSitePrompt"), c.switchPrompts);
    EXPECT_EQ(view.at("lb_printPrompt").caption, c.type == 147 ? "Dual Frequency Menu" : "Print One Msg");
  }
}

TEST_F(PromptPagesTest, AlertAndDutyPromptsFollowTheGeneralOptions) {
  open(kExtendedType);
  for (int newAlert : {0, 1})
    for (int duty : {0, 1}) {
      SCOPED_TRACE(newAlert * 10 + duty);
      store.set(Setting::newAlertMenu, newAlert);
      store.set(Setting::onOffDuty, duty);
      prompts.refresh();
      EXPECT_EQ(view.enabled("ed_musicAlertPrompt"), newAlert == 1);
      EXPECT_EQ(view.enabled("ed_setReminderPrompt"), newAlert == 0);
      EXPECT_EQ(view.enabled("ed_enableMaildropPrompt"), newAlert == 0);
      EXPECT_EQ(view.enabled("ed_setOffDutyPrompt"), duty == 1);
      EXPECT_EQ(view.visible("ed_sourcePrompt"), newAlert + duty > 0);
    }
}

TEST_F(PromptPagesTest, KoreanPager) {
  open(35);
  EXPECT_FALSE(view.enabled("cb_internationalPrompt"));
  EXPECT_EQ(view.at("cb_internationalPrompt").items.back(), "Korean");
  EXPECT_EQ(view.selected("cb_internationalPrompt"), 15);
  EXPECT_FALSE(view.visible("cb_internationalCharSet"));
  EXPECT_TRUE(view.visible(kNoSourceSupport));
  EXPECT_FALSE(view.visible(kSources1To16));

  // Its start-up texts live in their own settings and are checked before a write.
  EXPECT_EQ(view.text("ed_powerUpPrompt"), store.text(Setting::koreanPowerUpPrompt));
  EXPECT_EQ(prompts.checkKoreanPrompts(), Result::Ok);
  for (const char* text : {"\x2E\x21", "\x21\x21\x49\x21"}) {
    op.messages.clear();
    typeInto("ed_disablePagerPrompt", text);
    EXPECT_EQ(store.text(Setting::koreanDisablePagerPrompt), text);
    EXPECT_EQ(prompts.checkKoreanPrompts(), Result::InvalidPromptCharacter);
    EXPECT_EQ(op.messages, std::vector<int>{Result::InvalidPromptCharacter});
  }
  typeInto("ed_disablePagerPrompt", "\x21\x49\x21\x49");  // odd positions are not first bytes
  EXPECT_EQ(prompts.checkKoreanPrompts(), Result::Ok);
}

TEST_F(PromptPagesTest, Type32KeepsSetTimeAndAlarmInSetTime) {
  open(32);
  typeInto("ed_setTimeAlarmPrompt", "TIME+ALARM");
  EXPECT_EQ(store.text(Setting::setTimePrompt), "TIME+ALARM");
  const std::string zoom = store.text(Setting::zoomInPrompt);
  typeInto("ed_zoomInPrompt", "BIGGER");
  EXPECT_EQ(store.text(Setting::zoomInPrompt), zoom);
}

}  // namespace
}  // namespace kpps

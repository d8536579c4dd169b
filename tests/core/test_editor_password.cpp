// The Password / OTA page without widgets: its store rules and messages, the
// OTA resets, the 12-hour timeout, the download-password-edited mark, the
// layout by pager type, the encryption key selectors of the Code pages and
// the key-sequence user password.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "codec/codec.h"
#include "defaults/defaults.h"
#include "editor/field_table.h"
#include "editor/page_edit.h"
#include "editor/user_password_keys.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

constexpr int kFormat9 = 0x0900;  // codeplugVersion with major nibble 9

class EditorPassword : public test::EditorFixture {
 protected:
  // Every setting back to its initial value, then a codeplug of the type
  // with every code blank.
  void load(int pagerType) {
    codeplug.store = SettingsStore();
    codeplug.downloadPasswordEdited = false;
    store.setText(Setting::endMsgChar, "04");
    EditorFixture::load(pagerType);
    op.messages.clear();
    op.boxes.clear();
  }
  void loadWithCode(int pagerType, const std::string& functions = "AAAA", int type = kIndividual) {
    load(pagerType);
    setCode(1, "0001234", type, functions);
    editor.showCodeplug();
  }
  int commit(const std::string& control) {
    const FieldInfo* f = fieldInfo(fieldIdOf(control));
    EXPECT_TRUE(f) << control;
    editor.dispatcher().setActivePage(kPasswordPage);
    return editor.dispatcher().handler(kPasswordPage)->storeField(f->id);
  }
  int pick(const std::string& control, int item) {
    view.setSelected(control, item);
    return commit(control);
  }
  int type(const std::string& control, const std::string& text) {
    view.setText(control, text);
    return commit(control);
  }
  int typeTimeout(const std::string& h, const std::string& m, const std::string& s) {
    view.setText("ed_cpwFc_Pswd_Timeout_h", h);
    view.setText("ed_cpwFc_Pswd_Timeout_m", m);
    return type("ed_cpwFc_Pswd_Timeout_s", s);
  }
  PasswordPage& page() { return editor.passwordPage(); }
};

// ---------------------------------------------------------------- store rules

TEST_F(EditorPassword, MaximumSecurityAsksToRecordThePassword) {
  loadWithCode(177);
  EXPECT_EQ(pick("cb_securityLevel", 1), Result::Ok);
  EXPECT_EQ(store.get(Setting::securityLevel), 1);
  ASSERT_EQ(op.boxes.size(), 1u);
  EXPECT_EQ(op.boxes[0].caption, "successfully");
  EXPECT_EQ(op.boxes[0].text, "Please record your password.\nPress OK button to continue");
  EXPECT_EQ(op.boxes[0].icon, MessageIcon::Information);
  pick("cb_securityLevel", 0);
  EXPECT_EQ(store.get(Setting::securityLevel), 0);
  EXPECT_EQ(op.boxes.size(), 1u);  // "None" says nothing
}

TEST_F(EditorPassword, ListsAndTextsAreStored) {
  loadWithCode(177);
  type("ed_downloadPassword", "DEALER 7");
  type("ed_otaPassword", "OTA ONE");
  pick("cb_dataInversion", 1);
  pick("cb_fUif_User_Password_Enable", 1);
  pick("cb_fUif_User_Password_Level", 1);
  EXPECT_EQ(store.text(Setting::downloadPassword), "DEALER 7");
  EXPECT_EQ(store.text(Setting::otaPassword), "OTA ONE");
  EXPECT_EQ(store.get(Setting::dataInversion), 1);
  EXPECT_EQ(store.get(Setting::fUif_User_Password_Enable), 1);
  EXPECT_EQ(store.get(Setting::fUif_User_Password_Level), 1);
  EXPECT_TRUE(op.messages.empty());
}

// The group OTA password is of use only with a Group or Mail Drop code; a
// change without one is stored with warning -100.
TEST_F(EditorPassword, GroupPasswordWarnsWithoutAGroupOrMailDropCode) {
  struct Case {
    const char* what;
    int pagerType;
    int code;      // a code given a type (its text stays blank): only the type counts
    int codeType;  // of that code; 0 means every code is Individual
    const char* typed;
    bool warned;
  };
  const Case cases[] = {
      {"four Individual codes, a new text", 49, 1, kIndividual, "GROUP 1", true},
      {"the same text again", 49, 1, kIndividual, "BRINDLE VQ", false},
      {"a Group code, even without a capcode", 49, 3, kGroup, "GROUP 1", false},
      {"a Mail Drop code", 49, 4, kMailDrop, "GROUP 1", false},
      {"code 5 does not count on a four-code pager", 49, 5, kGroup, "GROUP 1", true},
      {"code 5 counts on a six-code pager", 112, 5, kGroup, "GROUP 1", false},
      {"code 7 does not count on a six-code pager", 112, 7, kGroup, "GROUP 1", true},
      {"code 16 counts on a sixteen-code pager", 177, 16, kGroup, "GROUP 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(c.pagerType);
    store.setText(Setting::otaGroupPassword, "BRINDLE VQ");
    store.set(codeSetting(Setting::codeType01, c.code), c.codeType);
    editor.showCodeplug();
    op.messages.clear();
    EXPECT_EQ(type("ed_otaGroupPassword", c.typed), Result::Ok);
    EXPECT_EQ(store.text(Setting::otaGroupPassword), c.typed);  // stored in any case
    EXPECT_EQ(op.messages, c.warned ? std::vector<int>{Result::NeedsGroupOrMaildrop} : std::vector<int>{});
  }
  // Changing it back to the previous text is a change too.
  load(49);
  store.setText(Setting::otaGroupPassword, "BRINDLE VQ");
  type("ed_otaGroupPassword", "GROUP 1");
  type("ed_otaGroupPassword", "BRINDLE VQ");
  EXPECT_EQ(op.messages, (std::vector<int>{Result::NeedsGroupOrMaildrop, Result::NeedsGroupOrMaildrop}));
}

// ---------------------------------------------------------------- OTA programming

TEST_F(EditorPassword, OtaNeedsACodeThatCarriesText) {
  struct Case {
    const char* functions;
    bool blankCode;
    bool otaStays;
  };
  const Case cases[] = {
      {"NNNN", false, false}, {"TTTT", false, false}, {"XXXX", false, false}, {"NTXN", false, false},
      {"NANN", false, true},  {"TTTI", false, true},  {"AAAA", true, false},  // a blank code is no code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.functions);
    loadWithCode(177, c.functions);
    if (c.blankCode) store.setText(Setting::code01, "       ");
    pick("cb_rfProgramming", 1);
    pick("cb_silentRFProgramming", 1);
    EXPECT_EQ(store.get(Setting::rfProgramming), c.otaStays ? 1 : 0);
    EXPECT_EQ(store.get(Setting::silentRFProgramming), c.otaStays ? 1 : 0);
    EXPECT_EQ(view.selected("cb_rfProgramming"), c.otaStays ? 1 : 0);
    EXPECT_EQ(view.selected("cb_silentRFProgramming"), c.otaStays ? 1 : 0);
    for (const char* control : {"cb_silentRFProgramming", "ed_otaPassword", "ed_otaGroupPassword"})
      EXPECT_EQ(view.enabled(control), c.otaStays) << control;
    EXPECT_TRUE(view.enabled("cb_rfProgramming"));
  }
}

TEST_F(EditorPassword, OtaOffTurnsSilentOtaOff) {
  loadWithCode(177);
  pick("cb_rfProgramming", 1);
  pick("cb_silentRFProgramming", 1);
  pick("cb_rfProgramming", 0);
  EXPECT_EQ(store.get(Setting::silentRFProgramming), 0);
  EXPECT_FALSE(view.enabled("cb_silentRFProgramming"));
}

TEST_F(EditorPassword, DisableAllAlertsForcesSilentOtaOff) {
  loadWithCode(177);
  pick("cb_rfProgramming", 1);
  pick("cb_silentRFProgramming", 1);
  store.set(Setting::disableAllAlerts, 1);
  page().refreshPasswordPage();
  EXPECT_EQ(store.get(Setting::silentRFProgramming), 0);
  EXPECT_EQ(view.selected("cb_silentRFProgramming"), 0);
  EXPECT_FALSE(view.enabled("cb_silentRFProgramming"));
  EXPECT_EQ(store.get(Setting::rfProgramming), 1);
  EXPECT_TRUE(view.enabled("ed_otaPassword"));
}

// ---------------------------------------------------------------- user password timeout

TEST_F(EditorPassword, TimeoutOfAtMostTwelveHours) {
  struct Case {
    const char* what;
    int pagerType;
    const char *h, *m, *s;
    int stored;
    bool refused;  // -125, and the page may not be left
    const char* shown[3];
  };
  const Case cases[] = {
      {"12 h passes", 177, "12", "0", "0", 43200, false, {"12", "0", "0"}},
      {"12 h 0 m 1 s is clamped", 177, "12", "0", "1", 43200, true, {"12", "0", "0"}},
      {"90 minutes show as 1 h 30 m", 152, "0", "90", "0", 5400, false, {"1", "30", "0"}},
      {"an empty field counts as 0", 180, "", "5", "", 300, false, {"0", "5", "0"}},
      {"seconds past 65535 are not wrapped", 177, "0", "0", "65546", 43200, true, {"12", "0", "0"}},
      {"the largest fields", 153, "99", "999", "99999", 43200, true, {"12", "0", "0"}},
      {"no limit on the other types", 145, "12", "0", "1", 43201, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadWithCode(c.pagerType);
    EXPECT_EQ(typeTimeout(c.h, c.m, c.s), c.refused ? Result::Stopped : Result::Ok);
    EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), c.stored);
    EXPECT_EQ(op.messages, c.refused ? std::vector<int>{Result::HoursRange} : std::vector<int>{});
    EXPECT_EQ(editor.context().lastStoreResult, c.refused ? Result::Stopped : Result::Ok);
    if (c.shown[0]) {
      EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_h"), c.shown[0]);
      EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_m"), c.shown[1]);
      EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_s"), c.shown[2]);
    }
  }
}

TEST_F(EditorPassword, ARefusedTimeoutStopsTheVerifyChainUntilTheNextCheck) {
  loadWithCode(177);
  store.set(Setting::cpwFc_Pswd_Timeout, 50000);  // as a file might hold it
  EXPECT_EQ(editor.dispatcher().runVerifyChain(), Result::Stopped);
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 43200);  // the clamped value stays
  EXPECT_EQ(op.messages, std::vector<int>{Result::HoursRange});
  EXPECT_EQ(editor.dispatcher().runVerifyChain(), Result::Ok);
}

TEST_F(EditorPassword, ATimeoutFieldThatIsNoNumberKeepsTheStoredTimeout) {
  loadWithCode(177);
  typeTimeout("0", "10", "0");
  typeTimeout("1", "x", "0");
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 600);
  EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_m"), "10");
}

// ---------------------------------------------------------------- download password mark

TEST_F(EditorPassword, AChangedDownloadPasswordStaysMarkedUntilProgrammed) {
  loadWithCode(177);
  store.setText(Setting::downloadPassword, "OLD");
  type("ed_downloadPassword", "OLD  ");  // the pager pads with blanks: no change
  EXPECT_FALSE(codeplug.downloadPasswordEdited);
  type("ed_downloadPassword", "NEW");
  EXPECT_TRUE(codeplug.downloadPasswordEdited);
  // Later stores on the page, and typing the old text back, keep the mark.
  type("ed_otaPassword", "OTA");
  pick("cb_dataInversion", 1);
  type("ed_downloadPassword", "OLD");
  EXPECT_TRUE(codeplug.downloadPasswordEdited);
}

// ---------------------------------------------------------------- layout and show

TEST_F(EditorPassword, UserPasswordGroupOnTheBacklightTypesOnly) {
  for (int type : {152, 153, 177, 178, 179, 180, 145, 147, 151, 158, 113, 49, 32}) {
    SCOPED_TRACE(type);
    load(type);
    const bool backlight = type == 152 || type == 153 || type >= 177;
    for (const char* c : {"cb_userPassword", "cb_fUif_User_Password_Enable", "cb_fUif_User_Password_Level",
                          "ed_cpwFc_Pswd_Timeout_h", "ed_cpwFc_Pswd_Timeout_m", "ed_cpwFc_Pswd_Timeout_s",
                          "ed_cpwFc_Password_LRUD", "BitBtn1"})
      EXPECT_EQ(view.visible(c), backlight) << c;
    EXPECT_FALSE(view.visible("ed_cpwFc_Password"));
  }
}

TEST_F(EditorPassword, ShowWritesThePageFromTheStore) {
  load(178);
  store.set(Setting::securityLevel, 1);
  store.setText(Setting::downloadPassword, "DL");
  store.setText(Setting::otaGroupPassword, "GROUP");
  store.setText(Setting::cpwFc_Password, "0132");
  store.set(Setting::cpwFc_Pswd_Timeout, 3723);
  store.set(Setting::fUif_User_Password_Enable, 0);
  page().showPasswordPage();
  EXPECT_EQ(view.selected("cb_securityLevel"), 1);
  EXPECT_EQ(view.text("ed_downloadPassword"), "DL");
  EXPECT_EQ(view.text("ed_otaGroupPassword"), "GROUP");
  EXPECT_EQ(view.text("ed_cpwFc_Password"), "0132");
  EXPECT_EQ(view.text("ed_cpwFc_Password_LRUD"), "L. R. D. U. ");
  EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_h"), "1");
  EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_m"), "2");
  EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_s"), "3");
  EXPECT_FALSE(view.enabled("cb_fUif_User_Password_Level"));
  pick("cb_fUif_User_Password_Enable", 1);
  EXPECT_TRUE(view.enabled("cb_fUif_User_Password_Level"));

  // The first model has no group OTA password.
  load(32);
  view.setText("ed_otaGroupPassword", "");
  store.setText(Setting::otaGroupPassword, "GROUP");
  page().showPasswordPage();
  EXPECT_EQ(view.text("ed_otaGroupPassword"), "");
}

TEST_F(EditorPassword, FormatNineCodeplugsRewriteTheLongAlertPeriod) {
  for (int version : {kFormat9, 0x0813}) {
    SCOPED_TRACE(version);
    load(177);
    store.set(Setting::codeplugVersion, version);
    store.set(Setting::Long_Alert_Period, 125);
    view.setText("cs_Long_Alert_Period_m", "9");
    view.setText("cs_Long_Alert_Period_s", "9");
    page().showPasswordPage();
    EXPECT_EQ(view.text("cs_Long_Alert_Period_m"), version == kFormat9 ? "2" : "9");
    EXPECT_EQ(view.text("cs_Long_Alert_Period_s"), version == kFormat9 ? "5" : "9");
  }
}

// The Code pages' encryption key selectors show only where the codeplug
// declares message encryption.
TEST_F(EditorPassword, KeySelectorsOnSecureCodeplugsOnly) {
  struct Case {
    int pagerType;
    int supportSecure;
    int version;
    bool shown;
  };
  const Case cases[] = {
      {177, 1, 0x0813, true}, {180, 1, 0x0813, true},  {179, 0, 0x0813, false},
      {177, 1, kFormat9, false}, {152, 1, 0x0813, false}, {145, 1, 0x0813, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pagerType << " secure " << c.supportSecure << " version " << c.version);
    codeplug.store = SettingsStore();
    store.set(Setting::SupportSecure, c.supportSecure);
    store.set(Setting::codeplugVersion, c.version);
    EditorFixture::load(c.pagerType);
    for (const std::string& c2 : {view::keySelector(1, 1), view::keySelector(9, 3), view::keySelector(16, 4),
                                  view::pageLabel(view::kKeySelectorHeading, 1),
                                  view::pageLabel(view::kKeySelectorHeading, 4)})
      EXPECT_EQ(view.visible(c2), c.shown) << c2;
  }
}

// ---------------------------------------------------------------- key-sequence user password

TEST(UserPasswordKeys, KeyNamesAndPackedForm) {
  struct Case {
    const char* digits;
    const char* names;
    int lengthCode;
    int bits;
  };
  const Case cases[] = {
      {"01", "L. R. ", 0, 0b0001},
      {"30", "D. L. ", 0, 0b1100},
      {"3210", "D. U. R. L. ", 2, 0b11100100},  // the first key in the highest pair
      {"0123", "L. R. U. D. ", 2, 0b00011011},
      {"33333333", "D. D. D. D. D. D. D. D. ", 6, 0xFFFF},  // eight keys fill 16 bits
      {"20000000", "U. L. L. L. L. L. L. L. ", 6, 0x8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(userPasswordKeyNames(c.digits), c.names);
    const UserPasswordCode code = userPasswordCode(c.digits);
    EXPECT_EQ(code.length, int(std::string(c.digits).size()));
    EXPECT_EQ(code.lengthCode, c.lengthCode);
    EXPECT_EQ(code.bits, c.bits);
  }
  EXPECT_EQ(userPasswordKeyNames("0x4 3"), "L. D. ");  // other characters are skipped
}

TEST(UserPasswordKeys, ComposingRules) {
  UserPasswordKeys keys;
  EXPECT_FALSE(keys.canSave());
  keys.press(PagerKey::Up);
  EXPECT_FALSE(keys.canSave());
  keys.backspace();
  EXPECT_EQ(keys.digits(), "");
  EXPECT_FALSE(keys.canSave());
  keys.backspace();  // nothing to remove
  EXPECT_EQ(keys.digits(), "");
  keys.press(PagerKey::Left);
  keys.press(PagerKey::Down);
  EXPECT_TRUE(keys.canSave());
  EXPECT_EQ(keys.keyNames(), "L. D. ");
  for (int i = 0; i < 6; ++i) keys.press(PagerKey::Right);
  EXPECT_EQ(keys.digits(), "03111111");
  keys.press(PagerKey::Up);  // a ninth key changes nothing
  EXPECT_EQ(keys.digits(), "03111111");
  keys.deleteAll();
  EXPECT_EQ(keys.digits(), "");
  EXPECT_FALSE(keys.canSave());
  // A start text keeps its key digits and at most eight of them.
  EXPECT_EQ(UserPasswordKeys("0123401230").digits(), "01230123");
}

TEST_F(EditorPassword, SavingTheKeySequenceWritesThePasswordAndItsPackedForms) {
  loadWithCode(177);
  store.setText(Setting::cpwFc_Password, "00");
  page().showPasswordPage();
  UserPasswordKeys keys = page().currentUserPassword();
  EXPECT_EQ(keys.digits(), "00");
  keys.deleteAll();
  keys.press(PagerKey::Down);
  EXPECT_EQ(page().saveUserPassword(keys), Result::DigitCountRange);  // one key: the dialog stays open
  EXPECT_EQ(op.messages, std::vector<int>{Result::DigitCountRange});
  EXPECT_EQ(store.text(Setting::cpwFc_Password), "00");
  keys.press(PagerKey::Up);
  keys.press(PagerKey::Left);
  EXPECT_EQ(page().saveUserPassword(keys), Result::Ok);
  EXPECT_EQ(store.text(Setting::cpwFc_Password), "320");
  EXPECT_EQ(store.get(Setting::cpwFc_Password_Len), 3);
  EXPECT_EQ(store.get(Setting::cpwFc_Password_LenCode), 1);
  EXPECT_EQ(store.get(Setting::cpwFc_Password_Bits), 0b111000);
  EXPECT_EQ(view.text("ed_cpwFc_Password"), "320");
  EXPECT_EQ(view.text("ed_cpwFc_Password_LRUD"), "D. U. L. ");
  EXPECT_EQ(op.messages.size(), 1u);

  // The button only asks for the dialog; it opens once the click is over.
  page().setUserPasswordClicked();
  EXPECT_EQ(op.dialogs, std::vector<PageDialog>{PageDialog::UserPasswordKeyboard});
}

// A saved key sequence and timeout reach the image, and a codeplug made
// from the defaults carries a timeout of 300 s and the two-key password.
TEST_F(EditorPassword, UserPasswordAndTimeoutSurviveEncoding) {
  Codeplug made;
  made.image.setPagerType(177);
  loadDefaultSettings(made, 177);
  EXPECT_EQ(made.store.get(Setting::cpwFc_Pswd_Timeout), 300);
  EXPECT_EQ(made.store.text(Setting::cpwFc_Password), "00");
  ASSERT_EQ(encodeImage(made), Result::Ok);
  Codeplug back;
  back.image = made.image;
  loadDefaultSettings(back, 177);
  back.store.set(Setting::cpwFc_Pswd_Timeout, 0);
  ASSERT_EQ(decodeImage(back), Result::Ok);
  EXPECT_EQ(back.store.get(Setting::cpwFc_Pswd_Timeout), 300);
  EXPECT_EQ(back.store.text(Setting::cpwFc_Password), "00");

  // Edited on the page, then Set To Defaults: the image's own values again.
  codeplug = made;
  editor.showCodeplug();
  typeTimeout("2", "0", "0");
  UserPasswordKeys keys;
  for (PagerKey k : {PagerKey::Right, PagerKey::Down, PagerKey::Up, PagerKey::Left})
    keys.press(k);
  ASSERT_EQ(page().saveUserPassword(keys), Result::Ok);
  Codeplug edited = codeplug;
  ASSERT_EQ(encodeImage(edited), Result::Ok);
  Codeplug reread;
  reread.image = edited.image;
  loadDefaultSettings(reread, 177);
  ASSERT_EQ(decodeImage(reread), Result::Ok);
  EXPECT_EQ(reread.store.get(Setting::cpwFc_Pswd_Timeout), 7200);
  EXPECT_EQ(reread.store.text(Setting::cpwFc_Password), "1320");
  EXPECT_EQ(reread.store.get(Setting::cpwFc_Password_Bits), 0b01111000);

  op.answer = kAnswerYes;
  ASSERT_EQ(editor.setToDefaults(kPasswordPage), Result::Ok);
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 300);
  EXPECT_EQ(view.text("ed_cpwFc_Pswd_Timeout_m"), "5");
}

// Settings given by name go through the page's rules.
TEST_F(EditorPassword, SettingsByNameGoThroughThePage) {
  loadWithCode(177, "NNNN");
  store.set(Setting::cpwFc_Pswd_Timeout, 300);
  PageEditor pages(codeplug);
  auto enter = [&](Setting setting, auto value) {
    SettingsStore checked = store;
    if constexpr (std::is_same_v<decltype(value), int>)
      checked.set(setting, value);
    else
      checked.setText(setting, value);
    return pages.enter(setting, checked);
  };
  EXPECT_TRUE(pages.handles(Setting::downloadPassword));
  PageEntry entry = enter(Setting::downloadPassword, "ABC123");
  EXPECT_EQ(entry.refused, Result::Ok);
  EXPECT_EQ(store.text(Setting::downloadPassword), "ABC123");
  EXPECT_TRUE(codeplug.downloadPasswordEdited);
  entry = enter(Setting::rfProgramming, 1);  // no code that carries text
  EXPECT_EQ(store.get(Setting::rfProgramming), 0);
  EXPECT_EQ(entry.notes.size(), 1u);
  entry = enter(Setting::otaGroupPassword, "GROUP");
  EXPECT_EQ(entry.warnings, std::vector<int>{Result::NeedsGroupOrMaildrop});
  entry = enter(Setting::securityLevel, 1);
  EXPECT_EQ(entry.notes, std::vector<std::string>{"Please record your password.\nPress OK button to continue"});
  // One of the timeout's fields: the others keep their share.
  entry = enter(Setting::cpwFc_Pswd_Timeout_h, "2");
  EXPECT_EQ(entry.refused, Result::Ok);
  EXPECT_TRUE(entry.notes.empty());
  EXPECT_EQ(store.get(Setting::cpwFc_Pswd_Timeout), 7500);
  EXPECT_EQ(store.text(Setting::cpwFc_Pswd_Timeout_h), "2");
  EXPECT_EQ(store.text(Setting::cpwFc_Pswd_Timeout_m), "5");
}

}  // namespace
}  // namespace kpps

// The Password / OTA page and its key-sequence dialog in the window: the
// page's lists, texts and timeout, the dialog's keys and buttons, the
// encryption key selectors of the Code pages, and a password change
// programmed into a virtual pager and read back from it.
#include <functional>
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/user_password_dialog.h"
#include "editor_fixture.h"
#include "editor_pages.h"
#include "modal_dialog.h"
#include "pager_commands.h"
#include "pager_image_fixture.h"

#ifndef Q_MOC_RUN
#include "app/messages.h"
#include "codec/codec.h"
#include "codeplug/band_split.h"
#include "editor/editor_model.h"
#include "link/exchange.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// A type-152 codeplug file as this program writes it: the factory defaults
// with code 1 set.
bool writeType152Codeplug(const QString& path) {
  Codeplug codeplug;
  codeplug.image.setPagerType(152);
  codeplug.image.at(head::kPagerType) = 152;
  codeplug.image.at(head::kVersion) = kOwnVersionBytes[0];
  codeplug.image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  loadDefaultSettings(codeplug, 152);
  codeplug.store.setText(Setting::frequency, "152.40000");
  codeplug.store.setText(Setting::frequency2, "152.40000");
  codeplug.store.set(Setting::freqBand, bandOfFrequency(152'400'000));
  codeplug.store.setText(Setting::code01, "0001234");
  codeplug.store.setText(Setting::function01, "AAAA");
  ScriptedOperator op;
  return saveCodeplug(codeplug, path.toStdString(), op) == Result::Ok;
}

// A programmed type-177 pager holding the factory defaults at 152.4 MHz
// with code 1 set.
std::unique_ptr<sim::VirtualPager> startPager() {
  sim::PagerConfig config;
  config.image = programmedPagerImage("0001000");
  return startProgrammedPager(std::move(config));
}

// What the dialog showed while a test pressed its buttons.
struct DialogSeen {
  QStringList keys;   // the key names after each step
  QList<bool> saves;  // whether "Save" was enabled after each step
};

}  // namespace

class PasswordPageTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }

  // Clicks "Set..." on the page; `inDialog` runs once the dialog is open.
  void openKeyboard(const std::function<void(TFmKeyboard&)>& inDialog) {
    bool ran = false;
    whenModal<TFmKeyboard>([&ran, &inDialog](TFmKeyboard& d) {
      inDialog(d);
      ran = true;
    });
    QTest::mouseClick(f.control<QPushButton>("BitBtn1"), Qt::LeftButton);
    QTRY_VERIFY(ran);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }

  static void click(TFmKeyboard& dialog, const char* button, DialogSeen* seen = nullptr) {
    childOf<QPushButton>(dialog, button)->click();
    if (!seen) return;
    seen->keys << childOf<QLineEdit>(dialog, "ed_cpwFc_Password_LRUD")->text();
    seen->saves << childOf<QPushButton>(dialog, "submitBtn")->isEnabled();
  }

 private slots:
  void init() {
    f.open();
    f.load();
    f.window->pages()->setCurrentIndex(kPasswordPage);
  }
  void cleanup() { f.window.reset(); }

  void listsTextsAndTheTimeout() {
    QVERIFY(!f.control<QGroupBox>("cb_userPassword")->isHidden());
    f.choose("cb_securityLevel", 1);
    QCOMPARE(store().get(Setting::securityLevel), 1);
    QCOMPARE(f.dialogs->lastText(), QString("Please record your password.\nPress OK button to continue"));
    QCOMPARE(f.dialogs->shown.back().caption, std::string("successfully"));
    f.typeAndLeave("ed_downloadPassword", "dealer 7");
    QCOMPARE(store().text(Setting::downloadPassword), std::string("DEALER 7"));  // typed in upper case
    QVERIFY(f.window->codeplug().downloadPasswordEdited);

    // "Password Protect Level " follows "Password Enable".
    f.choose("cb_fUif_User_Password_Enable", 0);
    QVERIFY(!f.control<QComboBox>("cb_fUif_User_Password_Level")->isEnabled());
    f.choose("cb_fUif_User_Password_Enable", 1);
    QVERIFY(f.control<QComboBox>("cb_fUif_User_Password_Level")->isEnabled());

    f.typeAndLeave("ed_cpwFc_Pswd_Timeout_m", "90");
    QCOMPARE(store().get(Setting::cpwFc_Pswd_Timeout), 5400);
    QCOMPARE(f.edit("ed_cpwFc_Pswd_Timeout_h")->text(), QString("1"));
    QCOMPARE(f.edit("ed_cpwFc_Pswd_Timeout_m")->text(), QString("30"));
    f.typeAndLeave("ed_cpwFc_Pswd_Timeout_h", "13");
    QCOMPARE(f.dialogs->lastText(), QString::fromStdString(messageFor(Result::HoursRange).text));
    QCOMPARE(store().get(Setting::cpwFc_Pswd_Timeout), 43200);
    QCOMPARE(f.edit("ed_cpwFc_Pswd_Timeout_h")->text(), QString("12"));
    QCOMPARE(f.edit("ed_cpwFc_Pswd_Timeout_m")->text(), QString("0"));
    // The refused timeout keeps the page until the next check passes.
    f.window->pages()->setFocus();
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kFeaturesPage);
  }

  void otaNeedsACodeThatCarriesText() {
    f.choose("cb_rfProgramming", 1);
    QVERIFY(f.edit("ed_otaPassword")->isEnabled());
    f.window->pages()->setCurrentIndex(1);
    f.typeAndLeave("ed_function01", "NTXN");
    f.window->pages()->setCurrentIndex(kPasswordPage);
    f.window->editor().model().passwordPage().refreshPasswordPage();
    f.window->editor().binding().redraw();
    QCOMPARE(f.control<QComboBox>("cb_rfProgramming")->currentIndex(), 0);
    QVERIFY(!f.edit("ed_otaPassword")->isEnabled());
    QVERIFY(!f.control<QComboBox>("cb_silentRFProgramming")->isEnabled());
  }

  void theKeyboardComposesAndSaves() {
    QCOMPARE(f.edit("ed_cpwFc_Password_LRUD")->text(), QString("L. L. "));  // the default two keys
    DialogSeen seen;
    openKeyboard([&seen](TFmKeyboard& d) {
      seen.keys << childOf<QLineEdit>(d, "ed_cpwFc_Password_LRUD")->text();
      seen.saves << childOf<QPushButton>(d, "submitBtn")->isEnabled();
      click(d, "clearBtn", &seen);
      click(d, "userPasswordBtn3", &seen);  // up
      click(d, "BitBtn1", &seen);           // Backspace
      click(d, "userPasswordBtn3", &seen);
      click(d, "userPasswordBtn1", &seen);  // left
      for (const char* b : {"userPasswordBtn2", "userPasswordBtn4", "userPasswordBtn2", "userPasswordBtn4",
                            "userPasswordBtn2", "userPasswordBtn4"})
        click(d, b);
      click(d, "userPasswordBtn1", &seen);  // a ninth key
      click(d, "submitBtn");
    });
    const QStringList keys = {"L. L. ", "", "U. ", "", "U. ", "U. L. ", "U. L. R. D. R. D. R. D. "};
    QCOMPARE(seen.keys, keys);
    QCOMPARE(seen.saves, (QList<bool>{true, false, false, false, false, true, true}));
    QCOMPARE(store().text(Setting::cpwFc_Password), std::string("20131313"));
    QCOMPARE(store().get(Setting::cpwFc_Password_LenCode), 6);
    QCOMPARE(store().get(Setting::cpwFc_Password_Bits), 0b1000011101110111);
    QCOMPARE(f.edit("ed_cpwFc_Password_LRUD")->text(), QString("U. L. R. D. R. D. R. D. "));
    QVERIFY(f.window->hasUnsavedEdits());

    // Cancle changes nothing; the next opening starts from the saved keys.
    openKeyboard([&seen](TFmKeyboard& d) {
      seen.keys = {childOf<QLineEdit>(d, "ed_cpwFc_Password_LRUD")->text()};
      click(d, "clearBtn");
      click(d, "userPasswordBtn4");
      click(d, "userPasswordBtn4");
      click(d, "BitBtn2");
    });
    QCOMPARE(seen.keys, QStringList{"U. L. R. D. R. D. R. D. "});
    QCOMPARE(store().text(Setting::cpwFc_Password), std::string("20131313"));
  }

  void keySelectorsOnlyOnSecureCodeplugs() {
    // A type-177 codeplug is always secure.
    QVERIFY(!f.edit("ed_Decryptkey01A")->isHidden());
    QVERIFY(!f.control("lb_Decryptkey1")->isHidden());
    f.press(Qt::Key_F10);
    const QString path = f.folder.filePath("pager152.cp");
    QVERIFY(writeType152Codeplug(path));
    f.window->openCodeplugFile(path);
    QCOMPARE(store().get(Setting::pagerType), 152);
    for (const char* c : {"ed_Decryptkey01A", "ed_Decryptkey16D", "lb_Decryptkey1", "lb_Decryptkey4"})
      QVERIFY2(f.control(c)->isHidden(), c);
    QVERIFY(!f.control<QGroupBox>("cb_userPassword")->isHidden());
  }

  // Pictures of the page and of the dialog, written when
  // KPPS_SCREENSHOT_DIR names a folder.
  void pictures() {
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    f.window->pages()->setFocus();  // no field shown while it is being edited
    const QPixmap page = f.window->grab();
    QVERIFY(!page.isNull());
    QPixmap dialog;
    openKeyboard([&dialog](TFmKeyboard& d) {
      for (const char* b : {"userPasswordBtn3", "userPasswordBtn1", "userPasswordBtn4"}) click(d, b);
      dialog = d.grab();
      click(d, "BitBtn2");
    });
    QVERIFY(!dialog.isNull());
    if (!folder.isEmpty()) {
      QVERIFY(page.save(QDir(folder).filePath("page-password.png")));
      QVERIFY(dialog.save(QDir(folder).filePath("user-password-dialog.png")));
    }
  }

  // A new download password, user password and timeout typed on the page
  // are programmed into the pager and read back from it; the password stays
  // marked as edited until the program has succeeded.
  void aPasswordChangeReachesThePager() {
    f.press(Qt::Key_F10);
    LinkTimings timings;
    timings.storeCompletion2048 = Millis{150};
    timings.storeCompletion4096 = Millis{150};
    f.window->pagerCommands().setLinkTimings(timings);
    auto pager = startPager();
    f.useLine(pager->portPath());
    f.press(Qt::Key_F3);
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    QTRY_VERIFY(!f.window->progressWindow());
    f.clickTab(kPasswordPage);
    f.typeAndLeave("ed_downloadPassword", "KESTRA 42");
    f.typeAndLeave("ed_cpwFc_Pswd_Timeout_h", "2");
    f.choose("cb_fUif_User_Password_Enable", 1);
    openKeyboard([](TFmKeyboard& d) {
      click(d, "clearBtn");
      for (const char* b : {"userPasswordBtn4", "userPasswordBtn3", "userPasswordBtn2"}) click(d, b);
      click(d, "submitBtn");
    });
    QVERIFY(f.window->codeplug().downloadPasswordEdited);
    f.press(Qt::Key_F2);
    QCOMPARE(f.dialogs->lastText(), QString("Success!!"));
    QVERIFY(!f.window->codeplug().downloadPasswordEdited);
    const auto written = decoded(*pager);
    QCOMPARE(written->store.text(Setting::downloadPassword), std::string("KESTRA 42 "));
    QCOMPARE(written->store.text(Setting::cpwFc_Password), std::string("321"));
    QCOMPARE(written->store.get(Setting::cpwFc_Password_LenCode), 1);
    QCOMPARE(written->store.get(Setting::cpwFc_Pswd_Timeout), 7200 + 300);
    QCOMPARE(written->store.get(Setting::fUif_User_Password_Enable), 1);
  }
};

QTEST_MAIN(PasswordPageTest)
#include "tst_password_page.moc"

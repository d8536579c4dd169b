// The Alert page in the window: its lists under their names and captions,
// "Disable All Alerts" shutting the page and turning the options off when
// the page is left, the reminder warning that does not keep the operator on
// the page, the long alert duration of format 9 codeplugs, and the pleasing
// alert editor: opened by choosing "Custom", Abort and Default inside it,
// Done closing it for good, and a custom tune written to a virtual pager.
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/pleasing_alert_dialog.h"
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

constexpr char kCustomTune[] = "E9E9E95F0102030405060708090A0B0C";
// 1300 Hz three times, a rest, twelve notes of 800 Hz; the upper bits of the default notes kept.
constexpr char kComposedTune[] = "E9E9E9E0E4E4E4E4E4E4E4E4E4E4E4E4";

// A programmed type-177 pager: the factory defaults at 152.4 MHz with code 1 set.
std::unique_ptr<sim::VirtualPager> startPager() {
  sim::PagerConfig config;
  config.image = programmedPagerImage("0001000");
  return startProgrammedPager(std::move(config));
}

// Chooses a note's tone as the operator does.
void chooseNote(TFmPleasingAlert& editor, int note, int tone) {
  auto* list = childOf<QComboBox>(editor, qPrintable(QString("cb_pleasingAlertFreq%1").arg(note)));
  list->setCurrentIndex(tone);
  emit list->activated(tone);
}

}  // namespace

class AlertPageTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }
  EditorModel& model() { return f.window->editor().model(); }


  void showAlertPage() {
    f.clickTab(kAlertPage);
    QCOMPARE(f.page(), kAlertPage);
  }

  std::string tune() { return store().text(Setting::pleasingAlertTune); }

  // The Alert page showing "Default" with user selectable alerts and `tuneText`.
  void showDefaultPleasingAlert(const char* tuneText) {
    store().set(Setting::userSelectableAlerts, 1);
    store().set(Setting::disableAllAlerts, 0);
    store().set(Setting::deafPager, 0);
    store().set(Setting::programmablePleasingAlert, 0);
    store().setText(Setting::pleasingAlertTune, tuneText);
    model().showAllPages();
    f.window->editor().binding().redraw();
    showAlertPage();
  }

  bool editorOpen() const { return !f.window->findChildren<TFmPleasingAlert*>().isEmpty(); }

 private slots:
  void init() {
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void listsCarryTheirItemsAndCaptions() {
    showAlertPage();
    auto* frequency = f.control<QComboBox>("cb_alertFrequency");
    QCOMPARE(frequency->count(), 7);
    QCOMPARE(frequency->itemText(1), QString("3.2  KHz"));
    QCOMPARE(f.control<QComboBox>("cb_alertDuration")->count(), 3);  // "30 sec" on type 177
    QCOMPARE(f.control<QComboBox>("cb_defaultAlert")->itemText(10), QString("No Alert"));
    QCOMPARE(f.control<QComboBox>("cb_defaultReminderAlertPattern")->count(), 16);
    QCOMPARE(f.control<QLabel>("lb_internationalDate")->text(), QString("International Date <DD/MM/YY>"));
    QCOMPARE(f.control<QLabel>("lb_keyChirp")->text(), QString("Key Click"));
    QCOMPARE(f.control<QLabel>("lb_autoOnOff")->text(), QString("Private Time"));
    // The sixteen-code types have no private time alert; the default reminder panel is theirs.
    QVERIFY(!f.control<QComboBox>("cb_autoOnOffAlert")->isVisible());
    QVERIFY(!f.control<QLabel>("lb_autoOnOffAlert")->isVisible());
    QVERIFY(f.control<QComboBox>("cb_defaultReminderAlertPattern")->isVisible());
  }

  void disableAllAlertsShutsThePageAndTurnsTheOptionsOff() {
    showAlertPage();
    f.choose("cb_userChangableAlertMode", 1);
    f.choose("cb_vibrator", 1);
    QCOMPARE(store().get(Setting::vibrator), 1);
    f.choose("cb_disableAllAlerts", 1);
    QCOMPARE(store().get(Setting::disableAllAlerts), 1);
    for (const char* list : {"cb_alertFrequency", "cb_userChangableAlertMode", "cb_vibrator", "cb_keyChirp"})
      QVERIFY2(!f.control<QComboBox>(list)->isEnabled(), list);
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kPasswordPage);
    QCOMPARE(store().get(Setting::vibrator), 0);
    QCOMPARE(store().get(Setting::userChangableAlertMode), 0);
    QCOMPARE(store().get(Setting::silentRFProgramming), 0);
    QCOMPARE(f.control<QComboBox>("cb_vibrator")->currentIndex(), 0);
  }

  void reminderWarningLetsThePageBeLeft() {
    showAlertPage();
    f.choose("cb_reminderAlertInterval", 5);  // "10 min"
    f.dialogs->shown.clear();
    f.choose("cb_reminderAlertTimeout", 3);   // "4 min"
    QCOMPARE(f.dialogs->lastText(), QString::fromStdString(messageFor(Result::ReminderLongerThanTimeout).text));
    QCOMPARE(f.dialogs->lastCaption(), QString("WARNING"));
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kPasswordPage);
  }

  void longAlertDurationOnFormat9() {
    store().set(Setting::codeplugVersion, 0x1900);
    store().set(Setting::supportlongalert, 1);
    store().set(Setting::Long_Alert_Period, 600);
    model().showCodeplug();
    f.window->editor().binding().redraw();
    showAlertPage();
    auto* minutes = f.control<QSpinBox>("cs_Long_Alert_Period_m");
    auto* seconds = f.control<QSpinBox>("cs_Long_Alert_Period_s");
    QVERIFY(minutes->isVisible());
    QCOMPARE(f.control<QLabel>("lb_Long_Alert_Period")->text(), QString("Long Alert Duration"));
    QCOMPARE(minutes->toolTip(), QString("Enter 0~60 (Max. 45sec~60min)"));
    QCOMPARE(minutes->value(), 10);
    QCOMPARE(seconds->value(), 0);
    QCOMPARE(minutes->maximum(), 60);

    f.focus("cs_Long_Alert_Period_m");
    minutes->setValue(0);
    QCOMPARE(store().get(Setting::Long_Alert_Period), 45);
    QCOMPARE(seconds->value(), 45);  // the other field shows what was stored
    minutes->setValue(60);
    f.focus("cs_Long_Alert_Period_s");
    seconds->setValue(30);
    QCOMPARE(store().get(Setting::Long_Alert_Period), 3600);
    QCOMPARE(minutes->value(), 60);
  }

  void theEditorOpensOnCustomAndClosesForGood() {
    showDefaultPleasingAlert(kCustomTune);
    struct Seen {
      QString title;
      QStringList buttons;
      int tones = 0;
      int note3 = -2;
      std::string afterNote, afterAbort, afterDefault;
      int note3AfterAbort = -2;
      bool openAfterAbort = false;
      bool done = false;
    };
    auto seen = std::make_shared<Seen>();
    whenModal<TFmPleasingAlert>([this, seen](TFmPleasingAlert& editor) {
      seen->title = editor.windowTitle();
      for (const char* name : {"alertBtn1", "alertBtn2", "alertBtn3", "alertBtn4"})
        seen->buttons << childOf<QPushButton>(editor, name)->text();
      auto* note3 = childOf<QComboBox>(editor, "cb_pleasingAlertFreq3");
      seen->tones = note3->count();
      seen->note3 = note3->currentIndex();
      chooseNote(editor, 3, 9);  // "1300 Hz"
      seen->afterNote = tune();
      QTest::keyClick(&editor, Qt::Key_Escape);
      seen->afterAbort = tune();
      seen->note3AfterAbort = note3->currentIndex();
      seen->openAfterAbort = editor.isVisible();
      childOf<QPushButton>(editor, "alertBtn3")->click();  // "F6 Default"
      seen->afterDefault = tune();
      QTest::keyClick(&editor, Qt::Key_F10);
      seen->done = true;
    });
    f.choose("cb_programmablePleasingAlert", 1);
    QCOMPARE(f.dialogs->lastText(), QString("Test When Alert Combo Change"));
    QCOMPARE(f.dialogs->lastCaption(), QString("INFORMATION"));
    QTRY_VERIFY(seen->done);

    QCOMPARE(seen->title, QString("Programmable Pleasing Alert"));
    QCOMPARE(seen->buttons, QStringList({"ALT-A Play", "ESC Abort", "F6 Default", "F10 Done"}));
    QCOMPARE(seen->tones, 25);
    QCOMPARE(seen->note3, -1);  // tone bits 31 name no tone
    QCOMPARE(seen->afterNote, std::string("E9E9E9490102030405060708090A0B0C"));  // upper bits 010 kept
    QCOMPARE(seen->afterAbort, std::string(kCustomTune));
    QCOMPARE(seen->note3AfterAbort, -1);
    QVERIFY(seen->openAfterAbort);
    QCOMPARE(seen->afterDefault, std::string("E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9"));

    // Done closed it for good: the store that follows and the focus coming
    // back to the list open nothing again.
    QTRY_VERIFY(!editorOpen());
    QTest::qWait(200);
    QVERIFY(!editorOpen());
    QCOMPARE(store().get(Setting::programmablePleasingAlert), 1);
    QCOMPARE(tune(), std::string("E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9"));
    QVERIFY(f.window->isWindowModified() || f.window->windowTitle().endsWith(" *"));
  }

  void aComposedTuneReachesThePager() {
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
    showAlertPage();
    QCOMPARE(f.control<QComboBox>("cb_programmablePleasingAlert")->currentIndex(), 0);

    auto done = std::make_shared<bool>(false);
    whenModal<TFmPleasingAlert>([done](TFmPleasingAlert& editor) {
      for (int note = 0; note < 16; ++note) chooseNote(editor, note, note < 3 ? 9 : note == 3 ? 0 : 4);
      childOf<QPushButton>(editor, "alertBtn4")->click();
      *done = true;
    });
    f.choose("cb_programmablePleasingAlert", 1);
    QTRY_VERIFY(*done);
    QTRY_VERIFY(!editorOpen());
    QCOMPARE(tune(), std::string(kComposedTune));

    f.dialogs->shown.clear();
    f.press(Qt::Key_F2);
    bool success = false;
    for (const MessageText& m : f.dialogs->shown) success = success || m.text == "Success!!";
    QVERIFY2(success, qPrintable(f.dialogs->lastText()));
    const auto written = decoded(*pager);
    QCOMPARE(written->store.get(Setting::programmablePleasingAlert), 1);
    QCOMPARE(written->store.text(Setting::pleasingAlertTune), std::string(kComposedTune));
  }

  // A picture of the page of a type-177 codeplug, written when
  // KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    store().set(Setting::codeplugVersion, 0x1900);
    store().set(Setting::supportlongalert, 1);
    store().set(Setting::Long_Alert_Period, 90);
    model().showCodeplug();
    f.window->editor().binding().redraw();
    showAlertPage();
    f.window->pages()->setFocus();  // no field shown while it is being edited
    const QPixmap picture = f.window->grab();
    QVERIFY(!picture.isNull());
    if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath("page-alert.png")));

    // The pleasing alert editor with a composed tune.
    showDefaultPleasingAlert(kComposedTune);
    auto taken = std::make_shared<bool>(false);
    whenModal<TFmPleasingAlert>([folder, taken](TFmPleasingAlert& editor) {
      const QPixmap shot = editor.grab();
      *taken = !shot.isNull() && (folder.isEmpty() || shot.save(QDir(folder).filePath("pleasing-alert-editor.png")));
      editor.accept();
    });
    f.choose("cb_programmablePleasingAlert", 1);
    QTRY_VERIFY(!editorOpen() && *taken);
  }
};

QTEST_MAIN(AlertPageTest)
#include "tst_alert_page.moc"

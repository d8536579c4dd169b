// The Alert page in the window: its lists under their names and captions,
// "Disable All Alerts" shutting the page and turning the options off when
// the page is left, the reminder warning that does not keep the operator on
// the page, and the long alert duration of format 9 codeplugs.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>

#include "editor_fixture.h"
#include "editor_pages.h"

#ifndef Q_MOC_RUN
#include "app/messages.h"
#include "editor/editor_model.h"
#endif

using namespace kpps;
using namespace kpps::test;

class AlertPageTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }
  EditorModel& model() { return f.window->editor().model(); }

  // Chooses an item as the operator does: the list shows it, then says so.
  void choose(const char* name, int item) {
    auto* combo = f.control<QComboBox>(name);
    f.focus(name);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }

  void showAlertPage() {
    f.clickTab(kAlertPage);
    QCOMPARE(f.page(), kAlertPage);
  }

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
    choose("cb_userChangableAlertMode", 1);
    choose("cb_vibrator", 1);
    QCOMPARE(store().get(Setting::vibrator), 1);
    choose("cb_disableAllAlerts", 1);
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
    choose("cb_reminderAlertInterval", 5);  // "10 min"
    f.dialogs->shown.clear();
    choose("cb_reminderAlertTimeout", 3);   // "4 min"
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
  }
};

QTEST_MAIN(AlertPageTest)
#include "tst_alert_page.moc"

// The Features and More Features pages in the window, and what the binding
// does for every page: a list choice stored, a refused field keeping the
// focus, a page move blocked by a check, texts kept byte for byte, spin
// boxes, lists without an item, tab captions.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "editor_fixture.h"
#include "editor_pages.h"

#ifndef Q_MOC_RUN
#include "app/messages.h"
#include "editor/editor_model.h"
#endif

using namespace kpps;
using namespace kpps::test;

class FeaturesPagesTest : public QObject {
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

  QString lastMessage() const { return f.dialogs->shown.empty() ? QString() : QString::fromStdString(f.dialogs->shown.back().text); }

 private slots:
  void init() {
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void aListChoiceIsStoredAndRedrawn() {
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    choose("cb_readTimeout", 2);
    QCOMPARE(store().get(Setting::readTimeout), 2);
    // "Manual Delete" No shuts "Delete All".
    choose("cb_manualDelete", 0);
    QVERIFY(!f.control<QComboBox>("cb_memoryCleanup")->isEnabled());
    f.window->pages()->setCurrentIndex(kMoreFeaturesPage);
    choose("cb_batteryGauge", 0);
    QVERIFY(!f.control<QComboBox>("cb_batteryGaugeHiLevel")->isEnabled());
    QCOMPARE(f.control<QComboBox>("cb_batteryGaugeHiLevel")->currentText(), QString("1.34v"));
  }

  void aRefusedEotCharacterKeepsTheFocus() {
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    f.focus("ed_endMsgChar");
    f.edit("ed_endMsgChar")->selectAll();
    QTest::keyClicks(f.edit("ed_endMsgChar"), "80");
    f.focus("cb_readTimeout");
    QCOMPARE(lastMessage(), QString::fromStdString(messageFor(Result::InvalidEotCharacter).text));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit("ed_endMsgChar")));
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kFeaturesPage);
  }

  void invalidBatteryLevelsBlockThePageMove() {
    f.window->pages()->setCurrentIndex(kMoreFeaturesPage);
    choose("cb_batteryGauge", 1);
    choose("cb_batteryGaugeMedLevel", 12);  // above "High" 1.34v
    QCOMPARE(lastMessage(), QString::fromStdString(messageFor(Result::InvalidBatteryGauge).text));
    const std::size_t shown = f.dialogs->shown.size();
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kMoreFeaturesPage);
    QCOMPARE(f.dialogs->shown.size(), shown + 1);
    choose("cb_batteryGaugeMedLevel", 8);
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), 0);
  }

  void textsEnterAndLeaveAFieldByteForByte() {
    const std::string bytes = "\xB0\xA1\xC7\xD1 K";
    store().setText(Setting::ICN, bytes);
    model().showAllPages();
    f.window->editor().binding().redraw();
    f.focus("ed_ICN");
    f.focus("cb_deafPager");
    QCOMPARE(store().text(Setting::ICN), bytes);
  }

  void aValueWithoutAnItemShowsBlankAndStays() {
    store().set(Setting::readTimeout, 9);
    model().showAllPages();
    f.window->editor().binding().redraw();
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    QCOMPARE(f.control<QComboBox>("cb_readTimeout")->currentIndex(), -1);
    f.focus("cb_readTimeout");
    QCOMPARE(f.window->editor().commit(), int(Result::Ok));
    QCOMPARE(store().get(Setting::readTimeout), 9);
  }

  void spinBoxesAndTabCaptionsFollowTheModel() {
    auto* spin = new QSpinBox(f.window->pages()->widget(kAlertPage));
    spin->setObjectName("cs_Long_Alert_Period_m");
    f.window->editor().binding().attach(f.window->pages()->widget(kAlertPage));
    spin->setValue(7);
    QCOMPARE(model().view().text("cs_Long_Alert_Period_m"), std::string("7"));
    model().view().setText("cs_Long_Alert_Period_m", "12");
    model().view().setCaption("formPage11", "Features 2");
    f.window->editor().binding().redraw();
    QCOMPARE(spin->value(), 12);
    QCOMPARE(f.window->pages()->tabText(kFeaturesPage), QString("Features 2"));
    QVERIFY(!f.window->pages()->widget(kFeaturesPage)->isVisible());
  }
};

QTEST_MAIN(FeaturesPagesTest)
#include "tst_features_pages.moc"

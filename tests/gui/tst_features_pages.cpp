// The Features and More Features pages in the window, and what the binding
// does for every page: a list choice stored, a refused field keeping the
// focus, a page move blocked by a check, texts kept byte for byte, spin
// boxes, lists without an item, tab captions.
#include <QComboBox>
#include <QDir>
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

namespace {

// A type-152 codeplug file as this program writes it: the factory defaults
// with code 1 set.
bool writeType152Codeplug(const QString& path) {
  Codeplug codeplug;
  codeplug.image.setPagerType(152);
  // The pager type is written both through setPagerType and into the header byte. The version
  // bytes come from kOwnVersionBytes, so the file reads as one this program wrote.
  codeplug.image.at(head::kPagerType) = 152;
  codeplug.image.at(head::kVersion) = kOwnVersionBytes[0];
  codeplug.image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  // The defaults must come before the overrides below, or they would overwrite them. freqBand is
  // derived from 152.4 MHz given in hertz.
  loadDefaultSettings(codeplug, 152);
  SettingsStore& store = codeplug.store;
  store.setText(Setting::frequency, "152.40000");
  store.setText(Setting::frequency2, "152.40000");
  store.set(Setting::freqBand, bandOfFrequency(152'400'000));
  store.setText(Setting::code01, "0001234");
  store.setText(Setting::function01, "AAAA");
  store.set(Setting::codeType01, 0);
  ScriptedOperator op;
  // Returns true only when the save gives Result::Ok.
  return saveCodeplug(codeplug, path.toStdString(), op) == Result::Ok;
}

}  // namespace

// init() opens the window and loads a codeplug before each test. Changes made through model()
// reach the widgets only after binding().redraw().
class FeaturesPagesTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }
  EditorModel& model() { return f.window->editor().model(); }


  // Returns the text of the last message shown, or an empty string when none has been shown.
  QString lastMessage() const { return f.dialogs->shown.empty() ? QString() : QString::fromStdString(f.dialogs->shown.back().text); }

 private slots:
  void init() {
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void aListChoiceIsStoredAndRedrawn() {
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    // The store receives the chosen index as it is: item 2 is stored as 2.
    f.choose("cb_readTimeout", 2);
    QCOMPARE(store().get(Setting::readTimeout), 2);
    // "Manual Delete" No shuts "Delete All".
    f.choose("cb_manualDelete", 0);
    QVERIFY(!f.control<QComboBox>("cb_memoryCleanup")->isEnabled());
    f.window->pages()->setCurrentIndex(kMoreFeaturesPage);
    f.choose("cb_batteryGauge", 0);
    QVERIFY(!f.control<QComboBox>("cb_batteryGaugeHiLevel")->isEnabled());
    // A disabled list still shows its value; here that value is 1.34v.
    QCOMPARE(f.control<QComboBox>("cb_batteryGaugeHiLevel")->currentText(), QString("1.34v"));
  }

  void aRefusedEotCharacterKeepsTheFocus() {
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    f.focus("ed_endMsgChar");
    f.edit("ed_endMsgChar")->selectAll();
    // "80" is refused when focus leaves the field, with the InvalidEotCharacter message.
    QTest::keyClicks(f.edit("ed_endMsgChar"), "80");
    f.focus("cb_readTimeout");
    QCOMPARE(lastMessage(), QString::fromStdString(messageFor(Result::InvalidEotCharacter).text));
    // QTRY_COMPARE retries until its timeout, because the focus may come back only after the event
    // loop has run.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit("ed_endMsgChar")));
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kFeaturesPage);
  }

  void invalidBatteryLevelsBlockThePageMove() {
    f.window->pages()->setCurrentIndex(kMoreFeaturesPage);
    f.choose("cb_batteryGauge", 1);
    f.choose("cb_batteryGaugeMedLevel", 12);  // above "High" 1.34v
    // Choosing a Medium level above High raises InvalidBatteryGauge at once.
    QCOMPARE(lastMessage(), QString::fromStdString(messageFor(Result::InvalidBatteryGauge).text));
    const std::size_t shown = f.dialogs->shown.size();
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), kMoreFeaturesPage);
    // While the levels stay invalid, F12 is blocked and shows the message once more.
    QCOMPARE(f.dialogs->shown.size(), shown + 1);
    f.choose("cb_batteryGaugeMedLevel", 8);
    f.press(Qt::Key_F12);
    // With valid levels, F12 leaves More Features, and the next visible page is page 0.
    QCOMPARE(f.page(), 0);
  }

  void textsEnterAndLeaveAFieldByteForByte() {
    // The text holds bytes above 0x7F, so any conversion on the way into or out of the field would
    // change it.
    const std::string bytes = "\xB0\xA1\xC7\xD1 K";
    store().setText(Setting::ICN, bytes);
    // The store was changed behind the widgets, so the pages are shown and redrawn before the
    // field is focused.
    model().showAllPages();
    f.window->editor().binding().redraw();
    f.focus("ed_ICN");
    // Entering the field and leaving it without an edit must store exactly the same bytes.
    f.focus("cb_deafPager");
    QCOMPARE(store().text(Setting::ICN), bytes);
  }

  void aValueWithoutAnItemShowsBlankAndStays() {
    store().set(Setting::readTimeout, 9);
    model().showAllPages();
    f.window->editor().binding().redraw();
    f.window->pages()->setCurrentIndex(kFeaturesPage);
    // 9 matches no item, so the list shows no selection (index -1). Committing while it has focus
    // leaves the stored 9 as it was.
    QCOMPARE(f.control<QComboBox>("cb_readTimeout")->currentIndex(), -1);
    f.focus("cb_readTimeout");
    QCOMPARE(f.window->editor().commit(), int(Result::Ok));
    QCOMPARE(store().get(Setting::readTimeout), 9);
  }

  void spinBoxesAndTabCaptionsFollowTheModel() {
    auto* spin = f.control<QSpinBox>("cs_Long_Alert_Period_m");
    // A spin box change reaches the view model as text, so 7 reads back as "7".
    spin->setValue(7);
    QCOMPARE(model().view().text("cs_Long_Alert_Period_m"), std::string("7"));
    model().view().setText("cs_Long_Alert_Period_m", "12");
    model().view().setCaption("formPage11", "Features 2");
    // Text and caption changes made in the view model reach the widgets only through redraw().
    f.window->editor().binding().redraw();
    QCOMPARE(spin->value(), 12);
    QCOMPARE(f.window->pages()->tabText(kFeaturesPage), QString("Features 2"));
    // The Features page is not the current tab, so its widget is hidden even though the caption
    // changed.
    QVERIFY(!f.window->pages()->widget(kFeaturesPage)->isVisible());
  }

  // Pictures of both pages of a type-177 and a type-152 codeplug, written
  // when KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    for (int type : {177, 152}) {
      // The type-177 codeplug comes from init(). For type 152, F10 first leaves the editor, and
      // then the file is written and opened.
      if (type == 152) {
        f.press(Qt::Key_F10);
        const QString path = f.folder.filePath("pager152.cp");
        QVERIFY(writeType152Codeplug(path));
        f.window->openCodeplugFile(path);
        QCOMPARE(store().get(Setting::pagerType), 152);
      }
      for (int page : {kFeaturesPage, kMoreFeaturesPage}) {
        f.window->pages()->setCurrentIndex(page);
        f.window->pages()->setFocus();  // no field shown while it is being edited
        const QPixmap picture = f.window->grab();
        QVERIFY(!picture.isNull());
        const QString name = QString("page-%1-%2.png").arg(page == kFeaturesPage ? "features" : "more-features").arg(type);
        if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(name)));
      }
    }
  }
};

QTEST_MAIN(FeaturesPagesTest)
#include "tst_features_pages.moc"

// The service window: its pages and menu states, the range checks of the
// adjust page, F10 and the close box leaving the codeplug as it was, and,
// against virtual type-177 pagers on pseudo-terminals, F4 opening the
// window only after a good read, the test commands, a receive mode, and F2
// programming nothing but the hardware-tuned bytes.
#include <functional>
#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "editor_fixture.h"
#include "modal_dialog.h"
#include "pager_commands.h"
#include "service_mode/service_window.h"

#ifndef Q_MOC_RUN
#include "codeplug/field_offsets.h"
#include "service/service_adjust.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// A port path that the tests expect to fail. It is the line for windows that must not talk to a
// pager, and in failedReadOpensNoServiceWindow the read through it ends with just the port's own
// box.
const char* const kMissingPort = "/dev/ttyUSB_kpps_missing";

// Builds and starts a virtual type-177 pager with a 50 ms store time. keyByte, refusedBlocks and
// refuseTestMode pass straight into its configuration. A failed start ends the run, so callers
// always get a running pager, owned by the test until it returns.
std::unique_ptr<sim::VirtualPager> startPager(Byte keyByte = 0, int refusedBlocks = 0, bool refuseTestMode = false) {
  sim::PagerConfig config;
  config.pagerType = 177;
  config.refuseTestMode = refuseTestMode;
  config.storeTime = Millis{50};
  config.keyByte = keyByte;
  config.refusedBlocks = refusedBlocks;
  auto pager = std::make_unique<sim::VirtualPager>(config);
  std::string error;
  if (!pager->start(error)) qFatal("virtual pager: %s", error.c_str());
  return pager;
}

}  // namespace

class ServiceWindowTest : public QObject {
  Q_OBJECT
  EditorFixture f;
  // The window opened directly by openOn. cleanup destroys it before the main window it was built
  // on.
  std::unique_ptr<TFmService> service;

  // A codeplug of `type` as a read leaves it, and the window open on it.
  void openOn(int type) {
    // Stores the type in the image and seeds the adjust settings that later checks compare
    // against: text contrast "9", icon contrast "2", second adjust 3, and LCD values 4 and 19. The
    // line is pointed at the missing port.
    Codeplug& codeplug = f.window->codeplug();
    codeplug.image.setPagerType(type);
    SettingsStore& s = codeplug.store;
    s.setText(Setting::contrastAdjustValue, "9");
    s.setText(Setting::IconContrastAdjustValue, "2");
    s.set(Setting::secondAdjustValue, 3);
    s.set(Setting::lcdAdjust1, 4);
    s.set(Setting::lcdAdjust2, 19);
    f.useLine(kMissingPort);
    service = std::make_unique<TFmService>(*f.window);
    service->show();
    service->activateWindow();
    // Keyboard focus and key events reach the service window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(service.get()));
  }

  QAction* item(const char* name) const { return service->findChild<QAction*>(name); }
  template <typename W = QLineEdit>
  W* field(const char* name) const { return service->findChild<W*>(name); }

  // The queued Yes answers the confirmation that entering the adjust page asks for. Without it,
  // the page stays on Main, as mainPageOffersNeitherProgramNorSendCommand shows.
  void openAdjustPage() {
    f.dialogs->answers = {kAnswerYes};
    item("smenuAdjust")->trigger();
    QCOMPARE(service->page(), int(TFmService::AdjustPage));
  }

  // Types into a field as the operator would, then leaves it.
  void typeAndLeave(const char* name, const char* text, const char* next) {
    // Mouse focus and selectAll make the typed text replace the old value. Moving focus to `next`
    // with the Tab reason is what triggers the field's leave check.
    QLineEdit* edit = field(name);
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    field<QWidget>(next)->setFocus(Qt::TabFocusReason);
  }

  // Messages shown with `code`'s text (a reason may follow it on its own line).
  int shownCount(int code) const {
    // Counts shown messages whose text begins with this code's text. rfind at position 0 is a
    // prefix test, so a message followed by a reason on the next line still counts.
    const std::string text = messageFor(code).text;
    int n = 0;
    for (const MessageText& m : f.dialogs->shown) n += m.text.rfind(text, 0) == 0;
    return n;
  }

 private slots:
  // Both store-completion timings are set to 150 ms before any test opens a service window.
  void init() {
    f.open();
    LinkTimings timings;
    timings.storeCompletion2048 = Millis{150};
    timings.storeCompletion4096 = Millis{150};
    f.window->pagerCommands().setLinkTimings(timings);
  }
  void cleanup() {
    service.reset();
    f.window.reset();
  }

  // The checks come in order: entering the page, answering No (only one question, still on Main),
  // then answering Yes.
  void mainPageOffersNeitherProgramNorSendCommand() {
    openOn(177);
    QCOMPARE(service->windowTitle(), QString("Kestra Dune PPS - Service "));
    QCOMPARE(service->page(), int(TFmService::MainPage));
    auto* pages = field<QTabWidget>("servicePgc");
    QVERIFY(pages->isTabVisible(0) && !pages->isTabVisible(1) && !pages->isTabVisible(2));
    QVERIFY(!item("smenuProgram")->isEnabled());
    QVERIFY(!item("smenuCommand")->isEnabled());
    for (const char* name : {"smenuHelp", "smenuAdjust", "smenuTest", "smenuQuick", "smenuMsg", "smenuChirp", "smenuExit"})
      QVERIFY2(item(name)->isEnabled(), name);
    QCOMPARE(field<QComboBox>("serviceComboAnn")->currentText(), QString("ALL ON"));

    f.dialogs->answers = {kAnswerNo};
    item("smenuAdjust")->trigger();  // -73 answered No
    QCOMPARE(int(f.dialogs->asked.size()), 1);
    QCOMPARE(f.dialogs->asked[0].text.text, confirmationFor(Result::ConfirmTunedValues).text);
    QCOMPARE(service->page(), int(TFmService::MainPage));

    openAdjustPage();
    QVERIFY(item("smenuProgram")->isEnabled());
    for (const char* name : {"smenuAdjust", "smenuTest", "smenuQuick", "smenuMsg", "smenuChirp", "smenuCommand"})
      QVERIFY2(!item(name)->isEnabled(), name);
    QCOMPARE(field<QLabel>("servicePanel1")->text(), QString("F1-Help | F2-Program | F10-Exit"));
  }

  // Type 113 shows the text contrast group and hides the LCD group. A refused value puts the focus
  // back in its field and sets adjustErrorState to the refused code.
  void textContrastOutOfRangeIsRefused() {
    openOn(113);
    openAdjustPage();
    QVERIFY(field<QGroupBox>("gb_contrastAdjustValue")->isVisible());
    QVERIFY(!field<QGroupBox>("gb_lcdAdjust1")->isVisible());
    QCOMPARE(field("ed_contrastAdjustValue")->text(), QString("9"));
    typeAndLeave("ed_contrastAdjustValue", "20", "ed_IconContrastAdjustValue");
    QTRY_COMPARE(shownCount(Result::TextContrastRange15), 1);
    QTRY_COMPARE(QApplication::focusWidget(), field("ed_contrastAdjustValue"));
    QCOMPARE(service->adjustErrorState(), int(Result::TextContrastRange15));

    // F2 refuses even though the icon contrast is valid: nothing goes to the port.
    f.dialogs->shown.clear();
    // The pending error is shown again and is the only message. The window stays open and the
    // stored "9" is unchanged.
    item("smenuProgram")->trigger();
    QCOMPARE(shownCount(Result::TextContrastRange15), 1);
    QCOMPARE(int(f.dialogs->shown.size()), 1);
    QVERIFY(service->isVisible());
    QCOMPARE(f.window->codeplug().store.text(Setting::contrastAdjustValue), std::string("9"));

    // 15 is taken, since the focus moves on to the icon field, and the 4 typed there is refused
    // with its own code.
    typeAndLeave("ed_contrastAdjustValue", "15", "ed_IconContrastAdjustValue");
    typeAndLeave("ed_IconContrastAdjustValue", "4", "ed_contrastAdjustValue");
    QTRY_COMPARE(shownCount(Result::IconContrastRange), 1);
    QTRY_COMPARE(QApplication::focusWidget(), field("ed_IconContrastAdjustValue"));
    QCOMPARE(service->adjustErrorState(), int(Result::IconContrastRange));
  }

  // Type 145 shows the LCD group. The hidden second LCD field follows the first at value + 15: the
  // seeded 4 gives 19, 16 gives 31, and 0 gives 15. A value of 17 is refused.
  void lcdAdjustFollowsItsField() {
    openOn(145);
    openAdjustPage();
    QVERIFY(field<QGroupBox>("gb_lcdAdjust1")->isVisible());
    QVERIFY(!field<QGroupBox>("gb_contrastAdjustValue")->isVisible());
    QVERIFY(!field("ed_lcdAdjust2")->isVisible());
    QCOMPARE(field("ed_lcdAdjust2")->text(), QString("19"));
    QLineEdit* lcd = field("ed_lcdAdjust1");
    lcd->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), lcd);
    lcd->selectAll();
    QTest::keyClicks(lcd, "16");
    QCOMPARE(field("ed_lcdAdjust2")->text(), QString("31"));
    QTest::keyClick(lcd, Qt::Key_Backspace);
    // After the first Backspace the edit shows "1". Removing the last digit leaves "0" at once,
    // not an empty field.
    QTest::keyClick(lcd, Qt::Key_Backspace);  // the last digit gone: "0" at once
    QCOMPARE(lcd->text(), QString("0"));
    QCOMPARE(field("ed_lcdAdjust2")->text(), QString("15"));
    typeAndLeave("ed_lcdAdjust1", "17", "ed_IconContrastAdjustValue");
    QTRY_COMPARE(shownCount(Result::TextContrastRange16), 1);
    QTRY_COMPARE(QApplication::focusWidget(), lcd);
    QCOMPARE(service->adjustErrorState(), int(Result::TextContrastRange16));
  }

  // F10 goes back to the Main page without closing the window. Reopening the adjust page shows the
  // seeded index 3 and "9", not the edited 12 and "5". The short wait lets the leave check of the
  // last field finish before Exit.
  void f10RestoresTheValuesOfTheAdjustPage() {
    openOn(113);
    openAdjustPage();
    field<QComboBox>("cb_secondAdjustValue")->setCurrentIndex(12);
    typeAndLeave("ed_contrastAdjustValue", "5", "ed_IconContrastAdjustValue");
    QTest::qWait(20);
    item("smenuExit")->trigger();
    QCOMPARE(service->page(), int(TFmService::MainPage));
    QVERIFY(service->isVisible());
    openAdjustPage();
    QCOMPARE(field<QComboBox>("cb_secondAdjustValue")->currentIndex(), 3);
    QCOMPARE(field("ed_contrastAdjustValue")->text(), QString("9"));
  }

  // Both edited values are valid, as the zero error state shows, yet closing without F2 leaves the
  // stored contrast texts and second adjust as read and the serviceContrastEdited flag false.
  void closingWithoutProgramLeavesTheCodeplug() {
    openOn(113);
    const SettingsStore before = f.window->codeplug().store;
    openAdjustPage();
    field<QComboBox>("cb_secondAdjustValue")->setCurrentIndex(12);
    typeAndLeave("ed_contrastAdjustValue", "5", "ed_IconContrastAdjustValue");
    typeAndLeave("ed_IconContrastAdjustValue", "1", "ed_contrastAdjustValue");
    QTest::qWait(20);
    QCOMPARE(service->adjustErrorState(), 0);
    service->close();
    QVERIFY(!service->isVisible());
    const SettingsStore& after = f.window->codeplug().store;
    for (Setting s : {Setting::contrastAdjustValue, Setting::IconContrastAdjustValue})
      QCOMPARE(after.text(s), before.text(s));
    QCOMPARE(after.get(Setting::secondAdjustValue), before.get(Setting::secondAdjustValue));
    QVERIFY(!f.window->codeplug().serviceContrastEdited);
  }

  // F4 reads over the missing port. The timer polls every 5 ms for a modal service window and
  // closes any it finds, so the test cannot hang. It records that one appeared, which must not
  // happen. Afterwards the home page, the no-pager type and exactly one box are expected.
  void failedReadOpensNoServiceWindow() {
    f.useLine(kMissingPort);
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
      if (auto* w = qobject_cast<TFmService*>(QApplication::activeModalWidget())) {
        opened = true;
        w->done(0);
      }
    });
    watch.start();
    f.press(Qt::Key_F4);
    QTest::qWait(50);
    watch.stop();
    QVERIFY(!opened);
    QCOMPARE(f.page(), kHomePage);
    QCOMPARE(f.window->state().pagerType, int(kNoPagerType));
    QCOMPARE(int(f.dialogs->shown.size()), 1);  // the port's own box
  }

  void testPageRunsEveryKindOfCommand() {
    auto pager = startPager(0x10);
    f.useLine(pager->portPath());
    QString keyResult, afterAnnunciator;
    int pageAfterEntry = -1, pageAfterClose = -1;
    bool stillOpenDuringExchange = false, sawExchange = false;
    // F4 opens the window modally and blocks, so the script is registered before the press and
    // runs inside that modal window.
    whenModal<TFmService>([&](TFmService& w) {
      w.findChild<QAction*>("smenuTest")->trigger();
      pageAfterEntry = w.page();
      w.findChild<QRadioButton*>("rb_test3")->setChecked(true);  // Key Test
      w.findChild<QAction*>("smenuCommand")->trigger();
      keyResult = w.findChild<QLineEdit*>("resultEdit")->text();
      w.findChild<QComboBox*>("serviceComboAnn")->setCurrentIndex(4);  // SPEAKER ON
      w.findChild<QRadioButton*>("rb_test1")->setChecked(true);
      // Closing while the command runs is refused.
      QTimer poke;
      poke.setInterval(5);
      QObject::connect(&poke, &QTimer::timeout, &w, [&] {
        if (!w.exchanging()) return;
        sawExchange = true;
        w.close();
        stillOpenDuringExchange |= w.isVisible();
      });
      poke.start();
      w.findChild<QAction*>("smenuCommand")->trigger();
      poke.stop();
      afterAnnunciator = w.findChild<QLineEdit*>("resultEdit")->text();
      w.close();  // on the Test page: leaves test mode first
      pageAfterClose = w.page();
    });
    f.press(Qt::Key_F4);
    QCOMPARE(pageAfterEntry, int(TFmService::TestPage));
    QCOMPARE(keyResult, QString("LEFT KEY     "));
    QVERIFY(afterAnnunciator.isEmpty());
    QVERIFY(sawExchange);
    QVERIFY(stillOpenDuringExchange);
    QCOMPARE(pageAfterClose, int(TFmService::MainPage));
    QVERIFY2(f.dialogs->shown.empty(), qPrintable(f.dialogs->lastText()));
    // The virtual pager records every test command it received. Four are expected, in order, the
    // last one sent while closing from the Test page.
    const auto commands = pager->record().testCommands;
    QCOMPARE(int(commands.size()), 4);
    QCOMPARE(int(commands[0].command), 6);
    QCOMPARE(int(commands[1].command), 3);
    QCOMPARE(int(commands[2].closing), 99);
    QCOMPARE(int(commands[3].command), 0);  // the exit command before the window closed
    QVERIFY(!f.window->isBusy());
  }

  // A refused entry says so with its code, once, and stays on the Main page.
  void refusedTestModeStaysOnMain() {
    // A pager that refuses test mode. Entry must fail with NoTestModeAck once, leave the Main page
    // in place, and send no exit command.
    auto pager = startPager(0, 0, true);
    f.useLine(pager->portPath());
    int page = -1;
    whenModal<TFmService>([&](TFmService& w) {
      w.findChild<QAction*>("smenuTest")->trigger();
      page = w.page();
      w.close();
    });
    f.press(Qt::Key_F4);
    QCOMPARE(page, int(TFmService::MainPage));
    QCOMPARE(shownCount(Result::NoTestModeAck), 1);
    QVERIFY(pager->record().testCommands.empty());  // no exit command for a pager not in test mode
  }

  // Entering the quick page shows the QuickPageMode message once and leaves the window on the Main
  // page.
  void quickPageShowsItsInformation() {
    auto pager = startPager();
    f.useLine(pager->portPath());
    int page = -1;
    whenModal<TFmService>([&](TFmService& w) {
      w.findChild<QAction*>("smenuQuick")->trigger();
      page = w.page();
      w.close();
    });
    f.press(Qt::Key_F4);
    QCOMPARE(page, int(TFmService::MainPage));
    QCOMPARE(shownCount(Result::QuickPageMode), 1);
  }

  // F2 of the service window: the pager's image before and after differs
  // only in the hardware-tuned bytes and the checksum. The pager has been
  // programmed by this program before (the first program writes the type
  // block its firmware needs).
  void programChangesOnlyTheTunedBytes() {
    auto pager = startPager();
    f.useLine(pager->portPath());
    // Opens the window with F4, confirms the adjust page, applies `edit` and triggers F2. A closed
    // window means programming succeeded. Otherwise the window is ended with done(0) so the F4
    // press returns.
    auto programWith = [&](const std::function<void(TFmService&)>& edit) {
      bool closed = false;
      whenModal<TFmService>([&](TFmService& w) {
        f.dialogs->answers = {kAnswerYes};
        w.findChild<QAction*>("smenuAdjust")->trigger();
        edit(w);
        w.findChild<QAction*>("smenuProgram")->trigger();
        closed = !w.isVisible();
        if (!closed) w.done(0);
      });
      f.press(Qt::Key_F4);
      return closed;
    };
    // The first run, with no edits, produces the pager image used as `before` in the comparison.
    QVERIFY(programWith([](TFmService&) {}));
    const std::vector<Byte> before = pager->image();
    f.dialogs->shown.clear();
    QVERIFY2(programWith([](TFmService& w) {
               w.findChild<QComboBox*>("cb_secondAdjustValue")->setCurrentIndex(11);
               w.findChild<QLineEdit*>("ed_lcdAdjust1")->setText("9");
               w.findChild<QLineEdit*>("ed_IconContrastAdjustValue")->setText("0");
             }),
             qPrintable(f.dialogs->lastText()));
    QCOMPARE(f.dialogs->lastText(), QString("Success!!"));
    QCOMPARE(f.page(), kHomePage);
    const std::vector<Byte> after = pager->image();
    QCOMPARE(after.size(), before.size());
    const FieldOffsetMap& at = f.window->codeplug().offsets;
    // The five tuned field offsets and the last byte of the image are the only indices allowed to
    // differ. A stray index is reported in hex.
    const std::set<std::size_t> tuned = {at.offset(Field::textContrast), at.offset(Field::synthContrast),
                                         at.offset(Field::secondAdjust), at.offset(Field::lcdAdjust, 0),
                                         at.offset(Field::lcdAdjust, 1), before.size() - 1};
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (before[i] != after[i]) changed.insert(i);
    for (std::size_t i : changed) QVERIFY2(tuned.count(i), qPrintable(QString::number(i, 16)));
    // The LCD value 9 gives a second LCD byte of 24, the same +15 rule the adjust page uses.
    QCOMPARE(int(after[at.offset(Field::lcdAdjust, 0)]), 9);
    QCOMPARE(int(after[at.offset(Field::lcdAdjust, 1)]), 24);
    QCOMPARE(f.window->codeplug().store.get(Setting::lcdAdjust1), 9);
  }

  void failedProgramKeepsTheWindowAndTheCodeplug() {
    // A pager that refuses one block. The program fails with BlockRefused and nothing is counted
    // as programmed. The window stays on the adjust page with the edited value, while the codeplug
    // keeps the value as read.
    auto pager = startPager(0, 1);
    f.useLine(pager->portPath());
    bool open = false;
    int page = -1;
    int lcdBefore = -1, lcdAfter = -2;
    QString shownAfter;
    whenModal<TFmService>([&](TFmService& w) {
      f.dialogs->answers = {kAnswerYes};
      w.findChild<QAction*>("smenuAdjust")->trigger();
      lcdBefore = f.window->codeplug().store.get(Setting::lcdAdjust1);
      // (lcdBefore + 1) % 17 is always different from lcdBefore and stays in 0..16, below the 17
      // that lcdAdjustFollowsItsField shows is refused.
      w.findChild<QLineEdit*>("ed_lcdAdjust1")->setText(QString::number((lcdBefore + 1) % 17));
      w.findChild<QAction*>("smenuProgram")->trigger();
      open = w.isVisible();
      page = w.page();
      lcdAfter = f.window->codeplug().store.get(Setting::lcdAdjust1);
      shownAfter = w.findChild<QLineEdit*>("ed_lcdAdjust1")->text();
      w.close();
    });
    f.press(Qt::Key_F4);
    QVERIFY(open);
    QCOMPARE(page, int(TFmService::AdjustPage));
    QCOMPARE(lcdAfter, lcdBefore);  // the codeplug as read
    QCOMPARE(shownAfter, QString::number((lcdBefore + 1) % 17));  // the window keeps its values
    QCOMPARE(pager->record().programs, 0);
    QCOMPARE(shownCount(Result::BlockRefused), 1);
    QVERIFY(f.dialogs->lastText() != "Success!!");
  }

  // Pictures of the three pages, written when KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    // Three pictures are taken in turn: Main, Adjust, and Test after a Key Test. Exit goes back to
    // Main between Adjust and Test.
    auto pager = startPager(0x10);
    f.useLine(pager->portPath());
    QList<QPixmap> pictures;
    auto grab = [&](TFmService& w) {
      QTest::qWait(50);  // the layout settles
      pictures << w.grab();
    };
    whenModal<TFmService>([&](TFmService& w) {
      grab(w);
      f.dialogs->answers = {kAnswerYes};
      w.findChild<QAction*>("smenuAdjust")->trigger();
      grab(w);
      w.findChild<QAction*>("smenuExit")->trigger();
      w.findChild<QAction*>("smenuTest")->trigger();
      w.findChild<QRadioButton*>("rb_test3")->setChecked(true);
      w.findChild<QAction*>("smenuCommand")->trigger();
      grab(w);
      w.close();
    });
    f.press(Qt::Key_F4);
    QCOMPARE(pictures.size(), 3);
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    const char* names[] = {"service-main.png", "service-adjust.png", "service-test.png"};
    for (int i = 0; i < 3; ++i) {
      QVERIFY(!pictures[i].isNull());
      if (!folder.isEmpty()) QVERIFY(pictures[i].save(QDir(folder).filePath(names[i])));
    }
  }
};

QTEST_MAIN(ServiceWindowTest)
#include "tst_service_window.moc"

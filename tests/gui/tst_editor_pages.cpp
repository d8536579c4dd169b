// The General and Code pages in the window: the key filters of the entry
// fields, the store on leaving a field, guarded page changes, F11 and F12,
// Enter, the busy lock and the help line.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include "editor_fixture.h"
#include "editor_pages.h"

#ifndef Q_MOC_RUN
#include <set>

#include "editor/editor_model.h"
#include "editor/view_names.h"
#endif

using namespace kpps;
using namespace kpps::test;

// Drives the editor's General and Code pages with real key presses and focus moves on a window
// that has a codeplug loaded, then checks what the entry fields accept, what reaches the settings
// store and when a page change is allowed. Every test starts from init(), which opens the fixture
// window and loads a codeplug, and cleanup() destroys the window, so no test inherits another's
// state. A field's text reaches the store when focus leaves it, so most checks read the store only
// after f.focus() has moved on. The fixture records each message in dialogs->shown and each
// question in dialogs->asked, so their counts show how often a refusal or question came up.
class EditorPagesTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }

 private slots:
  void init() {
    // open() creates the window that load() then fills, so the two calls must stay in this order.
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void loadedCodeplugShowsItsCode1() {
    QCOMPARE(f.page(), 0);
    // With the default load, pages 0 to 12 are all visible and only the home page is hidden; the
    // eight-code load in pageKeysWrapAndSkipHiddenPages hides some of them.
    for (int page = 0; page <= 12; ++page) QVERIFY(f.window->pages()->isTabVisible(page));
    QVERIFY(!f.window->pages()->isTabVisible(kHomePage));
    QCOMPARE(QApplication::focusWidget(), f.edit("ed_ICN"));
    QVERIFY(!f.edit("ed_serialNumber")->isEnabled());
    QCOMPARE(f.edit("ed_frequency")->text(), QString("152.40000"));
    f.window->pages()->setCurrentIndex(1);
    QCOMPARE(f.edit("ed_code01")->text(), QString("1234"));
    QCOMPARE(f.edit("ed_function01")->text(), QString("AAAA"));
    QVERIFY(f.edit("ed_function01")->isEnabled());
    // A blank code shows the "NONE   " placeholder, and its function field stays disabled until a
    // code is stored.
    QCOMPARE(f.edit("ed_code02")->text(), QString("NONE   "));
    QVERIFY(!f.edit("ed_function02")->isEnabled());  // a blank code's row stays shut
  }

  // Every field of a page whose rules are built has its control, of its
  // class; whatever the rules show, hide or caption has its control too.
  void everyFieldHasItsControl() {
    const FieldDispatcher& dispatch = f.window->editor().model().dispatcher();
    // A page counts as built only when the dispatcher has a handler for it, and fields of unbuilt
    // pages are skipped.
    auto built = [&dispatch](int page) { return dispatch.handler(page) != nullptr; };
    for (const FieldInfo& field : allFields()) {
      if (!built(field.page)) continue;
      QWidget* w = f.window->findChild<QWidget*>(QString::fromUtf8(field.control.data(), field.control.size()));
      QVERIFY2(w, field.control.data());
      auto* edit = qobject_cast<QLineEdit*>(w);
      // Edit and MaskEdit are both QLineEdit, so only an empty or non-empty input mask tells them
      // apart.
      switch (field.controlClass) {
        case ControlClass::Edit: QVERIFY2(edit && edit->inputMask().isEmpty(), field.control.data()); break;
        case ControlClass::MaskEdit: QVERIFY2(edit && !edit->inputMask().isEmpty(), field.control.data()); break;
        case ControlClass::ComboBox: QVERIFY2(qobject_cast<QComboBox*>(w), field.control.data()); break;
        case ControlClass::CheckBox: QVERIFY2(qobject_cast<QCheckBox*>(w), field.control.data()); break;
        case ControlClass::SpinEdit: QVERIFY2(qobject_cast<QSpinBox*>(w), field.control.data()); break;
      }
    }
    // Controls without a field number of the pages not built yet (Alert) are named here.
    std::set<std::string, std::less<>> otherPages;
    otherPages.insert(view::kOutOfRangeControls.begin(), view::kOutOfRangeControls.end());
    otherPages.insert(view::kLongAlertPeriodControls.begin(), view::kLongAlertPeriodControls.end());
    // This loop checks the other direction: a view control with no widget must either belong to a
    // field of an unbuilt page or be named in otherPages.
    for (const auto& [name, state] : f.window->editor().model().view().controls()) {
      if (f.window->findChild<QWidget*>(QString::fromStdString(name))) continue;
      const FieldInfo* field = fieldInfo(fieldIdOf(name));
      QVERIFY2((field && !built(field->page)) || otherPages.contains(name), name.c_str());
    }
  }

  void codeFieldTakesDigitsOnly() {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    // The letter is dropped, so "12a4" leaves "124". Of the next five digits only 5, 6, 7 and 8
    // fit under the seven-digit cap, which gives "1245678".
    QTest::keyClicks(f.edit("ed_code01"), "12a4");
    QCOMPARE(f.edit("ed_code01")->text(), QString("124"));
    QTest::keyClicks(f.edit("ed_code01"), "56789");  // seven digits at most
    QCOMPARE(f.edit("ed_code01")->text(), QString("1245678"));
  }

  void leavingACodeStoresIt() {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code02");
    QCOMPARE(f.edit("ed_code02")->text(), QString());  // the placeholder makes way
    QTest::keyClicks(f.edit("ed_code02"), "9");
    f.focus("ed_code03");
    // The single typed "9" is padded with zeros to seven digits both in the store and in the
    // field, and the stored code opens the row's function field.
    QCOMPARE(store().text(Setting::code02), std::string("0000009"));
    QCOMPARE(f.edit("ed_code02")->text(), QString("0000009"));
    QVERIFY(f.edit("ed_function02")->isEnabled());
  }

  void functionFieldIsOvertypedOnly() {
    f.window->pages()->setCurrentIndex(1);
    QLineEdit* function = f.edit("ed_function01");
    f.focus("ed_function01");
    function->setCursorPosition(2);
    // Backspace and Delete remove nothing in a function field, so the text keeps its four letters.
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Backspace}) QTest::keyClick(function, key);
    QCOMPARE(function->text(), QString("AAAA"));
    function->setCursorPosition(0);
    // Positions 0 to 2 become T, N and X. The q is refused, so position 3 keeps its A.
    QTest::keyClicks(function, "tnxq");  // letters overtype, in upper case; Q is no function
    QCOMPARE(function->text(), QString("TNXA"));
  }

  void homeIdLetter_data() {
    QTest::addColumn<int>("supportHomeId");
    QTest::addColumn<QString>("text");
    QTest::newRow("home ID support") << 1 << "HAAA";
    QTest::newRow("no home ID support") << 0 << "AAAA";
  }

  void homeIdLetter() {
    QFETCH(int, supportHomeId);
    QFETCH(QString, text);
    // The letter "h" is accepted, as H, only when supporthomeid is 1; with 0 it is refused and the
    // field stays "AAAA".
    store().set(Setting::supporthomeid, supportHomeId);
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_function01");
    f.edit("ed_function01")->setCursorPosition(0);
    QTest::keyClicks(f.edit("ed_function01"), "h");
    QCOMPARE(f.edit("ed_function01")->text(), text);
  }

  void frequencyBlanksStoreAsZeros() {
    f.focus("ed_frequency");
    QLineEdit* frequency = f.edit("ed_frequency");
    frequency->selectAll();
    QTest::keyClick(frequency, Qt::Key_Delete);
    frequency->setCursorPosition(0);
    // "15284" fills the first five mask positions, and the blank decimals are stored as zeros:
    // 152.84000.
    QTest::keyClicks(frequency, "15284");
    f.focus("ed_ICN");
    QCOMPARE(store().text(Setting::frequency), std::string("152.84000"));
    QCOMPARE(frequency->text(), QString("152.84000"));
  }

  void pageKeysWrapAndSkipHiddenPages() {
    f.load(1234, 2);  // eight codes: no "Code 9-12", "Code 13-16" or "Source 9-16"
    QList<int> visited;
    // Eleven F12 presses from page 0 skip the hidden pages 3, 4 and 8 and wrap from 12 back to 0.
    // Two F11 presses from page 1 then go 1 → 0 → 12.
    for (int i = 0; i < 11; ++i) {
      f.press(Qt::Key_F12);
      visited << f.page();
    }
    QCOMPARE(visited, (QList<int>{1, 2, 5, 6, 7, 9, 10, 11, 12, 0, 1}));
    f.press(Qt::Key_F11);
    f.press(Qt::Key_F11);
    QCOMPARE(f.page(), 12);
    QCOMPARE(f.window->editor().helpLine()->toPlainText(),
             QString("F1-Help  |  F2-Program Pager  |  F9-Set To Defaults  |  F10-Exit  |  F11-Prev  |  F12-Next"));
  }

  void invalidCodeBlocksPageChanges() {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    // A refused code blocks every way of leaving the page: a tab click, F12 and the Right arrow on
    // the tab bar. Each attempt adds one message, so the count goes 1, 2, 3.
    QTest::keyClicks(f.edit("ed_code01"), "7");  // below the lowest POCSAG address
    f.clickTab(2);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.dialogs->lastText(), QString::fromStdString(messageFor(-27).text));
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.dialogs->shown.size(), std::size_t(2));
    QTest::keyClick(f.window->pages()->tabBar(), Qt::Key_Right);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.dialogs->shown.size(), std::size_t(3));

    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    // "8" passes the check, so the tab click goes through, the code is stored padded to seven
    // digits, and no further message appears.
    QTest::keyClicks(f.edit("ed_code01"), "8");
    f.clickTab(2);
    QCOMPARE(f.page(), 2);
    QCOMPARE(store().text(Setting::code01), std::string("0000008"));
    QCOMPARE(f.dialogs->shown.size(), std::size_t(3));
  }

  void enterMovesTheFocusAndPressesNoButton() {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code02");
    QTest::keyClicks(f.edit("ed_code02"), "16");
    // Return commits the code in the same way that leaving the field does, and moves the focus on.
    QTest::keyClick(f.edit("ed_code02"), Qt::Key_Return);
    QCOMPARE(store().text(Setting::code02), std::string("0000016"));
    QVERIFY(QApplication::focusWidget() != f.edit("ed_code02"));
    QVERIFY(f.edit("ed_function02")->isEnabled());  // the row opened with the stored code

    // The "Play tone" button comes alive with an alert pattern list.
    f.focus("cb_alertPattern01_1");
    auto* play = f.control<QPushButton>("listenBtn01");
    QVERIFY(play->isEnabled());
    play->setFocus();
    QSignalSpy clicked(play, &QPushButton::clicked);
    // Neither Return on the button nor Enter on the window clicks it. The spy's count of 0 proves
    // this, and the focus still moves away.
    QTest::keyClick(play, Qt::Key_Return);
    QTest::keyClick(f.window.get(), Qt::Key_Enter);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(QApplication::focusWidget() != play);
  }

  void functionKeysWaitWhileBusy() {
    f.window->setBusy(true);
    // While the window is busy, all five function keys are ignored: the page stays at 0 and no
    // question is asked. F12 works again once busy is cleared.
    for (int key : {Qt::Key_F12, Qt::Key_F11, Qt::Key_F9, Qt::Key_F2, Qt::Key_F10}) f.press(key);
    QCOMPARE(f.page(), 0);
    QVERIFY(f.dialogs->asked.empty());
    f.window->setBusy(false);
    f.press(Qt::Key_F12);
    QCOMPARE(f.page(), 1);
  }

  void alertListsStoreTheirChoice() {
    f.window->pages()->setCurrentIndex(1);
    auto* pattern = f.control<QComboBox>("cb_alertPattern01_2");
    QCOMPARE(pattern->count(), 16);
    pattern->setFocus();
    // As the operator's choice from the list would arrive.
    pattern->setCurrentIndex(pattern->findText("UG3"));
    emit pattern->activated(pattern->currentIndex());
    QCOMPARE(store().get(Setting::alertPattern01_2), 11);
  }
};

QTEST_MAIN(EditorPagesTest)
#include "tst_editor_pages.moc"

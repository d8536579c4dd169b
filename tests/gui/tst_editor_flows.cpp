// The main window's flows around the editor pages: showing the editor after
// a read, Set To Defaults, resetting the editor, and pictures of the pages.
#include <QDir>
#include <QPlainTextEdit>

#include "editor_fixture.h"
#include "editor_pages.h"
#include "titles.h"

#ifndef Q_MOC_RUN
#include "editor/field_table.h"
#include "app/messages.h"
#endif

using namespace kpps;
using namespace kpps::test;

class EditorFlowsTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }
  QString helpLine() const { return f.window->editor().helpLine()->toPlainText(); }

  void typeCode1(const char* digits) {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    QTest::keyClicks(f.edit("ed_code01"), digits);
    f.focus("ed_code02");
  }

 private slots:
  void init() { f.open(); }
  void cleanup() { f.window.reset(); }

  void showEditorAfterARead() {
    // What a successful read leaves: the image and its decoded settings.
    const QString path = f.folder.filePath("read.cp");
    QVERIFY(writeType177Codeplug(path, 4321, 2));
    ScriptedOperator op;
    QCOMPARE(loadCodeplug(f.window->codeplug(), path.toStdString(), op), int(Result::Ok));
    f.window->state().pagerType = 177;
    QVERIFY(helpLine().isEmpty());

    f.window->showEditor();
    MainWindow& w = *f.window;
    QCOMPARE(w.windowTitle(), pagerReadCaption());
    QCOMPARE(w.state().currentCodeplugName, QString("NONAME1"));
    QCOMPARE(w.pages()->currentIndex(), 0);
    for (int page = 0; page < kPageCount; ++page)
      QCOMPARE(w.pages()->isTabVisible(page), page < kHomePage && page != 3 && page != 4 && page != 8);
    QCOMPARE(w.state().printPageCount, 10);
    QVERIFY(!w.action("menuLocker")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.edit("ed_ICN"));
    QVERIFY(helpLine().startsWith("F1-Help  |  F2-Program Pager"));
    QCOMPARE(f.edit("ed_code01")->text(), QString("4321"));
    QCOMPARE(f.edit("ed_Code1_tmp")->text(), QString("4321"));  // the read-only copy of secure types

    w.resetEditor();
    QCOMPARE(w.pages()->currentIndex(), kHomePage);
    for (int page = 0; page < kPageCount; ++page) QCOMPARE(w.pages()->isTabVisible(page), page == kHomePage);
    QCOMPARE(w.windowTitle(), baseTitle());
    QVERIFY(w.state().currentCodeplugName.isEmpty());
    QVERIFY(helpLine().isEmpty());
    QCOMPARE(w.state().pagerType, 177);  // kept for F5 and F6
  }

  void setToDefaults_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("code1");
    QTest::newRow("Yes: the image's code comes back") << kAnswerYes << "1234";
    QTest::newRow("No: nothing changes") << kAnswerNo << "0055555";
  }

  void setToDefaults() {
    QFETCH(int, answer);
    QFETCH(QString, code1);
    f.load();
    typeCode1("55555");
    QCOMPARE(store().text(Setting::code01), std::string("0055555"));
    store().set(Setting::cpbPsd_Exit_TOUT, 77);  // as the engineer window leaves it

    f.dialogs->answers = {answer};
    f.press(Qt::Key_F9);
    QCOMPARE(f.dialogs->asked.size(), std::size_t(1));
    QCOMPARE(f.dialogs->asked[0].text.text, confirmationFor(-95).text);
    QCOMPARE(f.edit("ed_code01")->text(), code1);
    QCOMPARE(QString::fromStdString(store().text(Setting::code01)), code1);
    QCOMPARE(store().get(Setting::cpbPsd_Exit_TOUT), 77);  // never reset by defaults
    QCOMPARE(f.page(), 1);
  }

  void setToDefaultsOnThePasswordPageReminds() {
    f.load();
    store().set(Setting::securityLevel, 1);
    f.window->pages()->setCurrentIndex(10);
    f.press(Qt::Key_F9);
    QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs->lastCaption(), QString("successfully"));
    QCOMPARE(f.dialogs->lastText(), QString("Please record your password.\nPress OK button to continue"));
    QCOMPARE(f.dialogs->asked.size(), std::size_t(1));
  }

  // Pictures of the General and Code pages of a type-177 codeplug, written
  // when KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    f.load();
    // One code on each Code page, typed as the operator would.
    for (const char* code : {"ed_code05", "ed_code09", "ed_code13"}) {
      f.window->pages()->setCurrentIndex(fieldInfo(fieldIdOf(code))->page);
      f.focus(code);
      QTest::keyClicks(f.edit(code), QByteArray(code).right(2) + "00");
      QTest::keyClick(f.edit(code), Qt::Key_Return);
    }
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    const char* names[] = {"page-general.png", "page-code1.png", "page-code2.png", "page-code3.png",
                           "page-code4.png"};
    for (int page = 0; page <= 4; ++page) {
      f.window->pages()->setCurrentIndex(page);
      f.window->pages()->setFocus();  // no field shown while it is being edited
      const QPixmap picture = f.window->grab();
      // Every tab of the editor fits the window's width.
      QCOMPARE(f.window->pages()->tabBar()->tabRect(0).left(), 0);
      QVERIFY(!picture.isNull());
      if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(names[page])));
    }
  }
};

QTEST_MAIN(EditorFlowsTest)
#include "tst_editor_flows.moc"

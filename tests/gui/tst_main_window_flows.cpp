// Exit and the close query, Help, and the file commands of the main window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "help_command.h"
#include "app/messages.h"
#include "main_status_bar.h"
#include "main_window_fixture.h"
#include "titles.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// Converts the std::string fields of a MessageText to QString so they compare with QCOMPARE.
QString text(const MessageText& message) { return QString::fromStdString(message.text); }
QString caption(const MessageText& message) { return QString::fromStdString(message.caption); }

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty file read the same.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class MainWindowFlowsTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;
  // The temporary folder lives as long as the test object, so what one slot writes stays for later
  // slots; each slot therefore uses its own file name.
  QTemporaryDir folder;

 private slots:
  void init() { f.open(); }
  void cleanup() { f.window.reset(); }

  // F10 in the editor goes back home without asking anything and without closing the window.
  void exitFromEditorGoesHome() {
    MainWindow& w = *f.window;
    f.enterEditor("/tmp/pager.cp");
    w.setWindowTitle(fileCaption("/tmp/pager.cp"));
    // Type 177 is set just before the exit to check that the type survives the return home.
    w.state().pagerType = 177;
    f.press(Qt::Key_F10);
    QVERIFY(f.dialogs->asked.empty());
    QCOMPARE(w.pages()->currentIndex(), kHomePage);
    for (int i = 0; i < kPageCount; ++i) QCOMPARE(w.pages()->isTabVisible(i), i == kHomePage);
    QCOMPARE(w.windowTitle(), baseTitle());
    QVERIFY(w.state().currentCodeplugName.isEmpty());
    QVERIFY(w.action("menuOpen")->isEnabled());
    QVERIFY(!w.action("menuSave")->isEnabled());
    QCOMPARE(w.state().pagerType, 177);  // kept for F5 and F6
    QVERIFY(w.isVisible());
  }

  void closeQuery_data() {
    QTest::addColumn<int>("passwordResult");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");  // empty: closes without asking
    QTest::addColumn<bool>("closed");
    const QString exitQuestion = "Are you sure exit to WINDOWS ?";
    QTest::newRow("No stays") << 0 << kAnswerNo << exitQuestion << false;
    QTest::newRow("Yes closes") << 0 << kAnswerYes << exitQuestion << true;
    // A start-up password result of 1 makes F10 close at once, with no question asked, even though
    // the queued answer is No.
    QTest::newRow("wrong start-up password") << 1 << kAnswerNo << QString() << true;
  }

  void closeQuery() {
    QFETCH(int, passwordResult);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);
    MainWindow& w = *f.window;
    w.state().startupPasswordResult = passwordResult;
    // One queued answer, taken by the exit question when one is asked.
    f.dialogs->answers = {answer};
    f.press(Qt::Key_F10);  // Exit on the home page closes the window
    if (question.isEmpty()) {
      QVERIFY(f.dialogs->asked.empty());
    } else {
      QCOMPARE(f.dialogs->asked.size(), std::size_t(1));
      QCOMPARE(text(f.dialogs->asked[0].text), question);
      QVERIFY(f.dialogs->asked[0].noIsDefault);  // Yes ends the program
    }
    QCOMPARE(w.isVisible(), !closed);
  }

  void help_data() {
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << false;
    QTest::newRow("present") << true;
  }

  void help() {
    QFETCH(bool, present);
    const QString path = helpFilePath();
    QVERIFY(path.endsWith("/manual/manual.html"));
    QFile file(path);
    // In the present row the folder is made and an empty manual is created; in the missing row the
    // file is never opened, so close does nothing.
    if (present) QVERIFY(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly));
    file.close();
    f.press(Qt::Key_F1);
    if (present) {
      QVERIFY(f.dialogs->shown.empty());
      QCOMPARE(f.dialogs->documents, QStringList{path});
      QCOMPARE(f.dialogs->sections, QStringList{"home"});  // F1 on the home page
      // Removing the file at the end keeps the missing row valid on later runs.
      QVERIFY(file.remove());
    } else {
      QCOMPARE(f.dialogs->lastText(), "Help file not found\n" + path);
      QVERIFY(f.dialogs->documents.isEmpty());
    }
  }

  void loadMissingFile_data() {
    QTest::addColumn<bool>("fromCommandLine");
    QTest::newRow("Load Codeplug") << false;
    QTest::newRow("command line") << true;
  }

  void loadMissingFile() {
    QFETCH(bool, fromCommandLine);
    MainWindow& w = *f.window;
    const QString missing = folder.filePath("absent.cp");
    // Set beforehand so the test can see the failed load clear it.
    w.state().pagerUnprogrammed = true;
    if (fromCommandLine) {
      w.openCodeplugFile(missing);
    } else {
      f.dialogs->pathToOpen = missing;
      f.press(Qt::Key_F8);
    }
    QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs->lastCaption(), QString("ERROR"));
    QCOMPARE(f.dialogs->lastText(), missing + "\ndoes not exist.");
    QVERIFY(f.dialogs->shown.back().icon == MessageIcon::Error);
    QCOMPARE(w.pages()->currentIndex(), kHomePage);
    QCOMPARE(w.windowTitle(), baseTitle());
    QVERIFY(w.state().currentCodeplugName.isEmpty());
    QVERIFY(!w.state().pagerUnprogrammed);
  }

  // A file that cannot be read or written is said so with the reason; the
  // window stays as it was.
  void unreadableAndUnwritableFilesAreSaid() {
    MainWindow& w = *f.window;
    // A folder whose name ends in .cp: the path exists but is not a file, so the load must fail
    // with a reason.
    const QString folderNamedLikeAFile = folder.filePath("folder.cp");
    QVERIFY(QDir().mkpath(folderNamedLikeAFile));
    f.dialogs->pathToOpen = folderNamedLikeAFile;
    f.press(Qt::Key_F8);
    QCOMPARE(f.dialogs->lastCaption(), QString("ERROR"));
    QCOMPARE(f.dialogs->lastText(), folderNamedLikeAFile + "\ncannot be read: is a folder.");
    QCOMPARE(w.pages()->currentIndex(), kHomePage);

    f.enterEditor();
    w.setWindowTitle(pagerReadCaption());
    // The parent folder does not exist, so the save fails; the test checks only the fixed start of
    // the message, not the reason that follows it.
    const QString unwritable = folder.filePath("no-such-folder/out.cp");
    f.dialogs->pathToSave = unwritable;
    w.action("toolBarSave")->trigger();
    QCOMPARE(f.dialogs->lastCaption(), QString("Cannot save file"));
    QVERIFY2(f.dialogs->lastText().startsWith(unwritable + "\ncannot be written: "), qPrintable(f.dialogs->lastText()));
    QVERIFY(f.dialogs->shown.back().icon == MessageIcon::Error);
    QCOMPARE(w.windowTitle(), pagerReadCaption());
    // The failed save changes neither the title nor the NONAME1 name.
    QCOMPARE(w.state().currentCodeplugName, QString("NONAME1"));
  }

  void saveWithNothingLoaded() {
    // An empty name leaves nothing loaded, so Ctrl+S must refuse without ever opening a save
    // dialog.
    f.enterEditor(QString());
    f.press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs->saveDialogs, 0);
    QCOMPARE(f.dialogs->lastCaption(), QString("Error Message"));
    QCOMPARE(f.dialogs->lastText(), QString("\nYou have to read (pager) or open the file first.\n"));
  }

  void saveOverExistingFileAnsweredNo() {
    MainWindow& w = *f.window;
    const QString path = folder.filePath("kept.cp");
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // Known contents, so the comparison after the No answer proves the file was not overwritten.
    existing.write("S00600004844521B\n");
    existing.close();
    f.enterEditor();
    w.setWindowTitle(pagerReadCaption());
    f.dialogs->pathToSave = path;
    f.dialogs->answers = {kAnswerNo};

    w.action("toolBarSave")->trigger();
    QCOMPARE(f.dialogs->asked.size(), std::size_t(1));
    const auto& question = f.dialogs->asked[0];
    QCOMPARE(caption(question.text), QString("Save As - Warning"));
    QCOMPARE(text(question.text), path + " already exists.\nDo you want to replace it ?\n");
    QVERIFY(question.text.icon == MessageIcon::Question);
    QVERIFY(question.noIsDefault);
    QCOMPARE(contents(path), QByteArray("S00600004844521B\n"));
    QCOMPARE(w.windowTitle(), pagerReadCaption());
    QCOMPARE(w.state().currentCodeplugName, QString("NONAME1"));
    QVERIFY(f.dialogs->shown.empty());
  }
};

QTEST_MAIN(MainWindowFlowsTest)
#include "tst_main_window_flows.moc"

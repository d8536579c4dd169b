// No edit is lost without a question: leaving the editor, closing the window
// or opening another codeplug with unsaved edits asks Save / Discard /
// Cancel. The caption carries the file name and the mark of unsaved edits;
// File > Recent Files, a dropped file and the window's place persist.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "editor_fixture.h"
#include "recent_files_menu.h"
#include "titles.h"

using namespace kpps;
using namespace kpps::test;

namespace {

enum class Trigger { Exit, Close, Drop };

// What the store of the saved file at `path` holds as code 1; empty when
// the file does not load.
std::string savedCode1(const QString& path) {
  Codeplug codeplug;
  ScriptedOperator op;
  if (loadCodeplug(codeplug, path.toStdString(), op) != Result::Ok) return {};
  return codeplug.store.text(Setting::code01);
}

void dropOn(QWidget* target, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPointF at(target->width() / 2, target->height() / 2);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  drop.ignore();
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
}

}  // namespace

class UnsavedEditsTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  QString loadedPath() const { return f.folder.filePath("pager.cp"); }

  // Types code 1 and, unless told not to, leaves the field so it is stored.
  void editCode1(const char* digits, bool leaveField = true) {
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    f.edit("ed_code01")->selectAll();
    QTest::keyClicks(f.edit("ed_code01"), digits);
    if (leaveField) QTest::keyClick(f.edit("ed_code01"), Qt::Key_Tab);
  }
  std::string code1() const { return f.window->codeplug().store.text(Setting::code01); }

  void fire(Trigger what, const QString& otherFile) {
    switch (what) {
      case Trigger::Exit: f.press(Qt::Key_F10); break;
      case Trigger::Close: f.window->close(); break;
      case Trigger::Drop:
        dropOn(f.edit("ed_code01"), otherFile);
        QTest::qWait(0);  // the drop opens the file once the drag has ended
        QCoreApplication::processEvents();
        break;
    }
  }

 private slots:
  void init() {
    // Each test starts as a new user would: no recent files, no kept place.
    QFile::remove(f.settingsFile());
    QFile::remove(f.folder.filePath("edited.cp"));
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void eachAnswer_data() {
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveDialogCancelled");
    const std::pair<const char*, Trigger> triggers[] = {
        {"F10", Trigger::Exit}, {"close", Trigger::Close}, {"drop", Trigger::Drop}};
    for (const auto& [name, t] : triggers) {
      QTest::newRow(QString("%1, Save").arg(name).toUtf8()) << int(t) << int(UnsavedAnswer::Save) << false;
      QTest::newRow(QString("%1, Save, then no file chosen").arg(name).toUtf8())
          << int(t) << int(UnsavedAnswer::Save) << true;
      QTest::newRow(QString("%1, Discard").arg(name).toUtf8()) << int(t) << int(UnsavedAnswer::Discard) << false;
      QTest::newRow(QString("%1, Cancel").arg(name).toUtf8()) << int(t) << int(UnsavedAnswer::Cancel) << false;
    }
  }
  void eachAnswer() {
    QFETCH(int, trigger);
    QFETCH(int, answer);
    QFETCH(bool, saveDialogCancelled);
    const auto what = Trigger(trigger);
    const auto given = UnsavedAnswer(answer);
    const QString other = f.folder.filePath("other.cp");
    QVERIFY(writeType177Codeplug(other, 4321));
    const QString savedAs = f.folder.filePath("edited.cp");
    f.dialogs->pathToSave = saveDialogCancelled ? QString() : savedAs;
    f.dialogs->unsavedAnswers = {given};

    // Typed, not stored yet: the question still counts it.
    editCode1("1234567", false);
    fire(what, other);

    QCOMPARE(f.dialogs->unsavedQuestions.size(), std::size_t(1));
    const QString question = QString::fromStdString(f.dialogs->unsavedQuestions[0].text);
    QVERIFY2(question.contains("pager.cp") && question.contains("not saved"), qPrintable(question));
    QVERIFY(f.dialogs->asked.empty());  // one question: never the exit question as well

    const bool saved = given == UnsavedAnswer::Save && !saveDialogCancelled;
    const bool goesOn = saved || given == UnsavedAnswer::Discard;
    QCOMPARE(savedCode1(savedAs), saved ? std::string("1234567") : std::string());
    QCOMPARE(std::stoi(savedCode1(loadedPath())), 1234);  // the loaded file is never written
    QCOMPARE(f.window->isVisible(), !(what == Trigger::Close && goesOn));
    if (!goesOn) {
      // Nothing happened: the editor keeps the edit and shows it unsaved.
      QCOMPARE(f.page(), 1);
      QCOMPARE(code1(), std::string("1234567"));
      QVERIFY(f.window->hasUnsavedEdits());
      QVERIFY(f.window->windowTitle().endsWith(" *"));
      return;
    }
    QVERIFY(!f.window->hasUnsavedEdits());
    if (given == UnsavedAnswer::Discard) QCOMPARE(std::stoi(code1()), what == Trigger::Drop ? 4321 : 1234);
    if (what == Trigger::Exit) QCOMPARE(f.page(), int(kHomePage));
    if (what == Trigger::Drop) {
      QCOMPARE(f.window->state().currentCodeplugName, QFileInfo(other).absoluteFilePath());
      QCOMPARE(f.window->windowTitle(), fileCaption(other));
    }
  }

  void noEditsNoQuestion() {
    f.press(Qt::Key_F10);
    QCOMPARE(f.page(), int(kHomePage));
    f.dialogs->answers = {kAnswerNo};
    f.window->close();
    QVERIFY(f.dialogs->unsavedQuestions.empty());
    QCOMPARE(f.dialogs->asked.size(), std::size_t(1));  // the exit question, as before
    QCOMPARE(QString::fromStdString(f.dialogs->asked[0].text.text), QString::fromStdString(exitQuestion().text));
    QVERIFY(f.window->isVisible());
  }

  void captionShowsTheFileAndTheMark() {
    QCOMPARE(f.window->windowTitle(), fileCaption(loadedPath()));
    // Passing through a field is no edit, even where the page rewrites the
    // value as it stores it.
    f.window->pages()->setCurrentIndex(1);
    f.focus("ed_code01");
    QTest::keyClick(f.edit("ed_code01"), Qt::Key_Tab);
    QVERIFY(!f.window->hasUnsavedEdits());
    QCOMPARE(f.window->windowTitle(), fileCaption(loadedPath()));
    editCode1("1234567");
    QCOMPARE(f.window->windowTitle(), fileCaption(loadedPath()) + " *");
    const QString savedAs = f.folder.filePath("edited.cp");
    f.dialogs->pathToSave = savedAs;
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.window->windowTitle(), fileCaption(savedAs));
    // Typing the saved value back in is no edit.
    editCode1("1234567");
    QVERIFY(!f.window->hasUnsavedEdits());
  }

  void recentFilesPersistAndAGoneFileLeaves() {
    const QString other = f.folder.filePath("other.cp");
    QVERIFY(writeType177Codeplug(other, 4321));
    f.window->openCodeplugFile(other);
    QMenu* recent = f.window->findChild<QMenu*>("menuRecent");
    QVERIFY(recent);
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions()[0]->data().toString(), QFileInfo(other).absoluteFilePath());
    QCOMPARE(recent->actions()[1]->data().toString(), QFileInfo(loadedPath()).absoluteFilePath());

    // A new window of the same user lists them too, and opens one.
    f.window.reset();
    f.open();
    recent = f.window->findChild<QMenu*>("menuRecent");
    QCOMPARE(recent->actions().size(), 2);
    recent->actions()[1]->trigger();
    QCOMPARE(f.window->state().currentCodeplugName, QFileInfo(loadedPath()).absoluteFilePath());
    QCOMPARE(f.page(), 0);
    QCOMPARE(recent->actions()[0]->data().toString(), QFileInfo(loadedPath()).absoluteFilePath());

    // A listed file that is gone says so and leaves the list.
    QVERIFY(QFile::remove(other));
    recent->actions()[1]->trigger();
    QVERIFY(f.dialogs->lastText().endsWith("\ndoes not exist."));
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(f.window->state().currentCodeplugName, QFileInfo(loadedPath()).absoluteFilePath());
  }

  void onlyCodeplugFilesAreTakenByADrop() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.folder.filePath("notes.txt"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(f.window->pages(), &enter);
    QVERIFY(!enter.isAccepted());
  }

  void theWindowKeepsItsPlace() {
    f.press(Qt::Key_F10);
    f.window->move(64, 48);
    const QPoint place = f.window->pos();
    const QSize size = f.window->size() + QSize(30, 20);
    f.window->resize(size);
    f.dialogs->answers = {kAnswerYes};
    QVERIFY(f.window->close());
    f.window.reset();
    f.open();
    QCOMPARE(f.window->pos(), place);
    QCOMPARE(f.window->size(), size);
  }
};

QTEST_MAIN(UnsavedEditsTest)
#include "tst_unsaved_edits.moc"

// The details of the window's dialogs: No is the default answer where Yes
// loses work, passwords are typed unseen, message boxes sit centred on the
// window and show their captions in full, and the setup dialog's Apply never
// stores a port that was given for one run.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/comm_settings.h"
#include "dialogs.h"
#include "dialogs/qt_settings_store.h"
#include "dialogs/security_dialog.h"
#include "dialogs/setup_dialog.h"
#include "gui_operator.h"
#include "main_window_fixture.h"
#include "modal_dialog.h"
#include "on_top.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// Selects which action should raise the question in the data-driven test.
enum class Question { Exit, SetToDefaults };

// All fields start false, so a box that never appeared fails every check.
struct BoxSeen {
  bool seen = false;
  bool noIsDefault = false;
  bool centred = false;
  bool captionFits = false;
};

// No counts as default only when a No button exists; centred allows up to 4 pixels of Manhattan
// distance between the centres of box and window; captionFits compares the box width with
// captionWidth.
BoxSeen look(QMessageBox& box, const QWidget& window) {
  BoxSeen s;
  s.seen = true;
  s.noIsDefault = box.button(QMessageBox::No) && box.defaultButton() == box.button(QMessageBox::No);
  s.centred = (box.frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 4;
  s.captionFits = box.width() >= captionWidth(box);
  return s;
}

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry a Question.
Q_DECLARE_METATYPE(Question)

class DialogDetailsTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;

 private slots:
  void cleanup() { f.window.reset(); }

  void questionsThatLoseWorkDefaultToNo_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("text");
    QTest::newRow("exit the program") << Question::Exit << QString::fromStdString(exitQuestion().text);
    QTest::newRow("set to defaults") << Question::SetToDefaults
                                     << QString::fromStdString(confirmationFor(Result::ConfirmDefaults).text);
  }

  // Closing the window asks the exit question; F9 in the editor asks to confirm defaults. Exactly
  // one question must be recorded, with No as its default, and the recorder answers No because no
  // answers are queued.
  void questionsThatLoseWorkDefaultToNo() {
    QFETCH(Question, question);
    QFETCH(QString, text);
    f.open();
    switch (question) {
      case Question::Exit: f.window->close(); break;
      case Question::SetToDefaults:
        f.enterEditor();
        f.press(Qt::Key_F9);
        break;
    }
    QCOMPARE(int(f.dialogs->asked.size()), 1);
    QCOMPARE(QString::fromStdString(f.dialogs->asked[0].text.text), text);
    QVERIFY(f.dialogs->asked[0].noIsDefault);
  }

  // The window's boxes as Qt shows them: a question asked with No as its
  // default has the No button as default, and every box is centred on the
  // window and wide enough for its caption.
  void boxesAreCentredAndShowTheirCaptions() {
    f.open();
    // QtDialogs shows real Qt boxes with the window as parent, unlike the recording dialogs of the
    // fixture.
    QtDialogs dialogs(f.window.get());
    BoxSeen question, message;
    // whenModal is armed before ask because ask blocks in exec; its timer finds the box once it is
    // modal, reads it and answers. Capturing by reference holds because the call returns only
    // after the action ran.
    whenModal<QMessageBox>([&](QMessageBox& box) {
      question = look(box, *f.window);
      box.button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.ask(exitQuestion(), true), kAnswerNo);
    whenModal<QMessageBox>([&](QMessageBox& box) {
      message = look(box, *f.window);
      box.accept();
    });
    // A caption far longer than its text tests that the box widens to show the caption in full.
    dialogs.show({"A caption that is much longer than the text below it", "Done.", MessageIcon::Information});
    QVERIFY(question.seen);
    QVERIFY(question.noIsDefault);
    QVERIFY(question.centred);
    QVERIFY(message.seen);
    QVERIFY(message.centred);
    QVERIFY(message.captionFits);
  }

  void passwordsAreTypedUnseen() {
    f.open();
    GuiOperator op(*f.dialogs, {});
    // The prompt is built without being shown; only its edit field's echo mode is checked.
    TFmSecurity prompt(PasswordPromptMode::PagerPassword, op, f.window.get());
    QCOMPARE(childOf<QLineEdit>(prompt, "pwdLabelEdit")->echoMode(), QLineEdit::Password);

    QLineEdit::EchoMode setupEcho = QLineEdit::Normal;
    // The setup dialog is rejected after the look, so nothing it holds is applied.
    whenModal<TFmSetup>([&setupEcho](TFmSetup& d) {
      setupEcho = childOf<QLineEdit>(d, "ed_swPassword")->echoMode();
      d.reject();
    });
    f.window->action("setupCommunication")->trigger();
    QCOMPARE(setupEcho, QLineEdit::Password);
  }

  // The run's port comes from the command line as /dev/ttyKPPS1 while the settings file holds
  // COM3; leaving the field alone must keep COM3 stored, and typing another port must both store
  // it and put it in force.
  void applyKeepsTheStoredPortUnlessAnotherIsChosen_data() {
    QTest::addColumn<QString>("chosen");  // empty: the run's port is left as it is
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inForce");
    QTest::newRow("the run's port") << QString() << "COM3" << "/dev/ttyKPPS1";
    QTest::newRow("another port") << "/dev/ttyKPPS2" << "/dev/ttyKPPS2" << "/dev/ttyKPPS2";
  }

  void applyKeepsTheStoredPortUnlessAnotherIsChosen() {
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QFETCH(QString, inForce);
    // The settings file is removed first so COM3 is the only port it holds.
    QFile::remove(f.settingsFile());
    {
      // The inner braces end this store before the window opens and reads the file.
      QtSettingsStore store(f.settingsFile());
      MemorySettingsStore empty;
      // Defaults come from an empty store; only the port is changed.
      CommSettings settings = readCommSettings(empty);
      settings.port = "COM3";
      writeCommSettings(store, settings);
    }
    f.open(parseAppOptions({"kestra-pps", "--port", "/dev/ttyKPPS1"}));
    whenModal<TFmSetup>([&chosen](TFmSetup& d) {
      if (!chosen.isEmpty()) {
        auto* port = childOf<QLineEdit>(d, "TntEdit2");
        // Selecting all first makes the typed text replace the field's contents.
        port->selectAll();
        QTest::keyClicks(port, chosen);
      }
      // TntButton2 is clicked in both rows, whether or not the port was changed.
      QTest::mouseClick(childOf<QPushButton>(d, "TntButton2"), Qt::LeftButton);
    });
    f.window->action("setupCommunication")->trigger();
    // A fresh store reads back what Apply wrote; getString returns an optional, so the expected
    // value is wrapped in one.
    QCOMPARE(QtSettingsStore(f.settingsFile()).getString("Port"), std::optional<std::string>(stored.toStdString()));
    QCOMPARE(QString::fromStdString(f.window->state().comm.portName), inForce);
  }
};

QTEST_MAIN(DialogDetailsTest)
#include "tst_dialog_details.moc"

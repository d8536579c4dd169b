// The main window with its persisted communication settings: the first
// start, the work files folder of the file dialogs, the Communication Setup
// command, the start-up password, the --port option and the pager password
// prompt.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/qt_settings_store.h"
#include "dialogs/security_dialog.h"
#include "dialogs/setup_dialog.h"
#include "gui_operator.h"
#include "help_command.h"
#include "app/comm_settings.h"
#include "main_window_fixture.h"
#include "modal_dialog.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// What the setup dialog showed when it opened.
struct SetupShown {
  QString port;  // the chosen port (hidden edit)
  // The current index of each combo box, -1 until read from a dialog.
  int bitRateItem = -1, parityItem = -1, dataBitsItem = -1, stopBitsItem = -1;
  QString archPath;
};

// Called inside the modal callback before Cancel, while the dialog and its widgets still exist.
SetupShown shownIn(TFmSetup& d) {
  return {childOf<QLineEdit>(d, "TntEdit1")->text(),      childOf<QComboBox>(d, "cb_bitRate")->currentIndex(),
          childOf<QComboBox>(d, "cb_parity")->currentIndex(), childOf<QComboBox>(d, "cb_dataBits")->currentIndex(),
          childOf<QComboBox>(d, "cb_stopBits")->currentIndex(), childOf<QLineEdit>(d, "ed_archPath")->text()};
}

void click(QWidget& dialog, const char* button) {
  QTest::mouseClick(childOf<QPushButton>(dialog, button), Qt::LeftButton);
}

// The executable's folder as std::string, for comparison with the string fields of the settings
// and the configuration.
std::string exeFolder() { return executableFolder().toStdString(); }

}  // namespace

class StartupAndSetupTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;

  // Opens a new store on the fixture's file at each call, so every read shows what is on disk at
  // that moment.
  QtSettingsStore storeFile() { return QtSettingsStore(f.settingsFile()); }
  // A settings file as an earlier run left it.
  void storeSettings(const CommSettings& settings) {
    QtSettingsStore store(f.settingsFile());
    writeCommSettings(store, settings);
  }
  // An empty memory store yields the first-start defaults without touching the file; tests change
  // one field and keep the rest.
  CommSettings defaults() {
    MemorySettingsStore empty;
    return readCommSettings(empty);
  }

 private slots:
  // Removing the file makes each slot a first start unless it writes settings itself; cleanup
  // destroys the window so the next open builds a new one.
  void init() { QFile::remove(f.settingsFile()); }
  void cleanup() { f.window.reset(); }

  void firstStartWritesTheDefaults() {
    QVERIFY(!QFile::exists(f.settingsFile()));
    f.open();
    QtSettingsStore file(f.settingsFile());
    QCOMPARE(file.getString("Port"), std::optional<std::string>("COM1"));
    QCOMPARE(file.getInteger("BaudRate"), std::optional<int>(4800));
    QCOMPARE(file.getInteger("Parity"), std::optional<int>(0));
    // The stored codes are combo indices: DataSize 3 is "8" in the list 5, 6, 7, 8, and Parity 0
    // and StopBits 0 are None and 1.
    QCOMPARE(file.getInteger("DataSize"), std::optional<int>(3));
    QCOMPARE(file.getInteger("StopBits"), std::optional<int>(0));
    QCOMPARE(file.getString("Software Password"), std::optional<std::string>(""));
    QCOMPARE(file.getString("WorkFiles Path"), std::optional<std::string>(""));

    const CommConfiguration& comm = f.window->state().comm;
    QCOMPARE(comm.portName, std::string("COM1"));
    QCOMPARE(comm.bitRate, 4800);
    QCOMPARE(int(comm.configuredRateCommand), 0xAA);
    // The file keeps an empty work path, while the configuration in force uses the executable's
    // folder.
    QCOMPARE(comm.workFilesFolder, exeFolder());
    // No password is set: nothing is asked.
    QVERIFY(f.dialogs->shown.empty());
    QCOMPARE(f.window->state().startupPasswordResult, 0);
  }

  void fileDialogsStartInTheWorkFilesFolder_data() {
    QTest::addColumn<bool>("pathSet");
    QTest::addColumn<bool>("save");
    QTest::newRow("no path, load") << false << false;
    QTest::newRow("no path, save") << false << true;
    QTest::newRow("path, load") << true << false;
    QTest::newRow("path, save") << true << true;
  }

  void fileDialogsStartInTheWorkFilesFolder() {
    QFETCH(bool, pathSet);
    QFETCH(bool, save);
    // The folder stays alive for the whole row, so the path the file dialog is given exists.
    QTemporaryDir work;
    CommSettings settings = defaults();
    if (pathSet) settings.workFilesPath = work.path().toStdString();
    storeSettings(settings);
    f.open();
    // Saving needs the editor and Ctrl+S, while F8 opens a file from the main window; each way
    // must start in the same folder.
    if (save) {
      f.enterEditor();
      f.press(Qt::Key_S, Qt::ControlModifier);
      QCOMPARE(f.dialogs->saveDialogs, 1);
    } else {
      f.press(Qt::Key_F8);
      QCOMPARE(f.dialogs->openDialogs, 1);
    }
    QCOMPARE(f.dialogs->lastFolder, pathSet ? work.path() : executableFolder());
  }

  void setupAppliedPersistsAndReloads() {
    f.open();
    MainWindow& w = *f.window;
    // The callback is registered before trigger opens the dialog modally; it then fills in the
    // dialog and presses Apply.
    whenModal<TFmSetup>([](TFmSetup& d) {
      auto* port = childOf<QLineEdit>(d, "TntEdit2");
      // Selecting the whole text first makes the typed path replace the default COM1.
      port->selectAll();
      QTest::keyClicks(port, "/dev/ttyKPPS0");
      childOf<QComboBox>(d, "cb_bitRate")->setCurrentIndex(2);   // 19200
      childOf<QComboBox>(d, "cb_parity")->setCurrentIndex(2);    // Even
      childOf<QComboBox>(d, "cb_dataBits")->setCurrentIndex(2);  // 7
      childOf<QComboBox>(d, "cb_stopBits")->setCurrentIndex(1);  // 2
      click(d, "TntButton2");
    });
    w.action("setupCommunication")->trigger();

    // Written to the file...
    QtSettingsStore file(f.settingsFile());
    const CommSettings stored = readCommSettings(file);
    QCOMPARE(stored.port, std::string("/dev/ttyKPPS0"));
    QCOMPARE(stored.bitRate, 19200);
    QCOMPARE(stored.parityCode, 2);
    QCOMPARE(stored.dataSizeCode, 2);
    QCOMPARE(stored.stopBitsCode, 1);
    QCOMPARE(stored.workFilesPath, exeFolder());  // an empty path is stored as the executable's folder
    // ...in force at once for the next operation...
    QCOMPARE(w.state().comm, configurationFrom(stored, exeFolder()));
    QCOMPARE(int(w.state().comm.configuredRateCommand), 0xA4);

    // ...shown again by the dialog, and read by the next start.
    SetupShown shown;
    whenModal<TFmSetup>([&shown](TFmSetup& d) {
      shown = shownIn(d);
      click(d, "btnCancel");
    });
    w.action("setupCommunication")->trigger();
    QCOMPARE(shown.port, QString("/dev/ttyKPPS0"));
    QCOMPARE(shown.bitRateItem, 2);
    QCOMPARE(shown.parityItem, 2);
    QCOMPARE(shown.dataBitsItem, 2);
    QCOMPARE(shown.stopBitsItem, 1);
    QCOMPARE(shown.archPath, executableFolder());

    // The configuration is copied before reset because the window's state goes with the window.
    const CommConfiguration applied = w.state().comm;
    f.window.reset();
    f.open();
    QCOMPARE(f.window->state().comm, applied);
  }

  void setupDefaultThenCancel() {
    f.open();
    MainWindow& w = *f.window;
    // Reads the file once before the dialog opens; a file that cannot be opened counts as empty.
    const QByteArray before = [&] {
      QFile file(f.settingsFile());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    whenModal<TFmSetup>([](TFmSetup& d) {
      click(d, "btnDefault");
      click(d, "btnCancel");
    });
    w.action("setupCommunication")->trigger();
    QFile file(f.settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The next pager operation announces 57600 bit/s all the same.
    QCOMPARE(int(w.state().comm.configuredRateCommand), 0xA8);
    QCOMPARE(w.state().comm.bitRate, 4800);
  }

  void setupHelpKey() {
    f.open();
    whenModal<TFmSetup>([](TFmSetup& d) {
      QTest::keyClick(&d, Qt::Key_F1);
      click(d, "btnCancel");
    });
    f.window->action("setupCommunication")->trigger();
    // With a help file present, F1 opens it at the "setup" section; without one, the user sees a
    // message naming the missing path.
    if (QFileInfo::exists(helpFilePath())) {
      QCOMPARE(f.dialogs->documents, QStringList{helpFilePath()});
      QCOMPARE(f.dialogs->sections, QStringList{"setup"});
    } else
      QCOMPARE(f.dialogs->lastText(), "Help file not found\n" + helpFilePath());
  }

  void startupPassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("submit");
    QTest::addColumn<int>("result");
    // Lower-case typing is accepted for the stored "KESTRA 7"; a wrong answer gives -105 and
    // closing the prompt gives -1.
    QTest::newRow("right") << "kestra 7" << true << 0;
    QTest::newRow("wrong") << "KESTRA" << true << -105;
    QTest::newRow("closed without submitting") << "KESTRA 7" << false << -1;
  }

  void startupPassword() {
    QFETCH(QString, typed);
    QFETCH(bool, submit);
    QFETCH(int, result);
    CommSettings settings = defaults();
    settings.softwarePassword = "KESTRA 7";
    storeSettings(settings);
    QTemporaryDir folder;
    AppOptions options;
    // A file that does not exist in the temporary folder, so an unlocked start has something to
    // report as missing.
    options.codeplugFile = folder.filePath("absent.cp");

    // create rather than open, since startUp is called below with these options after the prompt's
    // callback is in place.
    f.create();
    QString caption;
    whenModal<TFmSecurity>([&caption, typed, submit](TFmSecurity& prompt) {
      caption = prompt.windowTitle();
      auto* edit = childOf<QLineEdit>(prompt, "pwdLabelEdit");
      QTest::keyClicks(edit, typed);
      // Return on the edit submits the answer; Escape on the prompt closes it without an answer.
      QTest::keyClick(submit ? static_cast<QWidget*>(edit) : &prompt, submit ? Qt::Key_Return : Qt::Key_Escape);
    });
    const bool started = f.window->startUp(options);

    QCOMPARE(caption, QString("SOFTWARE PASSWORD"));
    QCOMPARE(f.window->state().startupPasswordResult, result);
    // startUp returns true only for result 0, and only then is the window shown.
    QCOMPARE(started, result == 0);
    QCOMPARE(f.window->isVisible(), result == 0);
    // A locked-out start closes without the exit question.
    QVERIFY(f.dialogs->asked.empty());
    QStringList texts;
    for (const MessageText& m : f.dialogs->shown) texts << QString::fromStdString(m.text);
    if (result == -105)
      QCOMPARE(texts, QStringList{QString::fromStdString(messageFor(-105).text)});
    else if (result == 0)  // only an unlocked start opens the command line's file
      QCOMPARE(texts, QStringList{options.codeplugFile + "\ndoes not exist."});
    else
      QVERIFY(texts.isEmpty());
  }

  void portOptionOverridesWithoutWriting() {
    CommSettings settings = defaults();
    settings.port = "COM3";
    storeSettings(settings);
    // The list reads like a command line; the --port value replaces the port in force for this run
    // only.
    f.open(parseAppOptions({"kestra-pps", "--port", "/dev/ttyKPPS1"}));
    QCOMPARE(f.window->state().comm.portName, std::string("/dev/ttyKPPS1"));
    // The override is not written: the file still names COM3.
    QCOMPARE(storeFile().getString("Port"), std::optional<std::string>("COM3"));
    // The setup dialog offers the port in force.
    SetupShown shown;
    whenModal<TFmSetup>([&shown](TFmSetup& d) {
      shown = shownIn(d);
      click(d, "btnCancel");
    });
    f.window->action("setupCommunication")->trigger();
    QCOMPARE(shown.port, QString("/dev/ttyKPPS1"));
    // The dialog showed the override, yet Cancel leaves the file's port as it was.
    QCOMPARE(storeFile().getString("Port"), std::optional<std::string>("COM3"));
    // The next start uses the persisted port again.
    f.window.reset();
    f.open();
    QCOMPARE(f.window->state().comm.portName, std::string("COM3"));
  }

  void pagerPasswordPrompt_data() {
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("submit");
    QTest::addColumn<QString>("answer");  // null: cancelled
    QTest::newRow("current") << "Enter Current Password" << "Enter Current Password" << true << "AB1";
    QTest::newRow("new") << "Enter New Password" << "Enter New Password" << true << "AB1";
    // A null QString marks the cancelled row, so an empty optional is expected back.
    QTest::newRow("closed") << "Enter Current Password" << "Enter Current Password" << false << QString();
  }

  void pagerPasswordPrompt() {
    QFETCH(QString, prompt);
    QFETCH(QString, label);
    QFETCH(bool, submit);
    QFETCH(QString, answer);
    // The prompt is opened through GuiOperator alone, with no main window and a null parent for
    // the dialogs.
    QtDialogs dialogs(nullptr);
    GuiOperator op(dialogs, {});
    QString caption, shownLabel;
    whenModal<TFmSecurity>([&caption, &shownLabel, submit](TFmSecurity& d) {
      caption = d.windowTitle();
      shownLabel = childOf<QLabel>(d, "pwdLabelEditLabel")->text();
      auto* edit = childOf<QLineEdit>(d, "pwdLabelEdit");
      // The lower-case "ab1" comes back as "AB1" in the submitted rows.
      QTest::keyClicks(edit, "ab1");
      QTest::keyClick(submit ? static_cast<QWidget*>(edit) : &d, submit ? Qt::Key_Return : Qt::Key_Escape);
    });
    const std::optional<std::string> typed = op.askPassword(prompt.toStdString());
    // The pager prompt's caption differs from the start-up prompt's "SOFTWARE PASSWORD".
    QCOMPARE(caption, QString("PASSWORD"));
    QCOMPARE(shownLabel, label);
    QCOMPARE(typed.has_value(), !answer.isNull());
    // The text is compared only when an answer came back.
    if (typed) QCOMPARE(QString::fromStdString(*typed), answer);
  }
};

QTEST_MAIN(StartupAndSetupTest)
#include "tst_startup_and_setup.moc"

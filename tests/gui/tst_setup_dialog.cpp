/*
 * Drives the TFmSetup dialog on screen against a temporary INI file and a live CommConfiguration.
 * Before each slot, init removes the file and reads it as at start-up, which writes the defaults,
 * then builds live_ from them. openDialog gives the dialog the store, live_, a fixed port list and
 * a fixed executable folder. It shows the dialog and waits until it is exposed, so clicks land on
 * real geometry. The slots check captions and items, that Apply changes both the file and live_,
 * how typed device paths are stored and shown again, that Default then Cancel leaves the file byte
 * for byte, and that F1 asks for help.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/qt_settings_store.h"
#include "dialogs/setup_dialog.h"
#include "app/comm_settings.h"

using namespace kpps;

namespace {

// Passed to the dialog as the executable's folder, so an empty work path is shown as this folder.
const QString kExeFolder = "/opt/kestra-pps";
// Neither entry names COM1, so at the first start no row of the port list is selected.
const QStringList kPorts{"Bluetooth Link (COM5)", "USB Serial Port (COM3)"};

// Finds a widget by its object name; qFatal ends the whole run at once rather than leaving a null
// pointer for the test to use.
template <typename W>
W* child(QWidget& dialog, const char* name) {
  auto* w = dialog.findChild<W*>(name);
  if (!w) qFatal("no child %s", name);
  return w;
}

}  // namespace

class TestSetupDialog : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void showsThePartsCaptionsAndItems();
  void appliedSettingsPersistAndReload();
  void typedDevicePathsAreStored_data();
  void typedDevicePathsAreStored();
  void defaultThenCancelWritesNothing();
  void f1AsksForHelp();

 private:
  // A fresh settings file, read as at start-up.
  void startUp() {
    // Removing the file first makes every slot start from the defaults, which readCommSettings
    // writes back to the new file.
    QFile::remove(iniPath());
    store_ = std::make_unique<QtSettingsStore>(iniPath());
    live_ = configurationFrom(readCommSettings(*store_), kExeFolder.toStdString());
  }
  std::unique_ptr<TFmSetup> openDialog() {
    // The lambda supplies the dialog's port list, so the test never depends on the ports of the
    // machine it runs on.
    auto dialog = std::make_unique<TFmSetup>(*store_, live_, nullptr, [] { return kPorts; }, kExeFolder);
    dialog->show();
    // A mouse click on a list item needs on-screen item geometry, so a dialog that never appears
    // aborts the run.
    if (!QTest::qWaitForWindowExposed(dialog.get())) qFatal("setup dialog not shown");
    return dialog;
  }
  QString iniPath() const { return dir_.filePath("kestra.ini"); }

  QTemporaryDir dir_;
  std::unique_ptr<QtSettingsStore> store_;
  CommConfiguration live_;
};

// QtTest calls init before every test slot, so each slot gets a fresh file and a fresh live_.
void TestSetupDialog::init() { startUp(); }

void TestSetupDialog::showsThePartsCaptionsAndItems() {
  auto d = openDialog();
  QCOMPARE(d->windowTitle(), QString("Setup Computer Configuration"));
  auto* tabs = d->findChild<QTabWidget*>();
  QCOMPARE(tabs->tabText(0), QString("Comm Port Settings"));
  QCOMPARE(tabs->tabText(1), QString("Application Settings"));
  // Gathers a combo box's item texts in order, so the whole list and its order are checked at
  // once.
  const auto items = [](QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
  };
  QCOMPARE(items(child<QComboBox>(*d, "cb_bitRate")), QStringList({"57600", "38400", "19200", "9600", "4800"}));
  QCOMPARE(items(child<QComboBox>(*d, "cb_parity")), QStringList({"None", "Odd", "Even"}));
  QCOMPARE(items(child<QComboBox>(*d, "cb_dataBits")), QStringList({"5", "6", "7", "8"}));
  QCOMPARE(items(child<QComboBox>(*d, "cb_stopBits")), QStringList({"1", "2"}));
  QCOMPARE(child<QPushButton>(*d, "btnDefault")->text(), QString("Default"));
  QCOMPARE(child<QPushButton>(*d, "btnCancel")->text(), QString("Cancel"));
  QCOMPARE(child<QPushButton>(*d, "TntButton2")->text(), QString("Apply"));
  QCOMPARE(child<QPushButton>(*d, "archPathBrowseBtn")->text(), QString("..."));
  QVERIFY(child<QLineEdit>(*d, "ed_archPath")->isReadOnly());
  // The hidden TntEdit1 holds the short port name taken from the chosen list entry, as the Apply
  // test shows with COM3.
  QVERIFY(!child<QLineEdit>(*d, "TntEdit1")->isVisible());

  // First start: 4800 selected, the current port is not in the list, the
  // empty work path shows the executable's folder.
  QCOMPARE(child<QComboBox>(*d, "cb_bitRate")->currentText(), QString("4800"));
  QCOMPARE(child<QComboBox>(*d, "cb_dataBits")->currentText(), QString("8"));
  QCOMPARE(child<QListWidget>(*d, "TntListBox1")->count(), 2);
  // Row -1 means no selection, because the stored port COM1 matches no entry in kPorts.
  QCOMPARE(child<QListWidget>(*d, "TntListBox1")->currentRow(), -1);
  QCOMPARE(child<QLineEdit>(*d, "TntEdit2")->text(), QString("COM1"));
  QCOMPARE(child<QLineEdit>(*d, "ed_archPath")->text(), kExeFolder);
}

void TestSetupDialog::appliedSettingsPersistAndReload() {
  {
    auto d = openDialog();
    auto* list = child<QListWidget>(*d, "TntListBox1");
    // Clicks the centre of item 1's rectangle in viewport coordinates, choosing "USB Serial Port
    // (COM3)"; the visible edit takes the whole caption and the hidden one "COM3".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(child<QLineEdit>(*d, "TntEdit2")->text(), QString("USB Serial Port (COM3)"));
    QCOMPARE(child<QLineEdit>(*d, "TntEdit1")->text(), QString("COM3"));

    // By the item lists above, indices 3, 2, 2 and 1 choose 9600, Even, 7 and 2 stop bits.
    child<QComboBox>(*d, "cb_bitRate")->setCurrentIndex(3);
    child<QComboBox>(*d, "cb_parity")->setCurrentIndex(2);
    child<QComboBox>(*d, "cb_dataBits")->setCurrentIndex(2);
    child<QComboBox>(*d, "cb_stopBits")->setCurrentIndex(1);
    child<QCheckBox>(*d, "ck_fullStorageWait")->setChecked(true);
    // Typed in lower case with characters the prompt could never take.
    QTest::keyClicks(child<QLineEdit>(*d, "ed_swPassword"), "kes-tra 1!");
    // The letters come out in upper case and "-" and "!" are dropped, leaving "KESTRA 1".
    QCOMPARE(child<QLineEdit>(*d, "ed_swPassword")->text(), QString("KESTRA 1"));
    QTest::mouseClick(child<QPushButton>(*d, "TntButton2"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
  }
  // live_ changed on Apply with no new read. Parity, data size and stop bits are kept as the
  // chosen indices 2, 2 and 1, and the empty work path became the executable's folder.
  QCOMPARE(live_, (CommConfiguration{"COM3", 9600, 2, 2, 1, 0xA2, kExeFolder.toStdString(), true}));

  // A new run reads what was applied.
  store_ = std::make_unique<QtSettingsStore>(iniPath());
  const CommSettings s = readCommSettings(*store_);
  QCOMPARE(s, (CommSettings{"COM3", 9600, 2, 2, 1, "KESTRA 1", kExeFolder.toStdString(), true}));
  live_ = configurationFrom(s, kExeFolder.toStdString());

  auto d = openDialog();
  // Row 1 is selected again because the stored "COM3" matches the port in that entry's caption.
  QCOMPARE(child<QListWidget>(*d, "TntListBox1")->currentRow(), 1);
  QCOMPARE(child<QLineEdit>(*d, "TntEdit2")->text(), QString("USB Serial Port (COM3)"));
  QCOMPARE(child<QComboBox>(*d, "cb_bitRate")->currentText(), QString("9600"));
  QCOMPARE(child<QComboBox>(*d, "cb_parity")->currentText(), QString("Even"));
  QCOMPARE(child<QComboBox>(*d, "cb_dataBits")->currentText(), QString("7"));
  QCOMPARE(child<QComboBox>(*d, "cb_stopBits")->currentText(), QString("2"));
  QVERIFY(child<QCheckBox>(*d, "ck_fullStorageWait")->isChecked());
  QCOMPARE(child<QLineEdit>(*d, "ed_swPassword")->text(), QString("KESTRA 1"));
}

void TestSetupDialog::typedDevicePathsAreStored_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("shownAgain");
  QTest::newRow("pseudo-terminal") << "/dev/pts/7" << "/dev/pts/7" << "/dev/pts/7";
  QTest::newRow("two-digit COM port") << "COM12" << "\\\\.\\COM12" << "COM12";
  QTest::newRow("short COM port") << "COM2" << "COM2" << "COM2";
}

void TestSetupDialog::typedDevicePathsAreStored() {
  QFETCH(QString, typed);
  QFETCH(QString, stored);
  QFETCH(QString, shownAgain);
  {
    auto d = openDialog();
    auto* port = child<QLineEdit>(*d, "TntEdit2");
    // The edit already shows COM1, so it is cleared before typing.
    port->clear();
    QTest::keyClicks(port, typed);
    QTest::mouseClick(child<QPushButton>(*d, "TntButton2"), Qt::LeftButton);
  }
  // The dialog was destroyed at the end of the block above, so this reads the file after Apply has
  // written it.
  QCOMPARE(QtSettingsStore(iniPath()).getString("Port"), std::optional<std::string>(stored.toStdString()));
  // live_ holds the stored form, prefix included, not the typed text.
  QCOMPARE(QString::fromStdString(live_.portName), stored);
  auto d = openDialog();
  QCOMPARE(child<QLineEdit>(*d, "TntEdit2")->text(), shownAgain);
}

void TestSetupDialog::defaultThenCancelWritesNothing() {
  QFile file(iniPath());
  // init wrote the default file, so it exists and its bytes can be kept for the comparison after
  // Cancel.
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  auto d = openDialog();
  QTest::mouseClick(child<QPushButton>(*d, "btnDefault"), Qt::LeftButton);
  // Default changes only the combo boxes in the dialog; nothing is written yet.
  QCOMPARE(child<QComboBox>(*d, "cb_bitRate")->currentText(), QString("57600"));
  QCOMPARE(child<QComboBox>(*d, "cb_parity")->currentText(), QString("None"));
  QCOMPARE(child<QComboBox>(*d, "cb_dataBits")->currentText(), QString("8"));
  QCOMPARE(child<QComboBox>(*d, "cb_stopBits")->currentText(), QString("1"));
  QTest::mouseClick(child<QPushButton>(*d, "btnCancel"), Qt::LeftButton);
  QCOMPARE(d->result(), int(QDialog::Rejected));

  QVERIFY(file.open(QIODevice::ReadOnly));
  // Identical bytes show that Cancel wrote nothing after Default.
  QCOMPARE(file.readAll(), before);
  // The next pager operation announces 57600 all the same.
  QCOMPARE(live_.configuredRateCommand, Byte(0xA8));
  // bitRate stays at the file's 4800; only the rate command in live_ follows the Default choice.
  QCOMPARE(live_.bitRate, 4800);
}

void TestSetupDialog::f1AsksForHelp() {
  auto d = openDialog();
  // The spy records the arguments of every emission of helpRequested from the dialog.
  QSignalSpy help(d.get(), &TFmSetup::helpRequested);
  QTest::keyClick(d.get(), Qt::Key_F1);
  QCOMPARE(help.size(), 1);
  // front().front() is the first argument of the first emission, the help number the dialog passes
  // on.
  QCOMPARE(help.front().front().toInt(), 995);
}

QTEST_MAIN(TestSetupDialog)
#include "tst_setup_dialog.moc"

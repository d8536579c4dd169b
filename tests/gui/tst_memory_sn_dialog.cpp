// TFmMemorySn: the serial number and memory partition of an unprogrammed
// pager, the partition rows by memory size and maildrop codes, OK and
// Cancel, and the bytes that keep a type-177 pager waiting meanwhile.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/memory_sn_dialog.h"

#ifndef Q_MOC_RUN
#include "counting_line.h"
#include "link/tdcomm.h"
#include "settings/settings_store.h"
#include "unprogrammed_pager.h"
#endif

using namespace kpps;
using kpps::test::CountingLine;

namespace {

// Gathers a combo box's item texts in order, padding included, for exact comparison.
QStringList items(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

}  // namespace

// Each slot first describes an unprogrammed pager in store through pager(), then builds the dialog
// over that store.
class MemorySnDialogTest : public QObject {
  Q_OBJECT
  SettingsStore store;

  void pager(int memoryKB, bool maildropMemory, bool maildropCode) {
    test::setUnprogrammedPager(store, memoryKB, maildropMemory, maildropCode);
  }

  static QComboBox* personal(TFmMemorySn& d) { return d.findChild<QComboBox*>("cb_persMemSizeString"); }
  static QComboBox* maildrop(TFmMemorySn& d) { return d.findChild<QComboBox*>("cb_persMaildropString"); }
  static void click(TFmMemorySn& d, const char* button) {
    QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
  }

 private slots:
  // A 32 KB pager with maildrop memory but no maildrop code, type 177.
  void captionsAndLargeRowsWithoutMaildropCode() {
    pager(32, true, false);
    TFmMemorySn d(store, 177, false, nullptr);
    QCOMPARE(d.windowTitle(), QString("SerialNo / Memory  Partitions Size"));
    QVERIFY(!personal(d)->isEnabled());  // until shown
    d.show();
    QVERIFY(personal(d)->isEnabled() && maildrop(d)->isEnabled());
    // The two lists pair row by row and each pair adds up to 32 KB: 3 with 29, 10 with 22, 21.5
    // with 10.5, and 32 with None.
    QCOMPARE(items(personal(d)), QStringList({"   3K", "   5K", "  10K", "  16K", "21.5K", "  27K", "  32K"}));
    QCOMPARE(items(maildrop(d)), QStringList({"  29K", "  27K", "  22K", "  16K", "10.5K", "   5K", " None"}));
    // Before any choice, the dialog has already preselected 10K against 22K and written code 10 to
    // the store.
    QCOMPARE(personal(d)->currentText(), QString("  10K"));
    QCOMPARE(maildrop(d)->currentText(), QString("  22K"));
    QCOMPARE(store.get(Setting::personalMemorySizeCode), 10);

    // Choosing a row in one list selects it in the other.
    personal(d)->setFocus();
    // End moves the personal list to its last row, 32K, and the maildrop list follows to its
    // paired None.
    QTest::keyClick(personal(d), Qt::Key_End);
    QCOMPARE(maildrop(d)->currentText(), QString(" None"));
    // The typed text ks12345678x is stored as KS12345678, in upper case and cut to ten characters.
    QTest::keyClicks(d.findChild<QLineEdit*>("ed_newSerialNumber"), "ks12345678x");
    click(d, "okBtn");
    QCOMPARE(d.memoryResult(), 0);
    QCOMPARE(store.get(Setting::personalMemorySizeCode), 32);
    QCOMPARE(QString::fromStdString(store.text(Setting::serialNumber)).trimmed(), QString("KS12345678"));
    QCOMPARE(QString::fromStdString(store.text(Setting::persMemSizeString)), QString("  32K"));
    QCOMPARE(QString::fromStdString(store.text(Setting::persMaildropString)), QString(" None"));
  }

  void rowsByMemoryAndMaildropCode_data() {
    QTest::addColumn<int>("memoryKB");
    QTest::addColumn<bool>("maildropMemory");
    QTest::addColumn<bool>("maildropCode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("preselected");
    // Each pair of rows compares texts exactly, so the padding differs on purpose: 32 KB lists
    // give "  10K", 8 KB lists give "  5K"; a maildrop code costs one row at 8 KB.
    QTest::newRow("32 KB with a maildrop code") << 32 << true << true << 6 << "  10K";
    QTest::newRow("8 KB") << 8 << false << false << 6 << "  5K";
    QTest::newRow("8 KB with a maildrop code") << 8 << false << true << 5 << "  5K";
  }
  void rowsByMemoryAndMaildropCode() {
    QFETCH(int, memoryKB);
    QFETCH(bool, maildropMemory);
    QFETCH(bool, maildropCode);
    pager(memoryKB, maildropMemory, maildropCode);
    TFmMemorySn d(store, 152, false, nullptr);
    d.show();
    QTEST(personal(d)->count(), "rows");
    QCOMPARE(maildrop(d)->count(), personal(d)->count());
    QTEST(personal(d)->currentText(), "preselected");
    click(d, "okBtn");
    // OK keeps the preselected row, so the store gets code 10 for 32 KB and 5 for 8 KB.
    QCOMPARE(store.get(Setting::personalMemorySizeCode), memoryKB == 32 ? 10 : 5);
  }

  void typeWithoutPartitionTakesOnlyTheSerialNumber() {
    pager(8, false, false);
    // Type 32 shows no partition lists: they stay disabled and empty, and only the serial number
    // is entered.
    TFmMemorySn d(store, 32, false, nullptr);
    d.show();
    QVERIFY(!personal(d)->isEnabled());
    QCOMPARE(personal(d)->count(), 0);
    QTest::keyClicks(d.findChild<QLineEdit*>("ed_newSerialNumber"), "AB1");
    click(d, "okBtn");
    QCOMPARE(d.memoryResult(), 0);
    QCOMPARE(store.get(Setting::personalMemorySizeCode), 5);
    QCOMPARE(QString::fromStdString(store.text(Setting::serialNumber)).trimmed(), QString("AB1"));
  }

  void cancelAndCloseBoxStopTheProgramming() {
    // Runs once with the Cancel button and once with the close box; both must give the same
    // result.
    for (bool closeBox : {false, true}) {
      pager(32, true, false);
      TFmMemorySn d(store, 177, false, nullptr);
      d.show();
      QTest::keyClick(personal(d), Qt::Key_End);
      QTest::keyClicks(d.findChild<QLineEdit*>("ed_newSerialNumber"), "NEW");
      if (closeBox)
        d.close();
      else
        click(d, "cancelBtn");
      // Either way the result is -17, the store keeps the code and serial number it held before,
      // and the typed serial number is cleared.
      QCOMPARE(d.memoryResult(), -17);
      QCOMPARE(store.get(Setting::personalMemorySizeCode), 10);
      QCOMPARE(QString::fromStdString(store.text(Setting::serialNumber)), QString("OLD0000001"));
      QVERIFY(d.findChild<QLineEdit*>("ed_newSerialNumber")->text().isEmpty());
    }
  }

  void longWaitPagerHearsFromTheDialogWhileItIsOpen() {
    pager(32, true, false);
    CountingLine line;
    TDComm port(line);
    {
      // For type 177, building the dialog with a port opens the line at once, before it is shown.
      TFmMemorySn d(store, 177, false, &port);
      QVERIFY(line.isOpen());
      d.show();
      QTest::qWait(1000);
      // Over about one second, two to four writes are expected; this bounds the pace without
      // pinning the exact timing.
      QVERIFY2(line.written >= 2 && line.written <= 4, qPrintable(QString::number(line.written)));
      click(d, "okBtn");
      QVERIFY(!line.isOpen());
    }
    // After OK and the dialog's destruction, no further writes may reach the line during the next
    // 400 ms.
    const int sent = line.written;
    QTest::qWait(400);
    QCOMPARE(line.written, sent);

    // Other types keep no port open.
    TFmMemorySn other(store, 152, false, &port);
    QVERIFY(!line.isOpen());
  }
};

QTEST_MAIN(MemorySnDialogTest)
#include "tst_memory_sn_dialog.moc"

// The about box names the product and this release.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "about_box.h"
#include "common/version.h"

using namespace kpps;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsProductAndVersion() {
    AboutBox box;
    box.show();
    QCOMPARE(box.windowTitle(), QString("About"));
    QVERIFY(box.isModal());
    QCOMPARE(box.findChild<QLabel*>("aboutProduct")->text(), QString("Kestra Series (POCSAG) PPS"));
    QCOMPARE(box.findChild<QLabel*>("aboutVer")->text(), QString("Version R081200 (Customer)"));
    QVERIFY(!box.findChild<QLabel*>("aboutCopyright")->text().isEmpty());
    QVERIFY(box.findChild<QLabel*>("ProgramIcon"));
    QVERIFY(!box.findChild<QWidget*>("differenceUser")->isVisible());

    // A real mouse click on OK must both hide the box and leave QDialog::Accepted as its result,
    // which the two checks below rely on.
    QTest::mouseClick(box.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"

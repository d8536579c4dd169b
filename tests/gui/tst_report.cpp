// The printed report: its sheets as a PDF tool sees them, the Print and
// Export PDF commands of the editor pages, and kestra-pps --report on a
// codeplug read from a virtual pager.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include "editor_fixture.h"
#include "report/page_report.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// Runs a program to its end; its exit code, -1 when it did not run.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr, QString* errors = nullptr) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) return -1;
  if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
  return process.exitCode();
}

// The number of pages of a PDF file as poppler's pdfinfo counts them; -1 when unreadable.
int pdfPageCount(const QString& path, QString* info = nullptr) {
  QString out;
  if (run("pdfinfo", {path}, &out) != 0) return -1;
  if (info) *info = out;
  const auto match = QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption).match(out);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one sheet as pdftotext reads it.
QString sheetText(const QString& path, int sheet) {
  QString text;
  run("pdftotext", {"-f", QString::number(sheet), "-l", QString::number(sheet), path, "-"}, &text);
  return text;
}

// One sheet as an image of one pixel per millimetre (A4: 210 x 297).
QImage sheetImage(const QString& path, int sheet, const QString& folder) {
  const QString prefix = folder + "/sheet";
  run("pdftoppm", {"-r", "25.4", "-f", QString::number(sheet), "-l", QString::number(sheet), "-singlefile", "-png",
                   path, prefix});
  return QImage(prefix + ".png");
}

// Page pictures in the shape of an editor page (4:3), page n in colour n.
const QColor kColours[] = {Qt::red, Qt::blue};
PageReport colouredReport(int pages, const QString& title = "site.cp") {
  PageReport report{title, {}};
  for (int i = 0; i < pages; ++i) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(kColours[i % 2]);
    report.pages << picture;
  }
  return report;
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 && std::abs(a.blue() - b.blue()) < 60;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;
  QTemporaryDir scratch;

  // The editor of a type-152 pager read, where the report is offered.
  void enterPrintableEditor() {
    f.enterEditor();
    f.window->state().pagerType = 152;
    f.window->applyMenuState();
  }

 private slots:
  void init() { f.open(); }
  void cleanup() { f.window.reset(); }

  void sheetsForEachPageCount_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("sheets");
    QTest::newRow("8 pages") << 8 << 4;
    QTest::newRow("9 pages") << 9 << 5;
    QTest::newRow("10 pages") << 10 << 5;
    QTest::newRow("13 pages") << 13 << 7;
  }

  void sheetsForEachPageCount() {
    QFETCH(int, pages);
    QFETCH(int, sheets);
    const QString path = scratch.filePath(QString("report%1.pdf").arg(pages));
    QString error;
    QVERIFY2(writeReportPdf(colouredReport(pages), path, &error), qPrintable(error));
    QString info;
    QCOMPARE(pdfPageCount(path, &info), sheets);
    QVERIFY2(info.contains("(A4)"), qPrintable(info));
    // The title on the first sheet only.
    QVERIFY(sheetText(path, 1).contains("site.cp"));
    QVERIFY(!sheetText(path, 2).contains("site.cp"));
  }

  void sheetLayout() {
    // Nine pages: the fifth sheet has its upper picture and nothing below.
    const QString path = scratch.filePath("layout.pdf");
    QVERIFY(writeReportPdf(colouredReport(9), path, nullptr));
    for (int sheet : {1, 5}) {
      const QImage image = sheetImage(path, sheet, scratch.path());
      QCOMPARE(image.width(), 210);
      QVERIFY(qAbs(image.height() - 297) <= 1);  // rounded
      // Margins of 10 mm stay white.
      for (QPoint p : {QPoint(4, 150), QPoint(205, 150), QPoint(105, 3), QPoint(105, 293)})
        QVERIFY2(near(image.pixelColor(p), Qt::white), qPrintable(QString("sheet %1 at %2,%3").arg(sheet).arg(p.x()).arg(p.y())));
      // The upper half holds the even page, the lower half the odd one.
      QVERIFY(near(image.pixelColor(105, 85), Qt::red));
      QVERIFY(near(image.pixelColor(105, 220), sheet == 5 ? QColor(Qt::white) : QColor(Qt::blue)));
      // Each picture keeps its 4:3 shape: as high as its half (133 mm), so 177 mm wide and
      // centred, from 16 mm to 194 mm.
      QVERIFY(near(image.pixelColor(13, 85), Qt::white));
      QVERIFY(near(image.pixelColor(19, 85), Qt::red));
      QVERIFY(near(image.pixelColor(197, 85), Qt::white));
    }
  }

  void titleIsTheFileName_data() {
    QTest::addColumn<QString>("codeplugName");
    QTest::addColumn<QString>("title");
    QTest::newRow("path") << "/home/dealer/site 4.cp" << "site 4.cp";
    QTest::newRow("Windows path") << "C:\\codeplugs\\site.cp" << "site.cp";
    QTest::newRow("pager read") << "NONAME1" << "NONAME1";
    QTest::newRow("folder only") << "/home/dealer/" << "";
  }

  void titleIsTheFileName() {
    QFETCH(QString, codeplugName);
    QFETCH(QString, title);
    QCOMPARE(reportTitle(codeplugName), title);
  }

  void failedExportKeepsNothingHalfWritten() {
    const QString path = scratch.filePath("missing-folder/report.pdf");
    QString error;
    QVERIFY(!writeReportPdf(colouredReport(8), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
  }

  void printCapturesEveryVisiblePageInPlace() {
    enterPrintableEditor();
    MainWindow& w = *f.window;
    w.pages()->setCurrentIndex(1);
    auto* code = w.findChild<QLineEdit*>("ed_code01");
    QVERIFY(code);
    code->setFocus();
    code->setText("12");  // not stored yet, and no page-leave check may run
    QVERIFY(w.action("menuPrint")->isVisible());
    w.action("menuPrint")->trigger();

    QCOMPARE(f.dialogs->previews.size(), std::size_t(1));
    const PageReport& report = f.dialogs->previews.front();
    QCOMPARE(report.title, QString("NONAME1"));
    QCOMPARE(int(report.pages.size()), w.state().printPageCount);
    QCOMPARE(w.pages()->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->text(), QString("12"));
    QVERIFY(f.dialogs->shown.empty());
    // A page that was not on screen is pictured as it shows once chosen.
    const QImage general = report.pages.front();
    QCOMPARE(general.size(), report.pages.at(1).size());
    w.pages()->setCurrentIndex(0);
    w.pages()->setFocus();  // entering the page focused a field, which the picture did not show
    QCOMPARE(general, w.pages()->currentWidget()->grab().toImage());
  }

  void exportPdfWritesTheSameSheets() {
    enterPrintableEditor();
    const QString path = scratch.filePath("export.pdf");
    f.dialogs->pdfPath = path;
    f.window->action("menuExportPdf")->trigger();
    QVERIFY(f.dialogs->suggestedPdfPath.endsWith("/NONAME1.pdf"));
    QCOMPARE(pdfPageCount(path), reportSheetCount(f.window->state().printPageCount));
    QVERIFY(f.dialogs->shown.empty());
    // Cancelled: nothing written.
    QFile::remove(path);
    f.dialogs->pdfPath.clear();
    f.window->action("menuExportPdf")->trigger();
    QVERIFY(!QFile::exists(path));
    QVERIFY(f.dialogs->shown.empty());
    // A file that cannot be written is said so.
    f.dialogs->pdfPath = scratch.filePath("missing-folder/export.pdf");
    f.window->action("menuExportPdf")->trigger();
    QCOMPARE(f.dialogs->lastCaption(), QString("ERROR"));
    QVERIFY(f.dialogs->lastText().startsWith(f.dialogs->pdfPath + "\ncould not be written: "));
  }

  void reportCommandOnAPagerRead() {
    // A virtual type-152 pager, read by kpps, reported by kestra-pps.
    QProcess pager;
    const QString port = scratch.filePath("port");
    pager.start(KPPS_CLI_PATH, {"simulate", "--type", "152", "--link", port, "--store-ms", "20"});
    QVERIFY(pager.waitForStarted());
    QTRY_VERIFY(QFile::exists(port));
    const QString codeplug = scratch.filePath("pager.cp"), pdf = scratch.filePath("pager.pdf");
    QString errors;
    QCOMPARE(run(KPPS_CLI_PATH, {"read", "--port", port, "-o", codeplug}, nullptr, &errors), 0);
    pager.terminate();
    pager.waitForFinished();

    QCOMPARE(run(KESTRA_PPS_PATH, {"--report", codeplug, "-o", pdf}, nullptr, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(pdfPageCount(pdf), 5);  // the default type-152 codeplug shows nine pages
    QVERIFY(sheetText(pdf, 1).contains("pager.cp"));
  }

  void reportCommandRefusals_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("no codeplug") << QByteArray("hello\n") << "";
    QTest::newRow("missing file") << QByteArray() << "does not exist.";
    // As on the editor pages, the newest models get no report.
    QTest::newRow("type 177") << QByteArray("177") << "not offered for pager type 177";
  }

  void reportCommandRefusals() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString codeplug = scratch.filePath("refused.cp"), pdf = scratch.filePath("refused.pdf");
    QFile::remove(codeplug);
    if (contents == "177") {
      QVERIFY(writeType177Codeplug(codeplug, 1234));
    } else if (!contents.isEmpty()) {
      QFile file(codeplug);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    QString errors;
    QCOMPARE(run(KESTRA_PPS_PATH, {"--report", codeplug, "-o", pdf}, nullptr, &errors), 1);
    QVERIFY2(errors.startsWith("kestra-pps: ") && errors.contains(message), qPrintable(errors));
    QVERIFY(!QFile::exists(pdf));
  }
};

QTEST_MAIN(ReportTest)
#include "tst_report.moc"

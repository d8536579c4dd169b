// The converter of the Tools menu: a type-49 codeplug loaded from a file,
// converted for a target model by Save, and the saved file a type-145
// codeplug.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "main_window_fixture.h"

#ifndef Q_MOC_RUN
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "defaults/factory_codeplug.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing output file shows up as a
// failed parse rather than an error here.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the text byte for byte with its length given, so no terminator is added.
void writeFile(const QString& path, const std::string& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text.data(), qint64(text.size()));
}

}  // namespace

// Each test opens a fresh window in init and drops it in cleanup, while the one temporary folder
// serves every test and is removed with the test object.
class ConverterTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;
  QTemporaryDir folder;

 private slots:
  void init() { f.open(); }
  void cleanup() { f.window.reset(); }

  void captionsOfTheConverterItems() {
    // The ampersand marks the menu mnemonic letter, so it is part of the expected caption.
    QCOMPARE(f.window->action("cprRic8")->text(), QString("Kestra &Vanta"));
    QCOMPARE(f.window->action("cprRic16")->text(), QString("Kestra &Orrin"));
  }

  // A factory type-49 codeplug goes through a file and F8 into the editor, cprRic8 turns on
  // converter mode 2, and Save writes a type-145 file with model class '4' that the editor then
  // holds with the converter switched off.
  void loadType49ChooseVantaSaveAndReloadAs145() {
    MainWindow& w = *f.window;
    auto source = std::make_unique<Codeplug>();
    QCOMPARE(makeFactoryCodeplug(*source, 49), 0);
    const QString in = folder.filePath("old49.cp");
    writeFile(in, codeplugFileText(*source));

    // F8 takes its path from the recording dialogs instead of a file dialog.
    f.dialogs->pathToOpen = in;
    f.press(Qt::Key_F8);
    QCOMPARE(w.state().pagerType, 49);
    QVERIFY(w.menu("menuTools")->menuAction()->isVisible());
    QVERIFY(w.action("cprDisable")->isChecked());

    w.action("cprRic8")->trigger();
    QVERIFY(w.action("cprRic8")->isChecked());
    QCOMPARE(w.state().converterMode, 2);
    // Pages 3, 4 and 8 have no place on the target model, so their tabs are hidden.
    for (int page : {3, 4, 8}) QVERIFY(!w.pages()->isTabVisible(page));
    QVERIFY(w.pages()->isTabVisible(2));  // codes 5 to 8 of the target model
    QCOMPARE(w.state().printPageCount, 10);

    const QString out = folder.filePath("vanta.cp");
    f.dialogs->pathToSave = out;
    // Clearing the recorded boxes keeps a message from the load from passing for the save's
    // report.
    f.dialogs->shown.clear();
    w.action("toolBarSave")->trigger();
    QCOMPARE(f.dialogs->lastCaption(), QString("successfully"));

    const QByteArray saved = contents(out);
    // The saved bytes are parsed in place through a string_view of their exact size.
    const auto file = parseCodeplugFile(std::string_view(saved.constData(), std::size_t(saved.size())));
    QVERIFY(file.has_value());
    QCOMPARE(file->pagerType, 145);
    QCOMPARE(char(file->data[head::kModelClass]), '4');
    // The editor holds the converted codeplug; the converter is off again.
    QCOMPARE(w.state().pagerType, 145);
    QCOMPARE(w.codeplug().image.pagerType(), 145);
    QCOMPARE(w.state().converterMode, kConverterOff);
    QVERIFY(!w.menu("menuTools")->menuAction()->isVisible());
    QCOMPARE(w.state().currentCodeplugName, QFileInfo(out).absoluteFilePath());

    // The saved file loads again as a type-145 codeplug.
    f.press(Qt::Key_F10);
    f.dialogs->pathToOpen = out;
    f.press(Qt::Key_F8);
    QCOMPARE(w.state().pagerType, 145);
    QVERIFY(w.pages()->currentIndex() != kHomePage);
  }

  // With the frequency outside every band the conversion fails, so no file is written, the image
  // stays type 49 and converter mode 3, chosen by cprRic16, stays on.
  void aFailedConversionKeepsTheEditorsCodeplug() {
    MainWindow& w = *f.window;
    auto source = std::make_unique<Codeplug>();
    QCOMPARE(makeFactoryCodeplug(*source, 49), 0);
    const QString in = folder.filePath("band.cp");
    writeFile(in, codeplugFileText(*source));
    f.dialogs->pathToOpen = in;
    f.press(Qt::Key_F8);
    QCOMPARE(w.state().pagerType, 49);
    w.action("cprRic16")->trigger();
    // The frequency is changed after the converter is chosen, so it is the conversion at Save that
    // meets it.
    w.codeplug().store.setText(Setting::frequency, "300.0000");  // in no band
    const QString out = folder.filePath("orrin.cp");
    f.dialogs->pathToSave = out;
    w.action("toolBarSave")->trigger();
    QVERIFY(!QFile::exists(out));
    QCOMPARE(w.codeplug().image.pagerType(), 49);
    QCOMPARE(w.state().converterMode, 3);
  }
};

QTEST_MAIN(ConverterTest)
#include "tst_converter.moc"

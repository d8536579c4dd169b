// The engineer tools: how they are unlocked and opened, the decoder pages'
// OK and Restore Defaults, and the batch converter, which never touches the
// editor's codeplug.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "engineer/engineer_window.h"
#include "main_window_fixture.h"
#include "modal_dialog.h"

#ifndef Q_MOC_RUN
#include "codec/decoder/decoder_params.h"
#include "defaults/factory_codeplug.h"
#include "files/srecord_writer.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// A factory codeplug of the type, decoded as a load leaves it.
std::unique_ptr<Codeplug> factoryCodeplug(int type) {
  // qFatal ends the run if the factory codeplug cannot be built. Decoding the decoder parameters
  // puts the store in the state the decoder pages expect after a load.
  auto cp = std::make_unique<Codeplug>();
  if (makeFactoryCodeplug(*cp, type) != 0) qFatal("no factory codeplug of type %d", type);
  decodeDecoderParameters(*cp);
  return cp;
}

// The button is looked up by object name, and click() emits clicked at once, so the handler has
// finished when this returns.
void click(QWidget& window, const char* name) { childOf<QPushButton>(window, name)->click(); }

QList<bool> visibleTabs(const EngineerWindow& window) {
  QList<bool> tabs;
  // One entry per tab, in index order, so the list can be compared to a literal such as {true,
  // true, true}.
  for (int i = 0; i < window.pages()->count(); ++i) tabs << window.pages()->isTabVisible(i);
  return tabs;
}

}  // namespace

// init() replaces the recording dialogs for each test, so message counts start at zero. The
// scratch folder is a member, so all tests of the object share it; they keep apart by using their
// own subfolders. Most tests build an EngineerWindow directly on a factory codeplug and never open
// the fixture window.
class EngineerToolsTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;
  std::unique_ptr<RecordingDialogs> dialogs;
  QTemporaryDir scratch;

 private slots:
  void init() { dialogs = std::make_unique<RecordingDialogs>(); }
  void cleanup() { f.window.reset(); }

  void hiddenUntilUnlocked() {
    // Each pass opens a new window and resets it before the next. With the engineer option on, the
    // tools menu shows and the locker action is hidden; with it off, only the menu is checked.
    for (bool engineer : {false, true}) {
      AppOptions options;
      options.engineer = engineer;
      f.open(options);
      QCOMPARE(f.window->menu("menuEngTools")->menuAction()->isVisible(), engineer);
      QVERIFY(!f.window->action("menuLocker")->isVisible() || !engineer);
      f.window.reset();
    }
  }

  void menuOpensTheWindowWithThePagesOfThePagerType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("decoderPages");
    QTest::newRow("type 145 in the editor") << 145 << true << true;
    QTest::newRow("type 113 in the editor") << 113 << true << true;
    QTest::newRow("type 152 in the editor") << 152 << true << false;
    QTest::newRow("home page") << 145 << false << false;
  }

  void menuOpensTheWindowWithThePagesOfThePagerType() {
    QFETCH(int, type);
    QFETCH(bool, editing);
    QFETCH(bool, decoderPages);
    AppOptions options;
    options.engineer = true;
    f.open(options);
    if (editing) f.enterEditor();
    // The codeplug is swapped in after entering the editor, so the engineer window sees the
    // requested pager type.
    f.window->codeplug() = std::move(*factoryCodeplug(type));
    QList<bool> tabs;
    int current = -1;
    QString caption;
    // The callback must be registered before the trigger below. reject() closes the modal window
    // so that trigger() can return.
    whenModal<EngineerWindow>([&](EngineerWindow& w) {
      tabs = visibleTabs(w);
      current = w.pages()->currentIndex();
      caption = w.windowTitle();
      w.reject();
    });
    f.window->action("menuEngineerTools")->trigger();
    QCOMPARE(caption, QString("Engineer Tools"));
    // The two decoder pages appear only for types 145 and 113 while in the editor; the converter
    // page always appears. The window opens on decoder page 1 when it is shown and on the
    // converter page otherwise.
    QCOMPARE(tabs, (QList<bool>{decoderPages, decoderPages, true}));
    QCOMPARE(current, decoderPages ? EngineerWindow::kDecoderPage1 : EngineerWindow::kConverterPage);
  }

  void okRefusesABadFieldThenStoresEverything() {
    auto cp = factoryCodeplug(145);
    EngineerWindow w(*cp, true, *dialogs, scratch.path());
    const SettingsStore before = cp->store;
    childOf<QComboBox>(w, "cb_rfWake3Qc")->setCurrentIndex(1);
    // 300 is out of range for that bit count, so OK must refuse it together with the valid combo
    // change.
    childOf<QLineEdit>(w, "ed_cpbRF_Warmup1_Bitnum")->setText("300");
    click(w, "psdOKBtn2");
    QCOMPARE(dialogs->shown.size(), std::size_t(1));
    QCOMPARE(dialogs->lastCaption(), QString("ERROR"));
    QVERIFY2(dialogs->lastText().startsWith("RF Wakeup State 1, Length"), qPrintable(dialogs->lastText()));
    QVERIFY(!w.decoderStored());
    // A refusal stores nothing, not even the valid combo choice, and switches to the page that
    // holds the bad field.
    QVERIFY(cp->store == before);
    QCOMPARE(w.pages()->currentIndex(), EngineerWindow::kDecoderPage1);  // where the refused field is

    childOf<QLineEdit>(w, "ed_cpbRF_Warmup1_Bitnum")->setText("200");
    click(w, "psdOKBtn");
    QVERIFY(w.decoderStored());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(cp->store.get(Setting::cpbRF_Warmup1_Bitnum), 200);
    // Once the bit count is 200, a single OK stores both values and accepts the dialog.
    QCOMPARE(cp->store.get(Setting::rfWake3Qc), 1);
  }

  void restoreDefaultsFillsTheControlsOnly() {
    auto cp = factoryCodeplug(113);
    EngineerWindow w(*cp, true, *dialogs, scratch.path());
    const SettingsStore before = cp->store;
    auto* wake2 = childOf<QComboBox>(w, "cb_rfWake2Qc");
    auto* preamble = childOf<QLineEdit>(w, "ed_cpwPreamble_Scan_Bitnum");
    auto* option = childOf<QComboBox>(w, "cb_cpbPsd_Reserved0_bit3210");
    wake2->setCurrentIndex(0);
    preamble->setText("1");
    option->setCurrentIndex(0);
    // Restore Defaults only rewrites the controls: the store stays equal to the copy taken before
    // and no message is shown.
    click(w, "restoreBtn2");
    QCOMPARE(wake2->currentText(), QString("High"));
    QCOMPARE(preamble->text(), QString("576"));
    QCOMPARE(option->currentText(), QString("9  bit"));  // 8 of 0x68; item n reads n + 1 bits
    QVERIFY(cp->store == before);
    QVERIFY(dialogs->shown.empty());
    // Cancel leaves it so.
    click(w, "psdCancleBtn");
    QVERIFY(!w.decoderStored());
    QVERIFY(cp->store == before);
  }

  void batchConvertsGoodFilesRefusesABadOneAndKeepsTheEditorsCodeplug() {
    auto cp = factoryCodeplug(145);
    const Codeplug editorBefore = *cp;
    const QDir in(scratch.filePath("in")), out(scratch.filePath("out"));
    QVERIFY(QDir().mkpath(in.path()) && QDir().mkpath(out.path()));
    for (const char* name : {"a.cp", "b.cp"}) {
      QFile file(in.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Both good files are type-49 factory codeplugs written as file text; bad.cp holds plain
      // text that cannot be read as a codeplug.
      file.write(QByteArray::fromStdString(codeplugFileText(*factoryCodeplug(49))));
    }
    QFile bad(in.filePath("bad.cp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("hello\n");
    bad.close();

    EngineerWindow w(*cp, true, *dialogs, in.path());
    // Every file of the folder, once however often chosen.
    click(w, "engP1SelAll");
    click(w, "engP1SelAll");
    click(w, "engP1Sel");
    QCOMPARE(w.selectedFiles(), (QStringList{in.filePath("a.cp"), in.filePath("b.cp"), in.filePath("bad.cp")}));

    // No output folder: refused before any file.
    click(w, "engP1ConvertBtn");
    QCOMPARE(dialogs->lastCaption(), QString("ERROR"));
    QVERIFY(out.isEmpty());

    childOf<QLineEdit>(w, "ed_engP1OutPath")->setText(out.path());
    click(w, "engP1ConvertBtn");
    QCOMPARE(dialogs->lastCaption(), QString("ERROR"));
    // The report names the bad file and counts 2 of 3. Only the two good files are written, under
    // the prefixed names, and the editor's image and store stay unchanged.
    QVERIFY(dialogs->lastText().contains(in.filePath("bad.cp") + ": "));
    QVERIFY(dialogs->lastText().contains("Converted 2 of 3 files."));
    QCOMPARE(out.entryList(QDir::Files), (QStringList{"PSD8.064M_a.cp", "PSD8.064M_b.cp"}));
    QVERIFY(cp->image == editorBefore.image);
    QVERIFY(cp->store == editorBefore.store);

    // Without the bad file every file converts.
    auto* selection = childOf<QTreeWidget>(w, "engP1ListView");
    // Item 2 is bad.cp, the third in the order checked above. Deleting it leaves only convertible
    // files, so the report is an INFORMATION message.
    selection->topLevelItem(2)->setSelected(true);
    click(w, "engP1Del");
    click(w, "engP1ConvertBtn");
    QCOMPARE(dialogs->lastText(), QString("Converted - OK"));
    QCOMPARE(dialogs->lastCaption(), QString("INFORMATION"));
    QVERIFY(cp->store == editorBefore.store);
  }

  // Pictures of the three pages, written when KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    auto cp = factoryCodeplug(145);
    const QDir in(scratch.filePath("codeplugs"));
    QVERIFY(QDir().mkpath(in.path()));
    for (const char* name : {"north.cp", "south.cp", "west.cp"}) {
      QFile file(in.filePath(name));
      // The files are left empty; they only fill the converter's list for the picture.
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    EngineerWindow w(*cp, true, *dialogs, in.path());
    click(w, "engP1SelAll");
    childOf<QLineEdit>(w, "ed_engP1OutPath")->setText(scratch.filePath("converted"));
    // The window must be exposed before geometry is checked, because unshown widgets have no final
    // sizes.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    const char* names[] = {"engineer-decoder-p1.png", "engineer-decoder-p2.png", "engineer-converter.png"};
    for (int page = 0; page < 3; ++page) {
      w.pages()->setCurrentIndex(page);
      // Every control of the page lies inside the window.
      for (QWidget* child : w.pages()->currentWidget()->findChildren<QWidget*>())
        if (child->isVisible())
          QVERIFY2(w.rect().contains(QRect(child->mapTo(&w, QPoint()), child->size())),
                   qPrintable(child->objectName()));
      const QPixmap picture = w.grab();
      if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(names[page])));
    }
  }
};

QTEST_MAIN(EngineerToolsTest)
#include "tst_engineer_tools.moc"

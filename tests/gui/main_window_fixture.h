#pragma once
// A main window with recording dialogs, started, shown and active, for
// widget tests. Its settings live in a file of the fixture's own temporary
// folder, never in the user's settings, and its per-user data folder (the
// pager backups) is another temporary folder.
#include <memory>

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app_options.h"
#include "main_pages.h"
#include "main_window.h"
#include "recording_dialogs.h"
#include "settings_file.h"

#ifndef Q_MOC_RUN  // the settings lists are no C++ for moc
#include "codec/codec.h"
#include "defaults/defaults.h"
#endif

namespace kpps::test {

struct MainWindowFixture {
  QTemporaryDir settingsDir;
  QTemporaryDir dataDir;
  RecordingDialogs* dialogs = nullptr;  // owned by the window
  std::unique_ptr<MainWindow> window;

  QString settingsFile() const { return settingsDir.filePath("kestra-pps.ini"); }

  // A window on the fixture's settings file, not started yet.
  void create() {
    qputenv(kSettingsFileVariable, settingsFile().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    auto recorder = std::make_unique<RecordingDialogs>();
    dialogs = recorder.get();
    window = std::make_unique<MainWindow>(std::move(recorder));
  }

  void open(const AppOptions& options = {}) {
    create();
    QVERIFY(window->startUp(options));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  // What a read or a load leaves: the editor pages shown, page 0 active.
  // The codeplug is the factory default of a type-177 pager, as a read of
  // a new pager would leave it.
  void enterEditor(const QString& name = "NONAME1") {
    Codeplug& codeplug = window->codeplug();
    codeplug.image.setPagerType(177);
    codeplug.image.at(head::kPagerType) = 177;
    codeplug.image.at(head::kVersion) = kOwnVersionBytes[0];
    codeplug.image.at(head::kVersion + 1) = kOwnVersionBytes[1];
    loadDefaultSettings(codeplug, 177);
    QCOMPARE(encodeImage(codeplug), int(Result::Ok));
    window->showEditor();
    window->state().currentCodeplugName = name;
    window->applyMenuState();
  }

  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
  }
};

}  // namespace kpps::test

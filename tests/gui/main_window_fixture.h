#pragma once
// A main window with recording dialogs, shown and active, for widget tests.
#include <memory>

#include <QTabWidget>
#include <QTest>

#include "main_pages.h"
#include "main_window.h"
#include "recording_dialogs.h"

namespace kpps::test {

struct MainWindowFixture {
  RecordingDialogs* dialogs = nullptr;  // owned by the window
  std::unique_ptr<MainWindow> window;

  void open() {
    auto recorder = std::make_unique<RecordingDialogs>();
    dialogs = recorder.get();
    window = std::make_unique<MainWindow>(std::move(recorder));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  // What a read or a load leaves: the editor pages shown, page 0 active.
  void enterEditor(const QString& name = "NONAME1") {
    showPageSet(*window->pages(), PageSet{});
    window->state().currentCodeplugName = name;
    window->applyMenuState();
  }

  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
  }
};

}  // namespace kpps::test

#pragma once
// Type-177 codeplug files for the editor tests, written as this program
// writes them, and a main window with one loaded.
#include <cstdint>
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "scripted_operator.h"

#ifndef Q_MOC_RUN  // the settings lists are no C++ for moc
#include "app/comm_settings.h"
#include "files/codeplug_file.h"
#include "codeplug/band_split.h"
#include "defaults/defaults.h"
#endif

namespace kpps::test {

// A type-177 codeplug file as this program writes it: the factory defaults
// at 152.4 MHz with code 1 set to `code1` (functions "AAAA", Individual), every other
// code blank, and the per-source columns of "New Alert Mode" and
// "On / Off Duty" switched on. `codeGroups` 3 gives all sixteen codes,
// 2 eight, anything else four.
inline bool writeType177Codeplug(const QString& path, std::uint32_t code1, int codeGroups = 3) {
  Codeplug codeplug;
  CodeplugImage& image = codeplug.image;
  image.setPagerType(177);
  image.at(head::kPagerType) = 177;
  image.at(head::kVersion) = kOwnVersionBytes[0];
  image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  loadDefaultSettings(codeplug, 177);
  SettingsStore& store = codeplug.store;
  store.setText(Setting::frequency, "152.40000");
  store.setText(Setting::frequency2, "152.40000");
  store.set(Setting::freqBand, bandOfFrequency(152'400'000));
  // The model code decides how many code groups the pager has.
  store.set(Setting::modelCode, codeGroups == 3 ? 3 : codeGroups == 2 ? 2 : 0);
  store.set(Setting::codeMode, codeGroups == 3 ? 2 : codeGroups == 2 ? 1 : 0);
  store.set(Setting::onOffDuty, 1);
  store.set(Setting::newAlertMenu, 1);
  char code[16];
  std::snprintf(code, sizeof code, "%07u", unsigned(code1));
  store.setText(Setting::code01, code);
  store.setText(Setting::function01, "AAAA");
  store.set(Setting::codeType01, 0);
  ScriptedOperator op;
  return saveCodeplug(codeplug, path.toStdString(), op) == Result::Ok;
}

// A main window with a type-177 codeplug loaded from a file.
struct EditorFixture : MainWindowFixture {
  QTemporaryDir folder;

  // Loads from the home page, as Load Codeplug does.
  void load(std::uint32_t code1 = 1234, int codeGroups = 3) {
    if (window->pages()->currentIndex() != kHomePage) press(Qt::Key_F10);
    const QString path = folder.filePath("pager.cp");
    QVERIFY(writeType177Codeplug(path, code1, codeGroups));
    window->openCodeplugFile(path);
    QCOMPARE(window->state().currentCodeplugName, QFileInfo(path).absoluteFilePath());
  }

  template <typename W = QWidget>
  W* control(const char* name) const {
    W* w = window->findChild<W*>(name);
    if (!w) qWarning("no control %s", name);
    return w;
  }

  QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }

  // Puts the focus into a field as a click would, with its text selected.
  void focus(const char* name) {
    QWidget* w = control(name);
    w->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w);
  }

  int page() const { return window->pages()->currentIndex(); }

  // Chooses an item as the operator does: the list shows it, then says so.
  void choose(const char* name, int item) {
    auto* combo = control<QComboBox>(name);
    focus(name);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }

  // Types into a field as the operator would and leaves it with Tab.
  void typeAndLeave(const char* name, const QString& text) {
    focus(name);
    edit(name)->selectAll();
    QTest::keyClicks(edit(name), text);
    QTest::keyClick(edit(name), Qt::Key_Tab);
  }

  // The window talks to a virtual pager on `port` at 57600 bit/s.
  void useLine(const std::string& port) {
    CommConfiguration& comm = window->state().comm;
    comm.portName = port;
    comm.bitRate = 57600;
    comm.configuredRateCommand = configuredRateCommandFor(57600);
  }

  void clickTab(int page) {
    QTabBar* bar = window->pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
  }
};

}  // namespace kpps::test

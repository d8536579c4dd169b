#pragma once
// Type-177 codeplug files for the editor tests, built byte by byte as the
// layout-H decoder reads them, and a main window with one loaded.
#include <cstdint>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>

#include "main_window_fixture.h"

#ifndef Q_MOC_RUN  // the settings lists are no C++ for moc
#include "codeplug/codeplug_file.h"
#endif

namespace kpps::test {

// Offsets of layout H.
constexpr std::size_t kTypeByte = 0x001;
constexpr std::size_t kFunctionNibbles = 0x018;
constexpr std::size_t kDisplayFlags = 0x03c;  // bits 6-7: groups of four codes
constexpr std::size_t kVersion = 0x096;
constexpr std::size_t kMenuFlags = 0x0eb;  // bit 0: New Alert Mode
constexpr std::size_t kSynthesiser = 0xf19;
constexpr std::size_t kCodeSlots = 0xf54;
constexpr int kCodeSlotCount = 32;

struct SilentOperator : Operator {
  void showMessage(int, const MessageArgs&) override {}
  int confirm(int) override { return kAnswerNo; }
  std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
  void progress(int, const std::string&) override {}
};

// A type-177 codeplug at 152.4 MHz with code 1 set to `code1` (functions
// "AAAA", Individual), every other code blank, and the per-source columns
// of "New Alert Mode" and "On / Off Duty" switched on. `codeGroups` 3 gives all
// sixteen codes, 2 eight, anything else four.
inline bool writeType177Codeplug(const QString& path, std::uint32_t code1, int codeGroups = 3) {
  Codeplug codeplug;
  CodeplugImage& image = codeplug.image;
  image.setPagerType(177);
  image.at(kTypeByte) = 177;
  image.at(kVersion) = 0x18;
  image.at(kVersion + 1) = 0xC0;
  image.at(kDisplayFlags) = static_cast<Byte>(codeGroups << 6 | 0x04);  // On / Off Duty enabled
  image.at(kMenuFlags) = 0x01;
  const Byte synthesiser[] = {0x00, 0x51, 0xE0, 0x00, 0x08, 0x00, 0x38, 0x02};
  for (std::size_t i = 0; i < sizeof synthesiser; ++i) image.at(kSynthesiser + i) = synthesiser[i];
  for (int slot = 2; slot <= kCodeSlotCount; ++slot) image.at(kCodeSlots + 3 * std::size_t(slot - 1)) = 0x80;
  const std::uint32_t slot1 = code1 << 2;
  image.at(kCodeSlots) = static_cast<Byte>(slot1 >> 16);
  image.at(kCodeSlots + 1) = static_cast<Byte>(slot1 >> 8);
  image.at(kCodeSlots + 2) = static_cast<Byte>(slot1);
  for (std::size_t i = 0; i < 4; ++i) image.at(kFunctionNibbles + i) = 0x03;  // "A" for code 1
  SilentOperator op;
  // The image is written as it stands.
  return saveCodeplug(codeplug, path.toStdString(), op, [](Codeplug&) { return 0; }) == 1;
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

  void clickTab(int page) {
    QTabBar* bar = window->pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
  }
};

}  // namespace kpps::test

// The window in a light and in a dark desktop theme: the pager model's
// caption, the tool-bar icons and the percentages of the gauges stay
// legible on their backgrounds.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>

#include "legible_colours.h"
#include "main_status_bar.h"
#include "main_window_fixture.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// A hand-built dark palette: white text on greys, and black highlighted text on a blue highlight
// for the filled part of gauges.
QPalette darkPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(42, 42, 42);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::ToolTipBase, window);
  p.setColor(QPalette::ToolTipText, Qt::white);
  return p;
}

// Both parts of a gauge: the text on the empty part and on the filled part.
QString gaugeProblem(const QProgressBar& bar) {
  const QPalette& p = bar.palette();
  const double empty = contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base));
  const double filled = contrastRatio(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight));
  if (empty < kTextContrast || filled < kTextContrast)
    return QString("%1: %2 on the empty part, %3 on the filled part").arg(bar.objectName()).arg(empty).arg(filled);
  return {};
}

}  // namespace

// Fusion is set once for all rows because it draws from the application palette, so palette
// changes show in every widget checked.
class DarkThemeTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
  // Restoring the style's standard palette makes the next row start from the light theme.
  void cleanup() {
    f.window.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  // Three rows: light, dark before the window opens, and dark applied after the window is already
  // in the editor, which checks that it follows a theme change.
  void legible_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switchedWhileOpen");
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << false;
    QTest::newRow("dark, switched to while open") << true << true;
  }

  void legible() {
    QFETCH(bool, dark);
    QFETCH(bool, switchedWhileOpen);
    // Only the second row sets the dark palette before opening; the third sets it after
    // enterEditor.
    if (dark && !switchedWhileOpen) QApplication::setPalette(darkPalette());
    f.open();
    f.enterEditor();
    if (switchedWhileOpen) QApplication::setPalette(darkPalette());
    // Processing events lets the palette-change events reach the widgets before their colours are
    // read.
    QCoreApplication::processEvents();

    for (const char* name : {"infolb_cus1", "infolb_cus2"}) {
      auto* label = f.window->findChild<QLabel*>(name);
      QVERIFY(label);
      // The label's text is compared with its parent's window colour, the background the label is
      // drawn on.
      const double contrast = contrastRatio(label->palette().color(QPalette::WindowText),
                                            label->parentWidget()->palette().color(QPalette::Window));
      QVERIFY2(contrast >= kBoldTextContrast, qPrintable(QString("%1: %2").arg(name).arg(contrast)));
    }

    auto* toolBar = f.window->findChild<QToolBar*>("mainToolBar");
    QVERIFY(toolBar);
    const QColor background = toolBar->palette().color(QPalette::Window);
    for (QAction* action : toolBar->actions()) {
      // Actions without an icon are skipped.
      if (action->icon().isNull()) continue;
      // The icon's shape is the mean colour of its visible pixels at 24 by 24, set against the
      // tool bar's background.
      const QColor shape = meanVisibleColour(action->icon().pixmap(24, 24).toImage());
      const double contrast = contrastRatio(shape, background);
      QVERIFY2(contrast >= kIconContrast, qPrintable(QString("%1: %2").arg(action->objectName()).arg(contrast)));
    }

    const QString promptGauge = gaugeProblem(*f.window->mainStatusBar()->gauge());
    QVERIFY2(promptGauge.isEmpty(), qPrintable(promptGauge));
    // The progress window exists only between beginOperation and endOperation, so its bar is
    // checked in between and the operation is ended before the verdict.
    f.window->beginOperation("Reading - Please wait.");
    auto* bar = f.window->progressWindow()->findChild<QProgressBar*>("progressBar");
    const QString progress = gaugeProblem(*bar);
    f.window->endOperation();
    QVERIFY2(progress.isEmpty(), qPrintable(progress));
  }
};

QTEST_MAIN(DarkThemeTest)
#include "tst_dark_theme.moc"

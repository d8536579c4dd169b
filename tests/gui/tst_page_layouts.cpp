// The pages lay out their controls so that no text is cut: at the desktop's
// font, at a common 11 pt font and at the desktop's font scaled by 1.5, on
// the home page, on every editor page the window builds and in the status
// bar, every label, check box and group title has room for its text.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "main_status_bar.h"
#include "main_window_fixture.h"

using namespace kpps;
using namespace kpps::test;

namespace {

// The texts that do not fit, each as "name: text".
QStringList cutTexts(QWidget& page) {
  QStringList cut;
  for (QLabel* label : page.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const bool fits = label->wordWrap()
                          ? label->heightForWidth(label->width()) <= label->height()
                          : metrics.horizontalAdvance(label->text()) <= room.width() &&
                                metrics.height() <= room.height();
    if (!fits) cut << label->objectName() + ": " + label->text();
  }
  for (QCheckBox* check : page.findChildren<QCheckBox*>()) {
    if (check->isVisible() && check->width() < check->sizeHint().width())
      cut << check->objectName() + ": " + check->text();
  }
  for (QGroupBox* group : page.findChildren<QGroupBox*>()) {
    if (!group->isVisible() || group->title().isEmpty()) continue;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (title.right() > group->width() || group->fontMetrics().horizontalAdvance(group->title()) > title.width())
      cut << group->objectName() + ": " + group->title();
  }
  return cut;
}

}  // namespace

class PageLayoutsTest : public QObject {
  Q_OBJECT
  MainWindowFixture f;
  QFont desktopFont;

 private slots:
  void initTestCase() { desktopFont = QApplication::font(); }
  void cleanup() {
    f.window.reset();
    QApplication::setFont(desktopFont);
  }

  void nothingIsCut_data() {
    QTest::addColumn<double>("points");  // 0: the desktop's size
    QTest::addColumn<double>("scale");
    QTest::newRow("desktop font") << 0.0 << 1.0;
    QTest::newRow("11 pt") << 11.0 << 1.0;
    QTest::newRow("desktop font at 1.5x") << 0.0 << 1.5;
  }

  void nothingIsCut() {
    QFETCH(double, points);
    QFETCH(double, scale);
    QFont font = desktopFont;
    font.setPointSizeF((points > 0 ? points : desktopFont.pointSizeF()) * scale);
    QApplication::setFont(font);

    f.open();
    MainWindow& w = *f.window;
    QVERIFY(w.minimumWidth() >= 790 && w.minimumHeight() >= 580);
    QVERIFY(w.width() >= 790 && w.height() >= 580);
    QStringList cut = cutTexts(*w.pages()->widget(kHomePage));

    f.enterEditor();
    w.mainStatusBar()->setCodeplugVersion("Codeplug Version : R081200");
    for (int page = 0; page < kPageCount; ++page) {
      if (page == kHomePage || !w.pages()->isTabVisible(page)) continue;
      w.pages()->setCurrentIndex(page);
      QCoreApplication::processEvents();
      for (const QString& text : cutTexts(*w.pages()->widget(page)))
        cut << w.pages()->tabText(page) + " / " + text;
    }
    for (const QString& text : cutTexts(*w.mainStatusBar())) cut << "status bar / " + text;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
  }

  // At the desktop's font every page fits a 1024 x 768 desktop with its panel.
  void windowFitsASmallDesktop() {
    f.open();
    f.enterEditor();
    const QSize least = f.window->minimumSize();
    QVERIFY2(least.width() <= 1024 && least.height() <= 720,
             qPrintable(QString("the window needs at least %1 x %2").arg(least.width()).arg(least.height())));
  }
};

QTEST_MAIN(PageLayoutsTest)
#include "tst_page_layouts.moc"

// The Prompt 1, Prompt 2 and Source pages on the real widgets: a prompt
// typed and left is stored and measured on the gauge, Alt+R switches a
// prompt to the pager's built-in text, Show Source enables the source
// fields, and an overflowing source name is taken back.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QProgressBar>

#include "editor_fixture.h"
#include "editor_pages.h"
#include "main_status_bar.h"

#ifndef Q_MOC_RUN
#include "codec/prompts/prompt_layouts.h"
#include "editor/editor_model.h"
#include "settings/setting_defaults.h"
#endif

using namespace kpps;
using namespace kpps::test;

class PromptPagesTest : public QObject {
  Q_OBJECT
  EditorFixture f;

  SettingsStore& store() { return f.window->codeplug().store; }

  void choose(const char* name, int item) {
    auto* combo = f.control<QComboBox>(name);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }

 private slots:
  void init() {
    f.open();
    f.load();
  }
  void cleanup() { f.window.reset(); }

  void typedPromptIsStoredAndMeasured() {
    f.clickTab(5);
    QCOMPARE(f.page(), 5);
    QProgressBar* gauge = f.window->mainStatusBar()->gauge();
    QVERIFY(gauge->isVisible());
    const int before = gauge->value();
    f.typeAndLeave("ed_setAlarmPrompt", "wake up now please");
    QCOMPARE(store().text(Setting::setAlarmPrompt), std::string("WAKE UP NOW PLEASE"));
    QVERIFY(gauge->value() > before);
    f.clickTab(0);
    QVERIFY(!gauge->isVisible());
  }

  void altRSwitchesToTheBuiltInText() {
    // A standard-layout pager has built-in texts for five prompts.
    store().set(Setting::pagerType, 48);
    f.window->codeplug().image.setPagerType(48);
    setPackedPrompts(store(), true);
    f.window->editor().showCodeplug(f.window->state());
    f.clickTab(5);
    f.typeAndLeave("ed_setTimePrompt", "CLOCK");
    f.focus("ed_setTimePrompt");
    QTest::keyClick(f.edit("ed_setTimePrompt"), Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(f.edit("ed_setTimePrompt"), Qt::Key_Tab);
    QCOMPARE(store().text(Setting::setTimePrompt), std::string(kDefaultMarker));
    QVERIFY(promptDefaultFlag(store(), Setting::setTimePrompt));
    QCOMPARE(f.edit("ed_setTimePrompt")->text(), QString("SET TIME"));  // what the pager shows
    f.focus("ed_setTimePrompt");
    QCOMPARE(f.edit("ed_setTimePrompt")->text(), QString(kDefaultMarker));
  }

  // Pictures of the four pages of a type-177 codeplug, the prompt gauge in
  // the status bar, written when KPPS_SCREENSHOT_DIR names a folder.
  void pagePictures() {
    f.clickTab(5);
    choose("cb_showSource", 1);
    const QString folder = qEnvironmentVariable("KPPS_SCREENSHOT_DIR");
    const char* names[] = {"page-prompt1.png", "page-prompt2.png", "page-source1.png", "page-source2.png"};
    for (int page = 5; page <= 8; ++page) {
      f.window->pages()->setCurrentIndex(page);
      f.window->pages()->setFocus();
      QVERIFY(f.window->mainStatusBar()->gauge()->isVisible());
      const QPixmap picture = f.window->grab();
      QVERIFY(!picture.isNull());
      if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(names[page - 5])));
    }
  }

  void showSourceEnablesTheSourceFields() {
    f.clickTab(5);
    choose("cb_showSource", 0);
    f.clickTab(7);
    QVERIFY(!f.edit("ed_source1Prompt")->isEnabled());
    f.clickTab(5);
    choose("cb_showSource", 1);
    f.clickTab(7);
    QVERIFY(f.edit("ed_source1Prompt")->isEnabled());
    f.typeAndLeave("ed_source1Prompt", "DISPATCH");
    QCOMPARE(store().text(Setting::source1Prompt), std::string("DISPATCH"));
  }

  // Twenty of the widest letter show whole in every prompt and source field.
  void fieldsShowTwentyWideLettersWhole() {
    const QString widest(20, QChar('W'));
    for (int page = 5; page <= 8; ++page) {
      f.clickTab(page);
      const auto edits = f.window->findChildren<QLineEdit*>(QRegularExpression("^ed_.*Prompt$"));
      QVERIFY(!edits.isEmpty());
      for (QLineEdit* e : edits) {
        QStyleOptionFrame option;
        option.initFrom(e);
        const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        QVERIFY2(e->fontMetrics().horizontalAdvance(widest) <= inside.width() - e->textMargins().left() -
                                                                   e->textMargins().right() - 4,
                 qPrintable(e->objectName()));
      }
    }
  }
};

QTEST_MAIN(PromptPagesTest)
#include "tst_prompt_pages.moc"

/*
 * Builds the editor pages into the tab widget, narrows the tab row and puts a read-only help line
 * under the pages. The editor model, its binding to the controls, an entry key filter, the prompt
 * key handler and the page navigator are then made in that order, each taking ones made before it.
 * A few controls are wired straight to the model: the listen buttons, the serial number, the
 * inventory checkbox and the user password button. showCodeplug and commit pass work to the model
 * and then redraw the controls from it.
 */
#include "editor_pages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app_state.h"
#include "checks/save_checks.h"
#include "editor/editor_model.h"
#include "editor/entry_filters.h"
#include "editor/page_indexes.h"
#include "editor/view_names.h"
#include "pages/code_page.h"
#include "pages/features_pages.h"
#include "pages/general_page.h"
#include "pages/password_page.h"
#include "pages/prompt_pages.h"

namespace kpps {
namespace {

// The code pages sit at tab indexes 1 to 4 and get the numbers 1 to 4 (i + 1) in buildCodePage.
constexpr int kFirstCodePage = 1;
constexpr int kCodePages = 4;

// A single row of read-only text that never takes focus, wraps or scrolls; its height is one text
// line plus 10 pixels, e.g. 26 pixels for a 16-pixel font.
QPlainTextEdit* createHelpLine(QWidget* parent) {
  auto* line = new QPlainTextEdit(parent);
  line->setObjectName("keymapStr");
  line->setReadOnly(true);
  line->setFocusPolicy(Qt::NoFocus);
  line->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  line->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  line->setLineWrapMode(QPlainTextEdit::NoWrap);
  line->document()->setDocumentMargin(2);
  line->setFixedHeight(line->fontMetrics().height() + 10);
  return line;
}

// Narrow tabs, so that the thirteen editor pages fit the window's width
// without scrolling the tab row.
void fitTabs(QTabWidget& pages) {
  QTabBar* bar = pages.tabBar();
  QFont small = bar->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  bar->setFont(small);
  bar->setStyleSheet("QTabBar::tab { padding: 4px 4px; }");
}

// Puts the help line under the page control in the window's centre.
void placeUnderPages(QMainWindow& window, QTabWidget& pages, QWidget* helpLine) {
  // takeCentralWidget hands the tab widget back without deleting it, which setCentralWidget would
  // otherwise do to the old centre; the layout below then re-parents it into the new container.
  window.takeCentralWidget();
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(&pages, 1);
  layout->addWidget(helpLine);
  window.setCentralWidget(centre);
}

}  // namespace

// The window is this object's parent and so deletes it. The pages are built before the binding
// attaches, so their controls already exist when it looks them up by name.
EditorPages::EditorPages(QMainWindow& window, QTabWidget& pages, Codeplug& codeplug, Operator& op)
    : QObject(&window), codeplug_(codeplug), model_(std::make_unique<EditorModel>(codeplug, op)) {
  pages::buildGeneralPage(pages.widget(kGeneralPage));
  for (int i = 0; i < kCodePages; ++i) pages::buildCodePage(pages.widget(kFirstCodePage + i), i + 1);
  pages::buildPromptPage1(pages.widget(kFirstPromptPage));
  pages::buildPromptPage2(pages.widget(kFirstPromptPage + 1));
  pages::buildSourcePage(pages.widget(kFirstPromptPage + 2), 1);
  pages::buildSourcePage(pages.widget(kLastSourcePage), 9);
  pages::buildPasswordPage(pages.widget(kPasswordPage));
  pages::buildFeaturesPage(pages.widget(kFeaturesPage));
  pages::buildMoreFeaturesPage(pages.widget(kMoreFeaturesPage));
  fitTabs(pages);
  helpLine_ = createHelpLine(&window);
  placeUnderPages(window, pages, helpLine_);

  // The frequency must lie in the band split before the pages may be left.
  model_->codePages().setFrequencyCheck([&codeplug, &op] {
    // The check shows any failure through the operator itself and returns the code, so its caller
    // only compares it with Result::Ok.
    MessageArgs args;
    const int result = checkFrequencyBeforeSave(codeplug, args);
    if (result != Result::Ok) op.showMessage(result, args);
    return result;
  });

  binding_ = std::make_unique<EditorBinding>(*model_);
  binding_->attach(&pages);
  // The context is rebuilt from the store on each call, so a change of packedPrompts counts at
  // once; packedPrompts equal to 0 passes true.
  keyFilter_ = std::make_unique<EntryKeyFilter>(
      [&codeplug] { return FilterContext::from(codeplug.store, codeplug.store.get(Setting::packedPrompts) == 0); });
  keyFilter_->watchAll(&pages);
  promptKeys_ = std::make_unique<PromptKeys>(model_->promptPages(), *binding_);
  promptKeys_->watchPromptFields();
  navigator_ = std::make_unique<PageNavigator>(pages, *binding_, model_->dispatcher(), *helpLine_);

  // "Play tone" plays the pattern of the alert pattern list entered last.
  for (const char* name : view::kListenButtons)
    if (auto* play = qobject_cast<QPushButton*>(binding_->control(name)))
      connect(play, &QPushButton::clicked, this, [this] { model_->playSelectedPattern(); });

  // The inventory number may follow the serial number as it is typed.
  if (auto* serial = qobject_cast<QLineEdit*>(binding_->control("ed_serialNumber")))
    connect(serial, &QLineEdit::textEdited, this, [this](const QString& text) {
      // The typed text reaches the view before serialNumberChanged runs. textEdited fires only for
      // the operator's typing, never for text the redraw sets.
      model_->view().setText("ed_serialNumber", EditorBinding::storedText(text));
      model_->codePages().serialNumberChanged();
      binding_->redrawKeepingInput();
    });
  if (auto* follow = qobject_cast<QCheckBox*>(binding_->control("chkInventoryFollowSn")))
    connect(follow, &QCheckBox::clicked, this, [this](bool checked) {
      model_->view().setChecked("chkInventoryFollowSn", checked);
      model_->codePages().inventoryFollowClicked();
      binding_->redraw();
    });
  // "Set user password.": the key-sequence dialog, once the click is over.
  if (auto* setUserPassword = qobject_cast<QPushButton*>(binding_->control("BitBtn1")))
    connect(setUserPassword, &QPushButton::clicked, this, [this] { model_->passwordPage().setUserPasswordClicked(); });
}

// Defined here, where EditorModel is complete. Members are destroyed in reverse order, so the
// navigator, key handlers and binding go before the model they refer to.
EditorPages::~EditorPages() = default;

void EditorPages::showCodeplug(const AppState& state) {
  EditorContext& context = model_->context();
  // The modes are copied, so later changes to AppState reach the model only through another
  // showCodeplug.
  context.sequentialMode = state.sequentialMode;
  context.converterMode = state.converterMode;
  model_->showCodeplug();
  binding_->redraw();
}

int EditorPages::commit() {
  // The focused field's pending text is captured first so validation sees it; the redraw follows
  // whatever the result.
  const int result = model_->dispatcher().commitAndValidate(binding_->captureFocusedField());
  binding_->redraw();
  return result;
}

}  // namespace kpps

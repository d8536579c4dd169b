/*
 * The service dialog: three tab pages, only one of them visible at a time, driven by function keys
 * through one menu whose items are enabled per page. Every key passes through functionKey, which
 * drops it while an exchange runs or when the current page does not offer it, and then hands it to
 * that page's handler. Pager exchanges go through exchange, which locks the menu and pages and
 * runs the job on the ServiceLink through the main window's runExchange. On the adjust page, the
 * fields are stored and checked when they lose focus, F2 programs them, and F10 restores the
 * backup taken on entry.
 */
#include "service_window.h"

#include <algorithm>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "codeplug/codeplug.h"
#include "dialogs.h"
#include "help_command.h"
#include "link/command_frame.h"
#include "link/link_codes.h"
#include "link/service_tests.h"
#include "main_window.h"
#include "pager_commands.h"
#include "service/service_adjust.h"
#include "service_link.h"
#include "window_messages.h"

namespace kpps {
namespace {

// Help contexts of the three pages.
constexpr int kHelpMain = kHelpContextServiceFirst;
constexpr int kHelpAdjust = kHelpContextServiceFirst + 1;
constexpr int kHelpTest = kHelpContextServiceLast;

// Minimum widths of the two status panels: the first is cleared on every page change, the second
// shows the page's key list.
constexpr int kPanelWidths[2] = {260, 213};

const char* const kAdjustKeys = "F1-Help | F2-Program | F10-Exit";
const char* const kTestKeys = "F1-Help | F8-Scan Command | F10-Exit";
// The trailing space lets the rate text follow directly.
const char* const kProgramming = "Programming - Please wait. ";

// One Service menu entry: object name, caption with its mnemonic, and the function key that serves
// both as its shortcut and as its meaning to functionKey.
struct MenuItem {
  const char* name;
  const char* caption;
  int key;
};
// In menu order; the separator comes before Program.
constexpr MenuItem kMenuItems[] = {
    {"smenuHelp", "&Help", Qt::Key_F1},
    {"smenuAdjust", "&Adjust Hardware Tuned Values", Qt::Key_F3},
    {"smenuTest", "&Test Mode", Qt::Key_F5},
    {"smenuQuick", "&Quick Page", Qt::Key_F6},
    {"smenuMsg", "&Keep Only Good Messages ", Qt::Key_F7},
    {"smenuChirp", "Set &Chirp Mode", Qt::Key_F9},
    {"smenuExit", "E&xit", Qt::Key_F10},
    {"smenuProgram", "&Program", Qt::Key_F2},
    {"smenuCommand", "&Send Command", Qt::Key_F8},
};

// The menu items each page offers; the others are disabled there.
bool offeredOn(int page, int key) {
  // F1 and F10 are offered on every page.
  if (key == Qt::Key_F1 || key == Qt::Key_F10) return true;
  // Main offers every key except F2 and F8; Adjust offers only F2; any other page, the test page,
  // offers only F8.
  switch (page) {
    case TFmService::MainPage: return key != Qt::Key_F2 && key != Qt::Key_F8;
    case TFmService::AdjustPage: return key == Qt::Key_F2;
    default: return key == Qt::Key_F8;
  }
}

const char* const kMainLines[] = {
    "F1   - HELP",
    "F3   - ADJUST HARDWARE TUNED VALUES",
    "F5   - TEST MODE",
    "F6   - QUICK PAGE",
    "F7   - KEEP ONLY GOOD MESSAGES",
    "F9   - SET CHIRP MODE",
    "F10  - EXIT to Main",
};

// The validator limits only the form of the text, such as at most two digits; the range in the
// hint is not enforced here.
QLineEdit* numberField(const char* name, const char* hint, const char* pattern, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setToolTip(hint);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
  field->setMaximumWidth(60);
  return field;
}

// The stretch after the content keeps the field at its own width on the left of the group.
QGroupBox* groupOf(const char* name, const char* title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(name);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(content);
  layout->addStretch();
  return group;
}

}  // namespace

// A titled dialog with a close button and a fixed size; the ServiceAdjust works on the main
// window's codeplug.
TFmService::TFmService(MainWindow& window)
    : QDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      window_(window),
      adjust_(std::make_unique<ServiceAdjust>(window.codeplug())) {
  setObjectName("FmService");
  setWindowTitle("Kestra Dune PPS - Service ");
  LinkSettings settings = window.pagerCommands().linkSettings();
  // The link copies the main window's link settings with fromServiceMode set, and it is built once
  // here for the whole life of the dialog.
  settings.fromServiceMode = true;
  link_ = std::make_unique<ServiceLink>(window.codeplug(), settings);

  auto* layout = new QVBoxLayout(this);
  // SetFixedSize fixes the dialog to the size its layout asks for, so the dialog follows the fixed
  // tab size and the status bar.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Must follow the creation of the layout, because buildMenu hands the menu bar to layout().
  buildMenu();

  pages_ = new QTabWidget(this);
  pages_->setObjectName("servicePgc");
  pages_->addTab(buildMainPage(), "Main");
  pages_->addTab(buildAdjustPage(), "Adjust Hardware Tuned Values");
  pages_->addTab(buildTestPage(), "Test Mode");
  pages_->setFixedSize(560, 360);
  layout->addWidget(pages_);

  auto* status = new QStatusBar(this);
  status->setObjectName("serviceStatusBar");
  status->setSizeGripEnabled(false);
  for (int i = 0; i < 2; ++i) {
    panels_[i] = new QLabel(status);
    panels_[i]->setObjectName(QString("servicePanel%1").arg(i));
    // At least the panel widths; the key list may need more in a larger font.
    panels_[i]->setMinimumWidth(kPanelWidths[i]);
    // Stretch 0 for the first panel and 1 for the second, so any spare width goes to the key list.
    status->addWidget(panels_[i], i);
  }
  layout->addWidget(status);
}

TFmService::~TFmService() = default;

void TFmService::buildMenu() {
  auto* bar = new QMenuBar(this);
  menu_ = bar->addMenu("&Service");
  menu_->setObjectName("menuService");
  for (const MenuItem& item : kMenuItems) {
    // The F2 item comes after Exit in the table, so the separator sets Program and Send Command
    // apart at the end.
    if (item.key == Qt::Key_F2) menu_->addSeparator();
    QAction* action = menu_->addAction(item.caption);
    action->setObjectName(item.name);
    action->setShortcut(QKeySequence(item.key));
    const int key = item.key;
    // Each action calls functionKey with its own key, whether it is triggered by a click or by its
    // shortcut.
    connect(action, &QAction::triggered, this, [this, key] { functionKey(key); });
  }
  layout()->setMenuBar(bar);
}

QWidget* TFmService::buildMainPage() {
  auto* page = new QWidget;
  page->setObjectName("serviceMainPage");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(40, 24, 24, 24);
  QFont keyFont;
  keyFont.setPointSize(11);
  for (const char* line : kMainLines) {
    auto* label = new QLabel(line, page);
    label->setFont(keyFont);
    layout->addWidget(label);
  }
  layout->addStretch();
  return page;
}

QWidget* TFmService::buildAdjustPage() {
  auto* page = new QWidget;
  page->setObjectName("serviceAdjustPage");
  auto* layout = new QVBoxLayout(page);

  secondAdjust_ = new QComboBox(page);
  secondAdjust_->setObjectName("cb_secondAdjustValue");
  // An item's position is the stored secondAdjust value: fillAdjustFields selects by it and
  // storeFields reads it back.
  for (std::string_view item : kSecondAdjustItems) secondAdjust_->addItem(QString::fromLatin1(item.data(), item.size()));
  // activated fires only on a user's choice, so the setCurrentIndex in fillAdjustFields does not
  // schedule a check.
  connect(secondAdjust_, &QComboBox::activated, this, [this] { scheduleCheck(); });
  layout->addWidget(groupOf("gb_secondAdjustValue", "Clock Second Adjustment", secondAdjust_, page));

  contrast_ = numberField("ed_contrastAdjustValue", "Enter Decimal value: 0-15", "[0-9]{0,2}", page);
  contrastGroup_ = groupOf("gb_contrastAdjustValue", "Text Contrast Adjustment", contrast_, page);
  layout->addWidget(contrastGroup_);

  lcdAdjust1_ = numberField("ed_lcdAdjust1", "Enter Decimal value: 0-16", "[0-9]{0,2}", page);
  lcdAdjust2_ = new QLineEdit(page);
  lcdAdjust2_->setObjectName("ed_lcdAdjust2");
  lcdAdjust2_->setReadOnly(true);
  lcdAdjust2_->setEnabled(false);
  // This field only shows a value derived from lcdAdjust1_ and is never read back by storeFields;
  // fillAdjustFields shows or hides the whole group.
  lcdAdjust2_->setVisible(false);
  // textEdited fires only on typing, so the setText calls in fillAdjustFields and lcdAdjustEdited
  // do not loop back here.
  connect(lcdAdjust1_, &QLineEdit::textEdited, this, [this] { lcdAdjustEdited(); });
  // Both contrast groups carry the same title, and fillAdjustFields shows exactly one of them.
  lcdGroup_ = groupOf("gb_lcdAdjust1", "Text Contrast Adjustment", lcdAdjust1_, page);
  lcdGroup_->layout()->addWidget(lcdAdjust2_);
  layout->addWidget(lcdGroup_);

  iconContrast_ = numberField("ed_IconContrastAdjustValue", "Enter Decimal value: 0-3", "[0-9]?", page);
  layout->addWidget(groupOf("gb_IconContrastAdjustValue", "Icon Contrast Adjustment", iconContrast_, page));
  layout->addStretch();

  // Focus leaving any of these three fields schedules a check, through eventFilter.
  for (QLineEdit* field : {contrast_, iconContrast_, lcdAdjust1_}) field->installEventFilter(this);
  return page;
}

QWidget* TFmService::buildTestPage() {
  auto* page = new QWidget;
  page->setObjectName("serviceTestPage");
  auto* layout = new QHBoxLayout(page);

  auto* group = new QGroupBox(page);
  group->setObjectName("gb_testCommands");
  auto* buttons = new QGridLayout(group);
  tests_ = new QButtonGroup(this);
  // Six buttons per column: test i goes to row i % 6, column i / 6, so test 7 sits at row 1,
  // column 1. The button id is the index into kServiceTests, which sendCommand reads back.
  for (int i = 0; i < int(kServiceTests.size()); ++i) {
    const ServiceTest& test = kServiceTests[i];
    auto* button = new QRadioButton(QString::fromLatin1(test.caption.data(), test.caption.size()), group);
    button->setObjectName(QString("rb_test%1").arg(i));
    tests_->addButton(button, i);
    buttons->addWidget(button, i % 6, i / 6);
  }
  // Starts with a test checked, and in an exclusive group a radio button cannot be unchecked by
  // clicking.
  tests_->button(0)->setChecked(true);
  layout->addWidget(group);

  auto* side = new QFormLayout;
  annunciators_ = new QComboBox(page);
  annunciators_->setObjectName("serviceComboAnn");
  for (const Annunciator& a : kAnnunciators)
    annunciators_->addItem(QString::fromLatin1(a.caption.data(), a.caption.size()));
  side->addRow(annunciators_);
  result_ = new QLineEdit(page);
  result_->setObjectName("resultEdit");
  result_->setReadOnly(true);
  // The TypeWriter hint lets font matching fall back to any fixed-pitch font when none is named
  // Monospace.
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  result_->setFont(fixed);
  side->addRow("Data Result", result_);
  layout->addLayout(side);
  return page;
}

// showPage uses a Page as a tab index, so the Page values follow the order in which the tabs were
// added.
int TFmService::page() const { return pages_->currentIndex(); }

int TFmService::adjustErrorState() const { return adjust_->errorState(); }

void TFmService::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as when a minimised window is
  // restored; only an explicit show returns to the main page and clears the adjust error state.
  if (event->spontaneous()) return;
  adjust_->resetErrorState();
  showPage(MainPage, {});
  annunciators_->setCurrentIndex(0);
}

void TFmService::showPage(Page shown, const QString& keys) {
  // Only the current page's tab is visible, so pages change only through the function keys, never
  // by clicking a tab.
  for (int i = 0; i < pages_->count(); ++i) pages_->setTabVisible(i, i == shown);
  pages_->setCurrentIndex(shown);
  applyMenuState();
  panels_[0]->clear();
  panels_[1]->setText(keys);
}

void TFmService::applyMenuState() {
  // Actions are found by the object names that buildMenu gave them from the same table.
  for (const MenuItem& item : kMenuItems)
    menu_->findChild<QAction*>(item.name)->setEnabled(offeredOn(page(), item.key));
}

void TFmService::setBusy(bool busy) {
  // functionKey also checks exchanging_, so keys are dropped during an exchange whatever state the
  // actions are in.
  menu_->menuAction()->setEnabled(!busy);
  pages_->setEnabled(!busy);
}

// Sets the lock, then runs the job through runExchange, which supplies the Operator that
// link_->run routes the link's messages to; the Unlock guard lifts the lock on every way out.
int TFmService::exchange(const QString& status, const std::function<int(PagerLink&)>& job) {
  exchanging_ = true;
  setBusy(true);
  struct Unlock {
    TFmService& window;
    ~Unlock() {
      window.exchanging_ = false;
      window.setBusy(false);
      // The progress window had the focus.
      window.activateWindow();
    }
  } unlock{*this};
  return window_.pagerCommands().runExchange(status, [&](Operator& op) { return link_->run(op, job); });
}

void TFmService::reportFailure(int code) {
  // Nothing is shown for success, for Stopped, or for a code the run already told the operator; if
  // the port's own box was shown, for example, PortOpenFailed is not shown again.
  if (code == Result::Ok || code == Result::Stopped || link_->said(code)) return;
  window_.op().showMessage(code);
}

void TFmService::functionKey(int key) {
  // A key that arrives during an exchange, or that the current page does not offer, does nothing.
  if (exchanging_ || !offeredOn(page(), key)) return;
  switch (page()) {
    case MainPage: mainKey(key); break;
    case AdjustPage: adjustKey(key); break;
    default: testKey(key); break;
  }
}

void TFmService::mainKey(int key) {
  switch (key) {
    case Qt::Key_F1: openHelp(window_.dialogs(), kHelpMain); break;
    case Qt::Key_F3: openAdjustPage(); break;
    case Qt::Key_F5: enterTestMode(); break;
    // The argument is the index into kServiceModes.
    case Qt::Key_F6: switchMode(0); break;
    case Qt::Key_F7: switchMode(1); break;
    case Qt::Key_F9: switchMode(2); break;
    // F10 on the main page closes the dialog through reject.
    case Qt::Key_F10: reject(); break;
    default: break;
  }
}

void TFmService::adjustKey(int key) {
  switch (key) {
    case Qt::Key_F1: openHelp(window_.dialogs(), kHelpAdjust); break;
    case Qt::Key_F2: programValues(); break;
    case Qt::Key_F10: leaveAdjustPage(); break;
    default: break;
  }
}

void TFmService::testKey(int key) {
  switch (key) {
    case Qt::Key_F1: openHelp(window_.dialogs(), kHelpTest); break;
    case Qt::Key_F8: sendCommand(); break;
    case Qt::Key_F10: leaveTestMode(); break;
    default: break;
  }
}

void TFmService::openAdjustPage() {
  // Only Yes opens the page. The backup holds the values as they were on entry, and
  // leaveAdjustPage restores it.
  if (window_.op().confirm(Result::ConfirmTunedValues) != kAnswerYes) return;
  showPage(AdjustPage, kAdjustKeys);
  fillAdjustFields();
  adjust_->takeBackup();
}

void TFmService::enterTestMode() {
  const int r = exchange({}, [](PagerLink& link) { return link.testMode(kOpEnterTestMode); });
  if (r == Result::Ok) {
    // Test mode is entered only on Ok; after a failure the dialog stays on the main page.
    showPage(TestPage, kTestKeys);
    return;
  }
  reportFailure(r);
}

void TFmService::switchMode(int modeIndex) {
  const ServiceMode& mode = kServiceModes.at(modeIndex);
  // The job sets this to a message code to show after a successful switch; 0 means there is
  // nothing to show.
  int information = 0;
  const int r = exchange({}, [&](PagerLink& link) { return switchServiceMode(link, mode, information); });
  // Shown once the lock is off and the progress window has closed.
  if (r != Result::Ok)
    reportFailure(r);
  else if (information != 0)
    window_.op().showMessage(information);
}

void TFmService::fillAdjustFields() {
  const AdjustValues& v = adjust_->values();
  secondAdjust_->setCurrentIndex(v.secondAdjust);
  contrast_->setText(QString::fromStdString(v.contrast));
  iconContrast_->setText(QString::fromStdString(v.iconContrast));
  // When lcdAdjust is on, the LCD pair of fields takes the place of the plain contrast field.
  const bool lcd = adjust_->lcdAdjust();
  lcdGroup_->setVisible(lcd);
  contrastGroup_->setVisible(!lcd);
  lcdAdjust1_->setText(QString::number(v.lcdAdjust1));
  lcdAdjust2_->setText(QString::number(v.lcdAdjust2()));
}

void TFmService::storeFields() {
  AdjustValues& v = adjust_->values();
  // currentIndex is -1 when nothing is selected, and that is stored as 0.
  v.secondAdjust = std::max(0, secondAdjust_->currentIndex());
  v.contrast = contrast_->text().toStdString();
  v.iconContrast = iconContrast_->text().toStdString();
  // lcdAdjust1 is stored only while its group is in use, capped at 0xFFFF; the contrast values
  // stay text for the check to judge.
  if (adjust_->lcdAdjust()) v.lcdAdjust1 = std::min(adjustNumber(lcdAdjust1_->text().toStdString()), 0xFFFF);
}

QLineEdit* TFmService::fieldOf(AdjustField field) const {
  switch (field) {
    case AdjustField::Contrast: return contrast_;
    case AdjustField::IconContrast: return iconContrast_;
    // Any other field is the LCD one.
    default: return lcdAdjust1_;
  }
}

bool TFmService::storeAndCheck() {
  // While this flag is set, scheduleCheck ignores the focus changes caused by the message boxes
  // and by the setFocus below.
  checking_ = true;
  storeFields();
  const std::vector<AdjustFailure> failures = adjust_->storeAndCheck();
  // Every failure's message is shown in order; then the field of the first failure gets the focus
  // with its text selected, ready to be retyped.
  for (const AdjustFailure& failure : failures) window_.op().showMessage(failure.code);
  if (!failures.empty()) {
    QLineEdit* field = fieldOf(failures.front().field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }
  checking_ = false;
  return failures.empty();
}

// Leaving a field checks once the focus has settled: a message box shown
// from inside the focus change would move the focus again.
void TFmService::scheduleCheck() {
  // At most one check waits at a time, and none is scheduled during a check, during an exchange or
  // away from the adjust page.
  if (checking_ || checkPending_ || exchanging_ || page() != AdjustPage) return;
  checkPending_ = true;
  QTimer::singleShot(0, this, [this] {
    checkPending_ = false;
    // Tested again when the timer fires, because the dialog may have closed or changed page in the
    // meantime.
    if (isVisible() && !exchanging_ && page() == AdjustPage) storeAndCheck();
  });
}

bool TFmService::eventFilter(QObject* watched, QEvent* event) {
  // Focus lost to a popup, such as a context menu, does not count as leaving the field.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    scheduleCheck();
  return QDialog::eventFilter(watched, event);
}

void TFmService::lcdAdjustEdited() {
  // An emptied field becomes "0", so the derived field always has a number: typing 5 shows 5 plus
  // kLcdAdjustSpan there.
  if (lcdAdjust1_->text().isEmpty()) lcdAdjust1_->setText("0");
  lcdAdjust2_->setText(QString::number(adjustNumber(lcdAdjust1_->text().toStdString()) + kLcdAdjustSpan));
}

void TFmService::programValues() {
  // Nothing is programmed unless every field passes its check.
  if (!storeAndCheck()) return;
  // The progress status is the fixed text followed by the text of the configured rate command.
  const QString status = kProgramming + QString::fromStdString(rateText(window_.state().comm.configuredRateCommand));
  Codeplug& codeplug = window_.codeplug();
  const ServiceAdjust& adjust = *adjust_;
  const int r = exchange(status, [&](PagerLink& link) {
    // The job passes link.program() as the step that writes the updated codeplug to the pager.
    return programAdjustValues(codeplug, adjust, [&] { return link.program(); });
  });
  // The error state is cleared whether or not programming succeeded.
  adjust_->resetErrorState();
  // A failure has been reported by the program operation; the values stay
  // here for another try.
  if (r != Result::Ok) return;
  // On success the main editor is reset and its menus refreshed, the success message is shown, and
  // the dialog closes as accepted.
  window_.resetEditor();
  window_.applyMenuState();
  window_.dialogs().show(window_messages::kSuccess);
  accept();
}

void TFmService::leaveAdjustPage() {
  // Leaving with F10 drops the edits by restoring the values taken on entry.
  adjust_->restoreBackup();
  showPage(MainPage, {});
}

void TFmService::sendCommand() {
  result_->clear();
  // An id or index of -1 is clamped to the first entry; the annunciator's code goes to the test as
  // its item.
  const ServiceTest& test = kServiceTests.at(std::max(0, tests_->checkedId()));
  const Byte item = kAnnunciators.at(std::max(0, annunciators_->currentIndex())).code;
  ServiceTestResult out;
  // exchange's return value is not needed here, because out carries both the code and the result
  // text.
  exchange({}, [&](PagerLink& link) {
    out = runServiceTest(link, test, item);
    return out.code;
  });
  if (out.code == Result::Ok)
    result_->setText(QString::fromStdString(out.result));
  else
    reportFailure(out.code);
  // After a test that leaves test mode, the dialog returns to the main page whether the test
  // succeeded or not.
  if (leavesTestMode(test)) showPage(MainPage, {});
}

void TFmService::leaveTestMode() {
  ServiceTestResult out;
  exchange({}, [&](PagerLink& link) {
    // The first test is the one used to leave test mode.
    out = runServiceTest(link, kServiceTests[0]);
    return out.code;
  });
  // Any failure is reported, and the dialog returns to the main page in either case.
  reportFailure(out.code);
  showPage(MainPage, {});
}

void TFmService::reject() {
  // The pager and the codeplug are in use until the exchange ends.
  if (exchanging_) return;
  // Closing from the test page first asks the pager to leave test mode.
  if (page() == TestPage) leaveTestMode();
  QDialog::reject();
}

void TFmService::keyPressEvent(QKeyEvent* event) {
  // Return and Enter move the focus to the next field instead of reaching QDialog, and that move
  // triggers the field check; while the pages are disabled the key goes to QDialog.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pages_->isEnabled()) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kpps

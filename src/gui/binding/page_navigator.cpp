/*
 * Guards every way the tab widget could change page so that a change happens only after the model
 * agrees. Tab clicks, the tab row's arrow keys and the Ctrl page keys go through requestPage,
 * which stores the focused field's input, asks the dispatcher to commit and validate, redraws, and
 * switches only on Ok. The navigator filters the tab bar and the whole application; keyPreview
 * acts only on keys aimed at the focused control or the window. Any page change then reaches
 * pageChanged through currentChanged, which tells the dispatcher, refreshes the help line and
 * redraws. While the tab widget is disabled nothing is intercepted.
 */
#include "binding/page_navigator.h"

#include <array>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "binding/editor_binding.h"
#include "editor/field_dispatch.h"
#include "common/result_codes.h"

namespace kpps {
namespace {

// After a switch, only pages 0 to 4 get their first field focused.
bool isCodePage(int page) { return page >= 0 && page <= 4; }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The keys with which the tab widget itself would change the page.
bool isPageKey(const QKeyEvent& event) {
  // Without Ctrl these keys move the focus or the cursor, so only Ctrl combinations count: plain
  // Tab gives false, Ctrl+Tab true.
  if (!(event.modifiers() & Qt::ControlModifier)) return false;
  const int key = event.key();
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// Shift turns any page key backward, so Ctrl+Shift+PageDown goes back just like Ctrl+PageUp.
bool isBackward(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backtab || event.key() == Qt::Key_PageUp ||
         (event.modifiers() & Qt::ShiftModifier);
}

// Entries past the tab widget's count stay false, so a widget with fewer tabs than kPageCount
// reports the rest as hidden.
std::array<bool, kPageCount> visiblePages(const QTabWidget& pages) {
  std::array<bool, kPageCount> visible{};
  for (int i = 0; i < kPageCount && i < pages.count(); ++i) visible[static_cast<std::size_t>(i)] = pages.isTabVisible(i);
  return visible;
}

}  // namespace

PageNavigator::PageNavigator(QTabWidget& pages, EditorBinding& binding, FieldDispatcher& dispatch,
                             QPlainTextEdit& helpLine, QObject* parent)
    : QObject(parent), pages_(pages), binding_(binding), dispatch_(dispatch), helpLine_(helpLine) {
  pages_.tabBar()->installEventFilter(this);
  pages_.tabBar()->setFocusPolicy(Qt::NoFocus);
  // The application-wide filter sees keys before the focused control handles them; keyPreview
  // narrows this to the editor window.
  qApp->installEventFilter(this);
  connect(&pages_, &QTabWidget::currentChanged, this, &PageNavigator::pageChanged);
  // The dispatcher starts out knowing the page shown at construction; later changes arrive through
  // pageChanged.
  dispatch_.setActivePage(pages_.currentIndex());
  updateHelpLine();
}

// A disabled tab widget means busy; every guarded path then returns without acting.
bool PageNavigator::busy() const { return !pages_.isEnabled(); }

void PageNavigator::updateHelpLine() {
  const std::string_view line = helpLineFor(pages_.currentIndex());
  helpLine_.setPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

// Runs for every change of the current page, including those made by switchTo, so the dispatcher,
// help line and controls follow the page that is now shown.
void PageNavigator::pageChanged(int page) {
  dispatch_.showPage(page);
  updateHelpLine();
  binding_.redraw();
}

bool PageNavigator::requestPage(int page) {
  if (busy() || page == pages_.currentIndex() || !pages_.isTabVisible(page)) return false;
  // A value typed but not yet left is validated with the rest.
  const int result = dispatch_.commitAndValidate(binding_.captureFocusedField());
  // The redraw comes before the result check so the controls show the model's state even when the
  // page stays.
  binding_.redraw();
  if (result != Result::Ok) return false;
  switchTo(page);
  return true;
}

void PageNavigator::movePage(bool forward) {
  const int from = pages_.currentIndex();
  // The home page has no F11/F12 movement.
  if (busy() || from == kHomePage) return;
  leaveField();  // stores what was typed before the page's check
  const auto visible = visiblePages(pages_);
  const int to = dispatch_.movePage(forward, visible);
  binding_.redraw();
  // The dispatcher returns the current page when the move is refused.
  if (to != from) switchTo(to);
}

void PageNavigator::switchTo(int page) {
  // Focus leaves the old page's field before that page is hidden.
  leaveField();
  pages_.setCurrentIndex(page);
  if (isCodePage(page)) focusFirstField(page);
}

void PageNavigator::leaveField() {
  // Focus outside the tab widget is left alone; focus inside goes to the tab widget itself, which
  // is no field.
  if (QWidget* focused = QApplication::focusWidget(); focused && pages_.isAncestorOf(focused))
    pages_.setFocus(Qt::OtherFocusReason);
}

void PageNavigator::focusFirstField(int page) {
  QWidget* sheet = pages_.widget(page);
  // Walks the focus chain from the page until it comes back round or ends, skipping widgets of
  // other pages, and focuses the first bound, enabled, visible field that takes Tab focus; if none
  // qualifies the focus stays where it is.
  for (QWidget* w = sheet->nextInFocusChain(); w && w != sheet; w = w->nextInFocusChain()) {
    if (!sheet->isAncestorOf(w)) continue;
    if (binding_.fieldIdOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool PageNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pages_.tabBar() && tabBarEvent(event)) return true;
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && keyPreview(watched, event))
    return true;
  return QObject::eventFilter(watched, event);
}

bool PageNavigator::tabBarEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int page = pages_.tabBar()->tabAt(mouse->position().toPoint());
      // A press on a tab is swallowed whether or not the change was allowed, so the bar never
      // switches by itself; a right click on a tab is swallowed with no change; a press off the
      // tabs (index -1) passes on.
      if (mouse->button() == Qt::LeftButton && page >= 0 && page != pages_.currentIndex()) requestPage(page);
      return page >= 0;
    }
    case QEvent::Wheel:
      return true;  // the wheel would change pages unguarded
    case QEvent::KeyPress: {
      // The tab row holds the focus after a page change: its arrow keys
      // change pages like the tabs do.
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
      const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
      // On the home page the arrows are still swallowed but change nothing.
      if ((forward || back) && pages_.currentIndex() != kHomePage)
        requestPage(nextVisiblePage(pages_.currentIndex(), visiblePages(pages_), forward));
      // Home and End would jump to a page unguarded.
      return forward || back || key == Qt::Key_Home || key == Qt::Key_End;
    }
    default:
      return false;
  }
}

bool PageNavigator::keyPreview(QObject* watched, QEvent* event) {
  // A key reaches the focused control first, then its parents up to the
  // window; it is taken at the control, or at the window when sent there.
  QWidget* window = pages_.window();
  QWidget* focused = QApplication::focusWidget();
  if (watched != focused && watched != window) return false;
  // Keys meant for other windows, such as dialogs, are not touched.
  if (focused && focused->window() != window) return false;
  if (busy()) return false;
  auto* key = static_cast<QKeyEvent*>(event);

  if (event->type() == QEvent::ShortcutOverride) {
    // ShortcutOverride arrives before any shortcut runs: with no focus, the tab widget takes it
    // first; the dispatcher learns the focused field (0 when none) and the controls redraw without
    // overwriting typed input. Returning false lets the shortcut go ahead.
    if (!focused) pages_.setFocus(Qt::OtherFocusReason);
    dispatch_.beforeShortcut(binding_.fieldIdOf(QApplication::focusWidget()));
    binding_.redrawKeepingInput();
    return false;
  }
  // The key is taken here so the tab widget never changes the page by itself; on the home page it
  // is not taken here.
  if (isPageKey(*key) && pages_.currentIndex() != kHomePage) {
    requestPage(nextVisiblePage(pages_.currentIndex(), visiblePages(pages_), !isBackward(*key)));
    return true;
  }
  // Without a focused widget, Enter passes on untouched.
  if (isEnter(key->key()) && focused) {
    // Enter moves on like Tab and never presses a button.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &tab);
    return true;
  }
  return false;
}

}  // namespace kpps

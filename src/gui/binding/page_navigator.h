#pragma once
// Page navigation of the editor window: a page change by the tabs goes on
// only when the focused field stores and every page validates; F11 and F12
// move over the visible pages after the current page's check; Enter moves
// the focus on like Tab; every key first refreshes the Code page states; the
// help line follows the page.
#include <QObject>

class QPlainTextEdit;
class QTabWidget;

namespace kpps {

class EditorBinding;
class FieldDispatcher;

class PageNavigator : public QObject {
  Q_OBJECT
 public:
  PageNavigator(QTabWidget& pages, EditorBinding& binding, FieldDispatcher& dispatch, QPlainTextEdit& helpLine,
                QObject* parent = nullptr);

  // A page change the operator asked for; false when a page refused it.
  bool requestPage(int page);
  // F11 (back) and F12 (forward) on an editor page.
  void movePage(bool forward);
  // The help line of the active page.
  void updateHelpLine();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pageChanged(int page);
  void switchTo(int page);
  void leaveField();
  void focusFirstField(int page);
  bool keyPreview(QObject* watched, QEvent* event);
  bool tabBarEvent(QEvent* event);
  bool busy() const;

  QTabWidget& pages_;
  EditorBinding& binding_;
  FieldDispatcher& dispatch_;
  QPlainTextEdit& helpLine_;
};

}  // namespace kpps

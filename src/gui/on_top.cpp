#include "on_top.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include "progress_window.h"

namespace kpps {
namespace {

// The title bar's icon and its minimise, maximise and close buttons, with
// their spacing, as most desktops draw them.
constexpr int kTitleBarExtras = 140;

// Hides the progress windows that are shown and shows them again when it
// goes, unless an operation's end has closed them meanwhile.
class ProgressWindowsAside {
 public:
  ProgressWindowsAside() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<ProgressWindow*>(widget);
      if (progress && progress->isVisible()) {
        progress->hide();
        hidden_.emplace_back(progress);
      }
    }
  }
  ~ProgressWindowsAside() {
    for (const QPointer<ProgressWindow>& progress : hidden_)
      if (progress) progress->show();
  }
  ProgressWindowsAside(const ProgressWindowsAside&) = delete;
  ProgressWindowsAside& operator=(const ProgressWindowsAside&) = delete;

 private:
  std::vector<QPointer<ProgressWindow>> hidden_;
};

// Makes the caption's width part of the dialog's minimum size, so that a
// message box, which sets its own size whenever it lays out its text,
// keeps it too.
void widenForCaption(QDialog& dialog) {
  const int needed = captionWidth(dialog);
  auto* box = qobject_cast<QMessageBox*>(&dialog);
  auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
  if (!grid) {
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), needed));
    return;
  }
  const QMargins margins = grid->contentsMargins();
  grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
}

void centreOnOwner(QDialog& dialog) {
  QRect area;
  if (const QWidget* owner = dialog.parentWidget(); owner && owner->window()->isVisible())
    area = owner->window()->frameGeometry();
  else if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  if (area.isNull()) return;
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(area.center());
  dialog.move(frame.topLeft());
}

// Keeps the dialog centred while it settles its size; once it is open it
// stays where the operator puts it.
class KeepCentred : public QObject {
 public:
  explicit KeepCentred(QDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }
  ~KeepCentred() override { dialog_.removeEventFilter(this); }
  KeepCentred(const KeepCentred&) = delete;
  KeepCentred& operator=(const KeepCentred&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
      centreOnOwner(dialog_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& dialog_;
};

}  // namespace

int captionWidth(const QWidget& dialog) {
  QFont title = QApplication::font("QMdiSubWindowTitleBar");
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + kTitleBarExtras;
}

int execOnTop(QDialog& dialog) {
  ProgressWindowsAside aside;
  widenForCaption(dialog);
  KeepCentred centred(dialog);
  // Shown here rather than by exec(), so that it can be raised and focused
  // at once; the modality must be set before the first show to take effect.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  centreOnOwner(dialog);
  dialog.raise();
  dialog.activateWindow();
  if (!dialog.focusWidget()) dialog.setFocus(Qt::ActiveWindowFocusReason);
  return dialog.exec();
}

}  // namespace kpps

#include "binding/prompt_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "binding/editor_binding.h"
#include "editor/field_table.h"
#include "editor/prompt_pages.h"

namespace kpps {
namespace {

// Keys that leave the field (the store that follows takes an Alt+R) or only
// hold a modifier down (Alt of Alt+R itself).
bool leavesOrModifies(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Alt:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
      return true;
    default:
      return false;
  }
}

}  // namespace

PromptKeys::PromptKeys(PromptPages& prompts, EditorBinding& binding, QObject* parent)
    : QObject(parent), prompts_(prompts), binding_(binding) {}

void PromptKeys::watchPromptFields() {
  for (const FieldInfo& f : allFields()) {
    if ((f.page != 5 && f.page != 6) || f.controlClass != ControlClass::Edit) continue;
    if (QWidget* edit = binding_.control(f.control)) edit->installEventFilter(this);
  }
}

bool PromptKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool altR = key->key() == Qt::Key_R && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
  if (!press) {
    // Alt+R belongs to the field, not to the Read Pager button's mnemonic.
    if (altR) event->accept();
    return altR;
  }
  if (leavesOrModifies(key->key())) return false;
  prompts_.keyPressed();
  if (!altR) return false;
  if (prompts_.toggleBuiltIn(binding_.fieldIdOf(static_cast<QWidget*>(watched)))) binding_.redraw();
  return true;
}

}  // namespace kpps

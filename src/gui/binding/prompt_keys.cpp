#include "binding/prompt_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "binding/editor_binding.h"
#include "editor/field_table.h"
#include "editor/prompt_pages.h"

namespace kpps {

PromptKeys::PromptKeys(PromptPages& prompts, EditorBinding& binding, QObject* parent)
    : QObject(parent), prompts_(prompts), binding_(binding) {}

void PromptKeys::watchPromptFields() {
  for (const FieldInfo& f : allFields()) {
    if ((f.page != 5 && f.page != 6) || f.controlClass != ControlClass::Edit) continue;
    if (QWidget* edit = binding_.control(f.control)) edit->installEventFilter(this);
  }
}

bool PromptKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  prompts_.keyPressed();
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_R || (key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
  if (prompts_.toggleBuiltIn(binding_.fieldIdOf(static_cast<QWidget*>(watched)))) binding_.redraw();
  return true;
}

}  // namespace kpps

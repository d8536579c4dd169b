#include "binding/entry_key_filter.h"

#include "binding/editor_binding.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "editor/entry_filters.h"

namespace kpps {
namespace {

// The key as the filters know it; nullopt for keys they leave alone
// (cursor keys, Tab, Enter, shortcuts).
std::optional<Key> filterKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return Key{Key::Kind::Backspace};
    case Qt::Key_Delete: return Key{Key::Kind::Delete};
    case Qt::Key_Escape: return Key{Key::Kind::Escape};
    default: break;
  }
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  const char16_t c = text.at(0).unicode();
  if (c < 0x20 || c == 0x7f) return std::nullopt;
  // Fields take 8-bit text; a character beyond it can never be accepted.
  return Key::character(c < 0x100 ? static_cast<char>(c) : '\x7f');
}

// The text a typed key would extend: the field without its selected part.
std::string extendedText(const QLineEdit& edit) {
  QString text = edit.text();
  if (edit.hasSelectedText()) text.remove(edit.selectionStart(), edit.selectedText().size());
  return EditorBinding::storedText(text);
}

}  // namespace

EntryKeyFilter::EntryKeyFilter(std::function<FilterContext()> context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {}

void EntryKeyFilter::watchAll(QWidget* root) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>())
    if (entryFilterOf(edit->objectName().toStdString())) watch(edit);
}

void EntryKeyFilter::watch(QLineEdit* edit) { edit->installEventFilter(this); }

bool EntryKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || replaying_) return QObject::eventFilter(watched, event);
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return QObject::eventFilter(watched, event);
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const std::string name = edit->objectName().toStdString();
  // Pasting would go round the filters.
  if (keyEvent->matches(QKeySequence::Paste)) return true;
  const auto key = filterKeyOf(*keyEvent);
  if (!key) return QObject::eventFilter(watched, event);

  const KeyOutcome outcome = filterKey(name, context_(), extendedText(*edit), *key);
  if (!outcome.accepted) return true;
  if (key->kind == Key::Kind::Character && outcome.ch != key->ch) {
    QKeyEvent upper(QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers(), QString(QChar::fromLatin1(outcome.ch)));
    replaying_ = true;
    QCoreApplication::sendEvent(edit, &upper);
    replaying_ = false;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kpps

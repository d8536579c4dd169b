/*
 * Upper-cases letters as they are typed and accepts the text only when every character is ASCII
 * and a password character; makePasswordEdit fits an edit with this check.
 */
#include "dialogs/password_validator.h"

#include <QLineEdit>

#include "app/password_prompt.h"

namespace kpps {

QValidator::State PasswordValidator::validate(QString& input, int&) const {
  for (QChar& c : input) {
    // The change is made in the input itself, so "ab1" shows as "AB1" before it is checked.
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    if (c.unicode() > 0x7F || !isPasswordCharacter(static_cast<char>(c.unicode()))) return Invalid;
  }
  return Acceptable;
}

void makePasswordEdit(QLineEdit* edit) {
  edit->setMaxLength(kPasswordLength);
  // Shown as dots: the bench may have onlookers.
  edit->setEchoMode(QLineEdit::Password);
  edit->setValidator(new PasswordValidator(edit));
}

}  // namespace kpps

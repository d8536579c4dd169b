#pragma once
// Key filter of the password edits: letters are turned upper case as they
// are typed; anything but letters, digits and spaces is refused.
#include <QValidator>

class QLineEdit;

namespace kpps {

class PasswordValidator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A password edit: the filter above, at most 10 characters, typed unseen.
void makePasswordEdit(QLineEdit* edit);

}  // namespace kpps

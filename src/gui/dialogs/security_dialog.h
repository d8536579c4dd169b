#pragma once
// TFmSecurity: the password prompt. In software-password mode it guards the
// start of the program; in pager-password mode it asks for the password of a
// locked pager during a read.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "app/operator.h"
#include "app/password_prompt.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kpps {

class TFmSecurity : public QDialog {
  Q_OBJECT
 public:
  TFmSecurity(PasswordPromptMode mode, Operator& op, QWidget* parent = nullptr);

  // Software-password mode: the stored password, substitution undone.
  void setStoredPassword(std::string plain) { storedPassword_ = std::move(plain); }
  // Pager-password mode: ask for the new password (the download password was
  // edited since the last program) instead of the current one.
  void setNewPagerPassword(bool newPassword);
  // Pager-password mode: the pause after a submit (default: sleep).
  void setBusyWait(std::function<void(int milliseconds)> wait) { busyWait_ = std::move(wait); }

  // 0 after a right submit, -105 after a wrong software password, -1 when the
  // prompt was closed without a submit.
  int passwordResult() const { return result_; }
  // Pager-password mode, after a submit: the bytes to send to the pager.
  const std::array<Byte, kPasswordLength>& pagerPasswordBytes() const { return pagerPasswordBytes_; }
  // After a submit: the password as typed (in upper case).
  const std::string& typedPassword() const { return typed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void submitClick();
  void clearClick();

  PasswordPromptMode mode_;
  Operator& op_;
  std::string storedPassword_;
  std::function<void(int)> busyWait_;
  int result_ = kPasswordNotSubmitted;
  std::string typed_;
  std::array<Byte, kPasswordLength> pagerPasswordBytes_{};
  QLabel* label_;
  QLineEdit* pwdLabelEdit_;
  QPushButton* submitBtn_;
  QPushButton* clearBtn_;
};

// The start-up lock: 0 to go on. With a stored software password, shows the
// prompt in software-password mode and returns its result; the main window
// closes when the result is not 0.
int askStartupPassword(const std::string& storedPassword, Operator& op, QWidget* parent = nullptr);

}  // namespace kpps

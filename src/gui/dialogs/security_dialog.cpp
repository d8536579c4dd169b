/*
 * Implements the password prompt and the start-up check that uses it. Construction lays out the
 * label, the edit and Submit/Clear, and takes the caption and label from passwordPromptTexts for
 * the mode. Each showing resets the result and the typed text. Submit upper-cases the input. In
 * software mode it checks the input against the stored password, accepting on 0 and rejecting
 * otherwise. In pager mode it turns the input into pager bytes, pauses through busyWait_ and
 * accepts.
 */
#include "dialogs/security_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <thread>

#include "dialogs/password_validator.h"
#include "link/pager_password.h"
#include "on_top.h"

namespace kpps {

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// After a pager password is taken the pager needs a second before the
// conversation goes on.
constexpr int kPagerPasswordPauseMs = 1000;

}  // namespace

TFmSecurity::TFmSecurity(PasswordPromptMode mode, Operator& op, QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      op_(op),
      busyWait_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {
  setObjectName("TFmSecurity");
  setModal(true);

  auto* group = new QGroupBox(this);
  label_ = new QLabel(group);
  label_->setObjectName("pwdLabelEditLabel");
  pwdLabelEdit_ = new QLineEdit(group);
  pwdLabelEdit_->setObjectName("pwdLabelEdit");
  makePasswordEdit(pwdLabelEdit_);
  label_->setBuddy(pwdLabelEdit_);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(label_);
  groupLayout->addWidget(pwdLabelEdit_);

  submitBtn_ = new QPushButton("Submit", this);
  submitBtn_->setObjectName("submitBtn");
  clearBtn_ = new QPushButton("Clear", this);
  clearBtn_->setObjectName("clearBtn");
  // Enter is handled by the edit alone, so one key press submits once.
  submitBtn_->setAutoDefault(false);
  clearBtn_->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(submitBtn_);
  buttons->addWidget(clearBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);

  const PasswordPromptTexts texts = passwordPromptTexts(mode);
  setWindowTitle(fromView(texts.caption));
  label_->setText(fromView(texts.label));

  connect(submitBtn_, &QPushButton::clicked, this, &TFmSecurity::submitClick);
  connect(clearBtn_, &QPushButton::clicked, this, &TFmSecurity::clearClick);
  // Focus moves to Submit first, then the same handler as the button runs.
  connect(pwdLabelEdit_, &QLineEdit::returnPressed, this, [this] {
    submitBtn_->setFocus();
    submitClick();
  });
}

void TFmSecurity::setNewPagerPassword(bool newPassword) {
  label_->setText(fromView(passwordPromptTexts(mode_, newPassword).label));
}

void TFmSecurity::showEvent(QShowEvent* event) {
  // Resets the result on every showing, so a result left from an earlier showing is not read after
  // this one.
  result_ = kPasswordNotSubmitted;
  typed_.clear();
  pwdLabelEdit_->setFocus();
  QDialog::showEvent(event);
}

void TFmSecurity::submitClick() {
  // Upper-cased before either check, so the comparison and the pager bytes both use the upper-case
  // form.
  typed_ = passwordInUpperCase(pwdLabelEdit_->text().toStdString());
  if (mode_ == PasswordPromptMode::SoftwarePassword) {
    // A result of 0 accepts; any other value rejects, and the caller reads that value through
    // passwordResult().
    result_ = checkSoftwarePassword(typed_, storedPassword_, op_);
    if (result_ == 0)
      accept();
    else
      reject();
    return;
  }
  pagerPasswordBytes_ = kpps::pagerPasswordBytes(typed_);
  // Waits kPagerPasswordPauseMs (1000 ms) before accepting, so the caller cannot go on talking to
  // the pager any sooner.
  busyWait_(kPagerPasswordPauseMs);
  result_ = 0;
  accept();
}

void TFmSecurity::clearClick() { pwdLabelEdit_->clear(); }

int askStartupPassword(const std::string& storedPassword, Operator& op, QWidget* parent) {
  // The prompt is created only when startupPasswordResult calls this lambda; the lambda returns
  // the prompt's result to it.
  return startupPasswordResult(storedPassword, [&] {
    TFmSecurity prompt(PasswordPromptMode::SoftwarePassword, op, parent);
    prompt.setStoredPassword(storedPassword);
    execOnTop(prompt);
    return prompt.passwordResult();
  });
}

}  // namespace kpps

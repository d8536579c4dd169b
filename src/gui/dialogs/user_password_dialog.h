#pragma once
// TFmKeyboard: composes the user password of a backlight pager as the
// pager's arrow keys are pressed. It starts from the password the Password /
// OTA page shows; Save (from two keys on) writes the password and its packed
// forms, Cancle and the close box change nothing.
#include <memory>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kpps {

class EditorPages;
class PasswordPage;
class UserPasswordKeys;

class TFmKeyboard : public QDialog {
  Q_OBJECT
 public:
  explicit TFmKeyboard(PasswordPage& page, QWidget* parent = nullptr);
  ~TFmKeyboard() override;

 private:
  void pressed(int key);
  void save();
  void showKeys();

  PasswordPage& page_;
  std::unique_ptr<UserPasswordKeys> keys_;  // held apart: core headers are not for moc
  QLineEdit* display_;
  QLineEdit* digits_;
  QPushButton* save_;
};

// Opens the dialog over `parent` for the editor's Password / OTA page; after
// a Save the pages show the new password and count as edited.
void editUserPassword(EditorPages& editor, QWidget* parent);

}  // namespace kpps

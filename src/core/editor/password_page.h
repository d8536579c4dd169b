#pragma once
// The routines of the Password / OTA page (page 10): download security
// level and password, over-the-air programming and its passwords, data
// inversion and, on the backlight types, the user password the pager asks
// for on its arrow keys with its protection level and timeout. The page
// also decides whether the Code pages show their encryption key selectors.
#include "app/operator.h"
#include "codeplug/codeplug.h"
#include "editor/editor_context.h"
#include "editor/editor_view.h"
#include "editor/page_handler.h"
#include "editor/user_password_keys.h"

namespace kpps {

class PasswordPage : public PageHandler {
 public:
  PasswordPage(Codeplug& codeplug, EditorView& view, EditorContext& context, Operator& op);

  // PageHandler
  void enterField(int, ControlClass) override { showPasswordPage(); }
  int storeField(int fieldId) override;
  int verify() override { return verifyPasswordPage(); }
  void refresh() override { refreshPasswordPage(); }
  void applyLayout() override;
  void display() override { showPasswordPage(); }

  // Result::Ok when the page may be left; Result::Stopped after -125.
  int verifyPasswordPage();
  void refreshPasswordPage();
  void showPasswordPage();

  // The encryption key selectors of the Code pages with their headings:
  // shown only on the secure types whose codeplug declares message
  // encryption, and not on format 9 codeplugs.
  bool keySelectorsOffered() const;
  void showKeySelectors(bool visible);

  // "Set user password.": the key-sequence dialog opens once the click is over.
  void setUserPasswordClicked() { operator_.openDialogLater(PageDialog::UserPasswordKeyboard); }
  // The sequence the dialog starts from: the password the page shows.
  UserPasswordKeys currentUserPassword() const;
  // The dialog's "Save": -126 (shown) with fewer than two keys, the dialog
  // staying open; otherwise the password and its packed forms are stored,
  // the page shows it and Result::Ok closes the dialog.
  int saveUserPassword(const UserPasswordKeys& keys);

 private:
  int pagerType() const { return store_.get(Setting::pagerType); }
  bool hasUserPassword() const;
  void storeControl(int fieldId);
  void storeTimeout();
  void setTimeout(int seconds);
  void showList(const char* control, Setting setting) { view_.setSelected(control, store_.get(setting)); }
  void setList(const char* control, Setting setting, int value);

  Codeplug& codeplug_;
  SettingsStore& store_;
  EditorView& view_;
  EditorContext& context_;
  Operator& operator_;
};

}  // namespace kpps

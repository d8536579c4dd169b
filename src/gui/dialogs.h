#pragma once
// Every modal exchange the main window has with the operator: message boxes,
// Yes/No questions, the codeplug file dialogs, the password prompt and handing
// a document to the desktop. The window holds one of these; tests give it a
// recorder so that nothing modal opens.
#include <optional>

#include <QString>
#include <QUrl>

#include "app/messages.h"

class QWidget;

namespace kpps {

struct PageReport;

// The answers to the question about unsaved edits.
enum class UnsavedAnswer { Save, Discard, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box with an OK button.
  virtual void show(const MessageText& message) = 0;
  // A box with Yes and No buttons; returns kAnswerYes or kAnswerNo.
  virtual int ask(const MessageText& question, bool noIsDefault) = 0;
  // A box with Save, Discard and Cancel buttons; Save is the default, Esc
  // and closing the box cancel.
  virtual UnsavedAnswer askSaveChanges(const MessageText& question) = 0;

  // The codeplug file to load or to save to, starting in `folder`; empty
  // when the operator cancels.
  virtual QString openCodeplugPath(const QString& folder) = 0;
  virtual QString saveCodeplugPath(const QString& folder) = 0;

  // The password of a locked pager, asked during a read; `prompt` says
  // whether the current or the new password is wanted ("Enter Current
  // Password", "Enter New Password"). nullopt when the operator closes the
  // prompt without submitting.
  virtual std::optional<QString> askPassword(const QString& prompt) = 0;

  // Opens a local document (a section of it when the address has a
  // fragment) with the desktop's viewer for its type.
  virtual void openDocument(const QUrl& address) = 0;

  // The print preview of the report, from which the operator prints; returns
  // when it closes.
  virtual void previewReport(const PageReport& report) = 0;
  // The PDF file to export the report to, proposing `suggested` (a full
  // path); empty when the operator cancels.
  virtual QString savePdfPath(const QString& suggested) = 0;
};

// The dialogs as Qt shows them, owned by `parent`'s window.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}

  void show(const MessageText& message) override;
  int ask(const MessageText& question, bool noIsDefault) override;
  UnsavedAnswer askSaveChanges(const MessageText& question) override;
  QString openCodeplugPath(const QString& folder) override;
  QString saveCodeplugPath(const QString& folder) override;
  std::optional<QString> askPassword(const QString& prompt) override;
  void openDocument(const QUrl& address) override;
  void previewReport(const PageReport& report) override;
  QString savePdfPath(const QString& suggested) override;

 private:
  QWidget* parent_;
};

}  // namespace kpps
